// What the password and serial number dialogs share: one four-digit code of
// the record in one field limited to four typed characters. What the dialog
// shows and decides is its DigitCodeForm's; the dialog renders the form's text
// and hands it the field's text on OK.
#pragma once

#include "config/CameraConfig.h"
#include "config/forms/FeatureForms.h"
#include "dialogs/CLightDlg.h"

namespace camtune {

class CDigitCodeDlg : public CLightDlg {
 protected:
  CDigitCodeDlg(const DialogTemplate& dialogTemplate, int editId, const DigitCodeFeature& feature, CameraConfig& config,
                QWidget* parent);

  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  CameraConfig& config_;
  const int editId_;
  DigitCodeForm form_;
};

}  // namespace camtune
