// The SMS control interval: how often the camera looks for command messages.
// This dialog keeps the platform's standard colours.
#pragma once

#include "config/CameraConfig.h"
#include "config/forms/FeatureForms.h"
#include "platform/CDialogEx.h"

namespace camtune {

class CSMSCtrlDlg : public CDialogEx {
 public:
  explicit CSMSCtrlDlg(CameraConfig& config, QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  CameraConfig& config_;
  SmsCtrlForm form_;
};

}  // namespace camtune
