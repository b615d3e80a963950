// The camera's three timers: start and stop times with an "ON" switch each.
// The third timer's group is hidden, yet it is loaded, checked and stored like
// the other two, so a camera that uses it keeps it. A hidden timer that fails
// its check never blocks OK (the user could not mend it): it is kept exactly as
// loaded, switch included.
#pragma once

#include <array>
#include <cstdint>

#include "config/CameraConfig.h"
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
  // Per timer: start hour, start minute, stop hour, stop minute.
  std::array<std::array<std::uint8_t, 4>, 3> times_{};
};

}  // namespace camtune
