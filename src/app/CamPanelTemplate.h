// Template 102: the main settings window.
#pragma once

#include "platform/DialogTemplate.h"

namespace camtune {

const DialogTemplate& CamPanelTemplate();

// Grid columns of the template, for the spacing between its three columns.
inline constexpr int kLeftGapColumn = 4;
inline constexpr int kRightGapColumn = 7;

}  // namespace camtune
