// The windows' texts in the user's language. Every text is written in the
// program's own language, marked for the translators with
// QT_TRANSLATE_NOOP("camtune", ...) (or a CAMTUNE_TEXT marker below the windows),
// and looked up when it is shown. With no translation for the user's language
// (the C locale, a language the program does not speak) a text stays exactly as
// written.
#pragma once

#include <QString>

namespace camtune {

// The context of every marked text.
inline constexpr char kTextContext[] = "camtune";

// `source` in the language of the installed translations.
QString Translated(const QString& source);

}  // namespace camtune
