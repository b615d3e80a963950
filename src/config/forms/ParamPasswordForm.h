// The prompt for the parameter access password, as a form without widgets: its
// texts and its one attempt. The desktop's CParamPwd and the web page show it
// alike.
#pragma once

#include <string_view>

#include "config/Translatable.h"

namespace camtune {

namespace param_password {
inline constexpr std::string_view kCaption = CAMTUNE_TRANSLATE_NOOP("camtune", "Please Input Password");
inline constexpr std::string_view kPasswordLabel = CAMTUNE_TRANSLATE_NOOP("camtune", "Password");
inline constexpr std::string_view kOk = CAMTUNE_TRANSLATE_NOOP("camtune", "OK");
inline constexpr std::string_view kCancel = CAMTUNE_TRANSLATE_NOOP("camtune", "Cancel");
// Shown instead of taking a password where no hash was supplied.
inline constexpr std::string_view kUnavailable =
    CAMTUNE_TRANSLATE_NOOP("camtune", "The 4G parameter view is not available in this build.");
// The message of a wrong password, under the program's name.
inline constexpr std::string_view kWrongPassword = CAMTUNE_TRANSLATE_NOOP("camtune", "Wrong Password!");
}  // namespace param_password

// How one attempt ends: only Matched unlocks the view; Wrong says kWrongPassword
// first; an entry of white space alone, and any entry while no hash is
// supplied, close the prompt without a word.
enum class ParamEntryOutcome { Matched, Wrong, Empty, Unavailable };

// The entry as typed, white space at both ends removed (as the platform's
// wide-character test knows it), checked against the parameter access hash.
// The copies made on the way are wiped; the caller wipes `typed`.
ParamEntryOutcome CheckParamEntry(std::u16string_view typed);

}  // namespace camtune
