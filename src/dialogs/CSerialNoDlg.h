// The camera's serial number: four digits the camera prints on its pictures.
#pragma once

#include "dialogs/CDigitCodeDlg.h"

namespace camtune {

class CSerialNoDlg : public CDigitCodeDlg {
 public:
  explicit CSerialNoDlg(CameraConfig& config, QWidget* parent = nullptr);
};

}  // namespace camtune
