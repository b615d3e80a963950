// Loading resources by number: the string table and the application icon.
#pragma once

#include <QIcon>
#include <QString>

namespace camtune {

// The text of string `id`; empty when the table has no such string.
QString LoadResourceString(int id);

// Icon `id`; a null icon when there is no such icon. IDR_MAINFRAME is the
// application icon.
QIcon LoadResourceIcon(int id);

}  // namespace camtune
