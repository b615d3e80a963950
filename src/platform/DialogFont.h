// The dialog font: the template's family where it is installed, else a
// CJK-capable family at the same size, so that the Chinese framework messages
// and any CJK text render with real glyphs.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace camtune {

QFont DialogFont(const QString& family, int pointSize);

// The family DialogFont uses, from the families installed: the template's own,
// else the first installed of the known Simplified Chinese faces (Windows',
// macOS', then the Linux packages', sans before serif), else `systemDefault`.
QString ChooseDialogFontFamily(const QString& family, const QStringList& installed, const QString& systemDefault);

}  // namespace camtune
