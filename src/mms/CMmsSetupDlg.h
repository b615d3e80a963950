// The MMS / 4G setup dialog: how the camera reaches the mobile network (from
// the carrier catalogue in Auto mode, typed in Manual mode), how it sends its
// pictures (MMS, SMTP or FTP) and to whom.
//
// It reads the record when it opens and writes its own fields only from OK.
// Handlers run on the user's choices only; each one may run again for the
// entry already chosen (a list reports a re-pick, every arrow-key step and
// every wheel step), so each is safe to repeat: nothing the user typed or the
// dialog keeps is lost by doing it twice.
#pragma once

#include "catalogue/CarrierCatalogue.h"
#include "catalogue/MailPresetTable.h"
#include "config/CameraConfig.h"
#include "config/forms/MmsForm.h"
#include "platform/CDialogEx.h"
#include "providers/ProviderDatabase.h"

namespace camtune {

// The program's one table of mail presets. Entry 0 ("Other") holds the SMTP
// settings of the record as the MMS / 4G dialog last opened with.
MailPresetTable& ProgramMailPresets();

// The program's mobile provider database: the system's copy, or the one
// installed beside the program; read when the user first asks for it.
ProviderDatabase& ProgramProviderDatabase();

// An adapter over the MMS / 4G form: it renders the form's state into its
// widgets and forwards the widgets' events to the form.
class CMmsSetupDlg : public CDialogEx {
 public:
  explicit CMmsSetupDlg(CameraConfig& config, QWidget* parent = nullptr);
  CMmsSetupDlg(CameraConfig& config, MailPresetTable& presets, QWidget* parent = nullptr);
  CMmsSetupDlg(CameraConfig& config, MailPresetTable& presets, ProviderDatabase& providers, QWidget* parent = nullptr);
  ~CMmsSetupDlg() override;

  // The nine parameter fields show their kept texts, or the mask: the view
  // as after the password prompt was passed, or with the box cleared.
  void ShowParameters(bool show);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void OnBnClickedOk();
  void OnBnClickedShowParameters();
  void OnBnClickedProviderDatabase();
  // A list's choice goes to the form, and the form's state to the widgets.
  void HandleChoice(int id, void (MmsForm::*choose)(int));

  // What the user typed that the form has not heard yet (an input limit may
  // cut an edit after it was reported) goes to it before any other event.
  void TakeTypedTexts();
  // The form's state into the widgets; only what differs is changed, so a
  // field the user types in keeps its cursor.
  void Render();
  void RenderList(int id, const MmsListState& list);

  CameraConfig& config_;
  ProviderDatabase& providers_;
  MmsForm form_;
};

}  // namespace camtune
