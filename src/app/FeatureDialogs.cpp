#include "app/FeatureDialogs.h"

namespace camtune {

// The feature dialogs plug in here, one factory each, e.g.
//   dialogs.timeLapse = [](CameraConfig& c, QWidget* owner) { return std::make_unique<CTimeLapseDlg>(c, owner); };
FeatureDialogs DefaultFeatureDialogs() {
  FeatureDialogs dialogs;
  return dialogs;
}

}  // namespace camtune
