// The time-lapse period: hours, minutes and seconds between two shots.
#pragma once

#include "config/CameraConfig.h"
#include "config/forms/FeatureForms.h"
#include "dialogs/CLightDlg.h"

namespace camtune {

class CTimeLapseDlg : public CLightDlg {
 public:
  explicit CTimeLapseDlg(CameraConfig& config, QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  CameraConfig& config_;
  TimeLapseForm form_;
};

}  // namespace camtune
