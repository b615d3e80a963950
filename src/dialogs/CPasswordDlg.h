// The camera password: four digits, masked unless "Show password" is ticked.
#pragma once

#include "dialogs/CDigitCodeDlg.h"

namespace camtune {

class CPasswordDlg : public CDigitCodeDlg {
 public:
  explicit CPasswordDlg(CameraConfig& config, QWidget* parent = nullptr);

 private:
  void OnShowPasswordClicked();

  PasswordMask mask_;
};

}  // namespace camtune
