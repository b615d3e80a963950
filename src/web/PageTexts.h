// The page's own texts, which no desktop window has: its title, the language
// menu's label, the hint on dropping a file, what it says when its core
// cannot start (a browser too old for it, a file of it missing), and the Yes and No of Default
// Config's question (the desktop's message box takes those from the
// framework's own translations; the page says them as those do). They are
// translated with the desktop's texts (translations/*.ts); the page's build
// refuses one without a finished translation in every language.
#pragma once

#include <string_view>

#include "config/Translatable.h"
#include "config/rules/RuleMessages.h"

namespace camtune::web {

inline constexpr std::string_view kPageTitle = CAMTUNE_TRANSLATE_NOOP("camtune", "camtune - trail camera settings");
inline constexpr std::string_view kPageLanguage = CAMTUNE_TRANSLATE_NOOP("camtune", "Page language");
inline constexpr std::string_view kDropHint =
    CAMTUNE_TRANSLATE_NOOP("camtune", "A configuration file dropped on this page is loaded.");
inline constexpr std::string_view kCoreFailed = CAMTUNE_TRANSLATE_NOOP(
    "camtune", "The page could not start: reload it, or open it in a recent Chrome, Edge, Firefox or Safari.");
inline constexpr std::string_view kYes = CAMTUNE_TRANSLATE_NOOP("camtune", "Yes");
inline constexpr std::string_view kNo = CAMTUNE_TRANSLATE_NOOP("camtune", "No");
static_assert(kYes == msg::kYes && kNo == msg::kNo, "the question's buttons are these texts");

}  // namespace camtune::web
