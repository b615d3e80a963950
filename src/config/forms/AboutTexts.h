// The About box's texts: the item that opens it, its caption and its two
// lines (OK is the dialogs' own, dialog_text::kOk).
#pragma once

#include <string_view>

#include "config/Translatable.h"

namespace camtune::about {

// The window menu's item (a text of its own, ending where the literal ends).
inline constexpr std::string_view kMenuItem = CAMTUNE_TRANSLATE_NOOP("camtune", "About Camtune...");
inline constexpr std::string_view kCaption = CAMTUNE_TRANSLATE_NOOP("camtune", "About Camtune");
inline constexpr std::string_view kLine1 =
    CAMTUNE_TRANSLATE_NOOP("camtune", "Camtune 3.10 - settings editor for 4G/MMS trail cameras");
inline constexpr std::string_view kLine2 =
    CAMTUNE_TRANSLATE_NOOP("camtune", "Saves the settings file the camera reads from its SD card.");

}  // namespace camtune::about
