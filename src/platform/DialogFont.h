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

// The face of the windows that name none, on Windows: the system's message
// font where it is a face of its own (Segoe UI since Vista), else the first
// installed of Windows' dialog faces and the common sans faces, else the
// system's. "MS Shell Dlg" and "MS Shell Dlg 2" are names the system maps to
// Tahoma or Microsoft Sans Serif; where that face is missing (a wine without
// its own fonts) the system draws them with a serif face.
QString ChooseWindowsDialogFamily(const QStringList& installed, const QString& systemFamily);

// On Windows, gives the application the face ChooseWindowsDialogFamily picks,
// at the system's size. Elsewhere the desktop's font stays.
void UseSystemDialogFont();

}  // namespace camtune
