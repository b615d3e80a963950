// The program in the user's language: its own translation and Qt's (the
// standard buttons of message boxes, the file dialogs), both built into the
// program.
#pragma once

#include <QLocale>

namespace camtune {

// Installs the translations for `locale` in place of any installed before.
// Returns whether the program has a translation of its own for that language;
// without one (the C locale, a language it does not speak) every text stays as
// written, and Qt's own texts too.
bool InstallTranslations(const QLocale& locale);

}  // namespace camtune
