// The main window's On/Off switches as they reach the record: the Off flag (0
// On, 1 Off), and the value that does not outlive its switch. A camera password,
// a serial number or a time-lapse period switched Off is cleared, so that a card
// carries no code or period the camera does not use; the organization name, the
// SMS control interval and the timers keep theirs.
#pragma once

#include "config/CameraConfig.h"

namespace camtune {

// The field that switching `offFlag` Off clears (CameraPassword, SerialNumber,
// TimeLapseTime), or nullptr where the value stays.
const FieldInfo* FieldClearedWhenOff(U32Field offFlag);

// Stores a switch as the main window collects it: the Off flag, and on Off every
// byte of FieldClearedWhenOff set to 0.
void StoreOnOff(CameraConfig& config, U32Field offFlag, bool on);

}  // namespace camtune
