// The camera's three timers: start and stop times with an "ON" switch each.
// The third timer's group is hidden; what the dialog shows and decides, the
// hidden timer included, is its TimerForm's.
#pragma once

#include "config/CameraConfig.h"
#include "config/forms/TimerForm.h"
#include "dialogs/CLightDlg.h"

namespace camtune {

class CTimerSettingDlg : public CLightDlg {
 public:
  explicit CTimerSettingDlg(CameraConfig& config, QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void OnOkClicked();

  CameraConfig& config_;
  TimerForm form_;
};

}  // namespace camtune
