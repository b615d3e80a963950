// The dialogs the main window opens: one factory per button. The main window
// builds the dialog with the record and itself as owner, runs it modally and
// destroys it; tests put scripted stand-ins here.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "config/CameraConfig.h"
#include "platform/CDialogEx.h"

namespace camtune {

using FeatureDialogFactory = std::function<std::unique_ptr<CDialogEx>(CameraConfig& config, QWidget* owner)>;

struct FeatureDialogs {
  FeatureDialogFactory password;      // "On" beside "Password": template 131
  FeatureDialogFactory serialNumber;  // "On" beside "Serial No.": template 132
  FeatureDialogFactory timeLapse;     // "On" beside "Time-lapse": template 133
  FeatureDialogFactory orgName;       // "On" beside "Org. Name" (hidden): template 134
  FeatureDialogFactory smsCtrl;       // "On" beside "SMS Ctrl": template 138
  FeatureDialogFactory timer;         // "Timer": template 130
  FeatureDialogFactory mmsSetup;      // "MMS / 4G": template 135
};

// The program's own dialogs. A button whose factory is empty opens nothing
// (an "On" button then falls back to Off, as after a cancelled dialog).
FeatureDialogs DefaultFeatureDialogs();

}  // namespace camtune
