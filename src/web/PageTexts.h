// The page's own texts, which no desktop window has: its title, the language
// menu's label and the hint on dropping a file. They are translated with the
// desktop's texts (translations/*.ts); the page's build refuses one without a
// finished translation in every language.
#pragma once

#include <string_view>

#include "config/Translatable.h"

namespace camtune::web {

inline constexpr std::string_view kPageTitle = CAMTUNE_TRANSLATE_NOOP("camtune", "camtune - trail camera settings");
inline constexpr std::string_view kPageLanguage = CAMTUNE_TRANSLATE_NOOP("camtune", "Page language");
inline constexpr std::string_view kDropHint =
    CAMTUNE_TRANSLATE_NOOP("camtune", "A configuration file dropped on this page is loaded.");

}  // namespace camtune::web
