// The organization name the camera stamps on its pictures: up to 8 characters.
#pragma once

#include "config/CameraConfig.h"
#include "config/forms/FeatureForms.h"
#include "dialogs/CLightDlg.h"

namespace camtune {

class COrgNameDlg : public CLightDlg {
 public:
  explicit COrgNameDlg(CameraConfig& config, QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  CameraConfig& config_;
  OrgNameForm form_;
};

}  // namespace camtune
