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

#include <optional>

#include "catalogue/CarrierCatalogue.h"
#include "catalogue/MailPresetTable.h"
#include "config/CameraConfig.h"
#include "config/rules/MmsPage.h"
#include "mms/KeptTexts.h"
#include "platform/CDialogEx.h"
#include "providers/ProviderDatabase.h"

namespace camtune {

// The program's one table of mail presets. Entry 0 ("Other") holds the SMTP
// settings of the record as the MMS / 4G dialog last opened with.
MailPresetTable& ProgramMailPresets();

// The program's mobile provider database: the system's copy, or the one
// installed beside the program; read when the user first asks for it.
ProviderDatabase& ProgramProviderDatabase();

class CMmsSetupDlg : public CDialogEx {
 public:
  explicit CMmsSetupDlg(CameraConfig& config, QWidget* parent = nullptr);
  CMmsSetupDlg(CameraConfig& config, MailPresetTable& presets, QWidget* parent = nullptr);
  CMmsSetupDlg(CameraConfig& config, MailPresetTable& presets, ProviderDatabase& providers, QWidget* parent = nullptr);
  ~CMmsSetupDlg() override;

  // The text that stands in each carrier parameter field while the view is locked.
  static const QString kMask;

  // Fills Country and Operator from the record's CountryIndex and CarrierIndex
  // and applies that carrier.
  void LoadCatalogueSelection();
  // Adds the country's carriers to the (emptied) Operator list, selects
  // `carrier` and applies it.
  void FillOperatorList(int country, int carrier);
  // The carrier's nine parameters become the kept texts, shown or masked as
  // the view lock says. Without such a carrier (a damaged record) the kept
  // texts are the record's own parameters.
  void ApplyCarrierProfile(int country, int carrier);
  // The nine parameter fields show their kept texts, or the mask.
  void ShowParameters(bool show);
  void EnableMailboxFields(bool on);
  void EnableSmtpFields(bool on);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void OnBnClickedOk();
  void OnCbnSelchangeMode();
  void OnCbnSelchangeCountry();
  void OnCbnSelchangeOperator();
  void OnBnClickedShowParameters();
  void OnCbnSelchangeSmtpType();
  void OnCbnSelchangeMmsOption();
  void OnCbnSelchangeDataOption();
  void OnCbnSelchangeFtpDirectory();
  void OnBnClickedProviderDatabase();

  // Auto mode is the Mode list's first entry. No selection (a damaged ApnMode)
  // counts as Manual everywhere: the fields are the user's to edit and are
  // stored as they show, so neither the mask nor an unseen blank is stored.
  bool IsAutoMode() const;
  void FillList(int id, const std::vector<QString>& entries, int position);

  CameraConfig& config_;
  MailPresetTable& presets_;
  ProviderDatabase& providers_;
  const CarrierCatalogue catalogue_;
  // The working copy: the page's texts are the kept texts; its list
  // positions are read from the lists at OK.
  MmsPage page_;
  KeptTexts kept_;
  // Manual mode: the parameter fields that show the mask over a value taken
  // from the provider database while the view is locked. OK keeps the value;
  // the user's own typing in such a field replaces it.
  std::array<bool, kCarrierParameters.size()> maskedFill_{};
};

}  // namespace camtune
