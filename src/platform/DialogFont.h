// The dialog font: the template's family where it is installed, else a
// CJK-capable sans family at the same size, so that the Chinese framework
// messages and any CJK text render with real glyphs.
#pragma once

#include <QFont>
#include <QString>

namespace camtune {

QFont DialogFont(const QString& family, int pointSize);

}  // namespace camtune
