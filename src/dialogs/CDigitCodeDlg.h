// What the password and serial number dialogs share: one four-digit code of
// the record, shown with FormatDigitCode, read back with ParseDigitCode, and a
// field limited to four typed characters.
#pragma once

#include <QString>

#include "config/CameraConfig.h"
#include "config/rules/FeatureRules.h"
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
  const DigitCodeFeature& feature_;
  QString text_;
};

}  // namespace camtune
