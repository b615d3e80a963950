// CProviderDlg: picks a provider of the desktop's mobile provider database for
// Manual mode: a country, a provider (the list narrowed by a search text), its
// data and MMS access points, and a preview of the nine values that OK hands
// to the MMS / 4G dialog.
#pragma once

#include <optional>
#include <vector>

#include "platform/CDialogEx.h"
#include "providers/ProviderDatabase.h"
#include "providers/ProviderParameters.h"

namespace camtune {

class CProviderDlg : public CDialogEx {
  Q_OBJECT

 public:
  // `masked`: the parameter view is locked, so the preview shows the mask.
  explicit CProviderDlg(const ProviderData& database, bool masked, QWidget* parent = nullptr);

  // After OK: the nine values (an empty one leaves its field as it is).
  const ManualParameters& Parameters() const { return parameters_; }
  // The chosen provider, nullptr when none.
  const Provider* ChosenProvider() const;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void OnCountryChange();
  void FillProviders();  // the chosen country's providers whose name holds the search text
  void OnProviderChange();
  void FillApnList(int id, const std::vector<ProviderApn>& apns);
  void UpdatePreview();
  ProviderApnChoice Choice() const;

  const ProviderData& data_;
  bool masked_;
  std::vector<const ProviderCountry*> countries_;  // the country list's entries, by name
  std::vector<const Provider*> shown_;             // the provider list's entries, in order
  ManualParameters parameters_{};
};

}  // namespace camtune
