// CCamPanelDlg: the main settings window (template 102).
//
// It owns no settings: it shows the record (RefreshControls) and writes its own
// fields back only when it collects its controls before a save
// (CollectControls). Between the two, the controls alone hold the user's edits.
#pragma once

#include <cstdint>

#include "app/FeatureDialogs.h"
#include "config/CameraConfig.h"
#include "platform/CDialogEx.h"

namespace camtune {

class CCamPanelDlg : public CDialogEx {
  Q_OBJECT

 public:
  explicit CCamPanelDlg(CameraConfig& config, FeatureDialogs dialogs = DefaultFeatureDialogs(),
                        QWidget* parent = nullptr);

  // Record to controls.
  void RefreshControls();
  // Controls to record; the number fields then show what was stored.
  void CollectControls();

  // The three file commands.
  void LoadConfigFile();
  void SaveConfigFile();
  void RestoreDefaults();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnSysCommand(int commandId) override;

 private:
  void FillOptionLists();
  void ShowInterval(std::uint32_t storedInterval);
  void ShowOnOff(int onButtonId, bool on);
  void OnOnButton(int onButtonId, const FeatureDialogFactory& factory);
  void RunFeatureDialog(const FeatureDialogFactory& factory);

  CameraConfig& config_;
  FeatureDialogs dialogs_;
  std::uint32_t videoLengthNumber_ = 0;
  std::uint32_t intervalNumber_ = 0;
};

}  // namespace camtune
