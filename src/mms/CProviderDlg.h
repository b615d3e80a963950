// CProviderDlg: the window of ProviderChooserForm. It picks a provider of the desktop's mobile provider database for
// Manual mode: a country, a provider (the list narrowed by a search text, which
// looks through every country when the chosen one has no match), its data and
// MMS access points, and a preview of the nine values that OK hands to the
// MMS / 4G dialog.
#pragma once

#include <optional>
#include <string>

#include "config/forms/ProviderChooserForm.h"
#include "platform/CDialogEx.h"
#include "providers/ProviderDatabase.h"
#include "providers/ProviderParameters.h"

namespace camtune {

class CProviderDlg : public CDialogEx {
  Q_OBJECT

 public:
  // `masked`: the parameter view is locked, so the preview shows the mask.
  // The chooser opens on the country of `catalogueCode` (the ISO code of the
  // MMS / 4G dialog's catalogue country), else on that of the user's locale,
  // else on the first.
  CProviderDlg(const ProviderData& database, bool masked, std::string catalogueCode, QWidget* parent = nullptr);

  // After OK: the nine values (an empty one leaves its field as it is).
  const ManualParameters& Parameters() const { return parameters_; }
  // The chosen provider, nullptr when none.
  const Provider* ChosenProvider() const;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void Render();
  void FillList(int id, const ChooserList& list);

  const ProviderData& data_;
  bool masked_;
  std::string catalogueCode_;
  std::optional<ProviderChooserForm> form_;  // made as the dialog opens, with the user's locale
  ManualParameters parameters_{};
};

}  // namespace camtune
