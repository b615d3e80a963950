#include "mms/CProviderDlg.h"

#include <QLocale>
#include <QString>
#include <algorithm>
#include <array>

#include "config/forms/MmsForm.h"
#include "mms/ProviderIds.h"
#include "platform/Translation.h"

namespace camtune {
namespace {

constexpr int kListWidth = 28;

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

const DialogTemplate& ProviderTemplate() {
  static const DialogTemplate t = [] {
    using K = ControlKind;
    DialogTemplate d{.id = IDD_PROVIDER_CHOOSER,
                     .caption = QStringLiteral(QT_TRANSLATE_NOOP("camtune", "Provider Database"))};
    auto& c = d.controls;
    const auto row = [&](int r, const char* label, int id, K kind) {
      c.push_back({IDC_STATIC, K::Label, label, {r, 0}});
      c.push_back({id, kind, "", {r, 1, 1, 2, 0, Qt::AlignLeft}, 0, kListWidth});
    };
    row(0, QT_TRANSLATE_NOOP("camtune", "Country"), IDC_PROVIDER_COUNTRY, K::DropDownList);
    row(1, QT_TRANSLATE_NOOP("camtune", "Search"), IDC_PROVIDER_SEARCH, K::Edit);
    row(2, QT_TRANSLATE_NOOP("camtune", "Provider"), IDC_PROVIDER_LIST, K::DropDownList);
    row(3, QT_TRANSLATE_NOOP("camtune", "Data APN"), IDC_PROVIDER_DATA_APN, K::DropDownList);
    row(4, QT_TRANSLATE_NOOP("camtune", "MMS APN"), IDC_PROVIDER_MMS_APN, K::DropDownList);
    c.push_back(
        {IDC_PROVIDER_PREVIEW_BOX, K::GroupBox, QT_TRANSLATE_NOOP("camtune", "Values for Manual mode"), {5, 0, 1, 3}});
    for (std::size_t i = 0; i < kManualParameterSlots.size(); ++i) {
      const int r = int(i);
      c.push_back({IDC_STATIC,
                   K::Label,
                   QString::fromLatin1(kManualParameterSlots[i].label),
                   {r, 0, 1, 1, IDC_PROVIDER_PREVIEW_BOX}});
      c.push_back({IDC_PROVIDER_VALUE_FIRST + r, K::Label, "", {r, 1, 1, 1, IDC_PROVIDER_PREVIEW_BOX}, 0, 36});
    }
    c.push_back({IDC_PROVIDER_NOTE, K::Label, "", {6, 0, 1, 3}, ControlStyle::NoBuddy, 48});
    c.push_back({IDOK, K::DefaultPushButton, QT_TRANSLATE_NOOP("camtune", "OK"), {7, 1, 1, 1, 0, Qt::AlignRight}});
    c.push_back({IDCANCEL, K::PushButton, QT_TRANSLATE_NOOP("camtune", "Cancel"), {7, 2, 1, 1, 0, Qt::AlignLeft}});
    return d;
  }();
  return t;
}

}  // namespace

CProviderDlg::CProviderDlg(const ProviderData& database, bool masked, std::string catalogueCode, QWidget* parent)
    : CDialogEx(ProviderTemplate(), parent),
      data_(database),
      masked_(masked),
      catalogueCode_(std::move(catalogueCode)) {
  HandleSelChange(IDC_PROVIDER_COUNTRY, [this] { OnCountryChange(); });
  HandleEditChange(IDC_PROVIDER_SEARCH, [this] { FillProviders(); });
  HandleSelChange(IDC_PROVIDER_LIST, [this] { OnProviderChange(); });
  HandleSelChange(IDC_PROVIDER_DATA_APN, [this] { UpdatePreview(); });
  HandleSelChange(IDC_PROVIDER_MMS_APN, [this] { UpdatePreview(); });
}

bool CProviderDlg::OnInitDialog() {
  CDialogEx::OnInitDialog();
  // The database lists countries by code; a user looks for a name.
  countries_.clear();
  for (const ProviderCountry& country : data_.countries) countries_.push_back(&country);
  std::stable_sort(countries_.begin(), countries_.end(), [](const ProviderCountry* a, const ProviderCountry* b) {
    return FromUtf8(a->name).localeAwareCompare(FromUtf8(b->name)) < 0;
  });
  ResetList(IDC_PROVIDER_COUNTRY);
  for (const ProviderCountry* country : countries_)
    AddListEntry(IDC_PROVIDER_COUNTRY,
                 FromUtf8(country->name) + QStringLiteral(" (") + FromUtf8(country->code) + QStringLiteral(")"));
  // The user's locale (QLocale's default, the system's unless the program set
  // another) names a country by its code: "de_DE" is DE, Germany.
  const QString locale = QLocale::territoryToCode(QLocale().territory());
  const ProviderCountry* start = StartingCountry(data_, catalogueCode_, locale.toStdString());
  const auto at = std::find(countries_.begin(), countries_.end(), start);
  SelectListEntry(IDC_PROVIDER_COUNTRY, at == countries_.end() ? 0 : int(at - countries_.begin()));
  OnCountryChange();
  return true;
}

void CProviderDlg::OnCountryChange() {
  SetItemText(IDC_PROVIDER_SEARCH, QString());
  FillProviders();
}

void CProviderDlg::FillProviders() {
  const Provider* before = ChosenProvider();
  ResetList(IDC_PROVIDER_LIST);
  const int country = ListSelection(IDC_PROVIDER_COUNTRY);
  const ProviderCountry* chosen =
      country >= 0 && std::size_t(country) < countries_.size() ? countries_[std::size_t(country)] : nullptr;
  shown_ = MatchProviders(countries_, chosen, ItemText(IDC_PROVIDER_SEARCH).toStdString());
  // Another country's provider says which country it is from.
  for (const ProviderMatch& match : shown_)
    AddListEntry(IDC_PROVIDER_LIST, match.country == chosen ? FromUtf8(match.provider->name)
                                                            : FromUtf8(match.provider->name) + QStringLiteral(" (") +
                                                                  FromUtf8(match.country->name) + QStringLiteral(")"));
  // The provider chosen before stays chosen while the search still shows it.
  int select = shown_.empty() ? -1 : 0;
  for (std::size_t i = 0; i < shown_.size(); ++i)
    if (shown_[i].provider == before) select = int(i);
  SelectListEntry(IDC_PROVIDER_LIST, select);
  OnProviderChange();
}

const Provider* CProviderDlg::ChosenProvider() const {
  const int index = ListSelection(IDC_PROVIDER_LIST);
  return index >= 0 && std::size_t(index) < shown_.size() ? shown_[std::size_t(index)].provider : nullptr;
}

void CProviderDlg::FillApnList(int id, const std::vector<ProviderApn>& apns) {
  ResetList(id);
  // While the parameter view is locked the access points go by their
  // database names alone, as the values go by the mask.
  for (std::size_t i = 0; i < apns.size(); ++i) {
    const ProviderApn& apn = apns[i];
    if (!masked_)
      AddListEntry(id, FromUtf8(DescribeApn(apn)));
    else if (!apn.label.empty())
      AddListEntry(id, FromUtf8(apn.label));
    else
      AddListEntry(id, Translated(QT_TRANSLATE_NOOP("camtune", "Access point %1")).arg(i + 1));
  }
  if (apns.empty()) AddListEntry(id, Translated(QT_TRANSLATE_NOOP("camtune", "(none)")));
  SelectListEntry(id, 0);
  EnableItem(id, apns.size() > 1);  // a choice only where there is one
}

void CProviderDlg::OnProviderChange() {
  const Provider* provider = ChosenProvider();
  FillApnList(IDC_PROVIDER_DATA_APN, provider ? provider->dataApns : std::vector<ProviderApn>{});
  FillApnList(IDC_PROVIDER_MMS_APN, provider ? provider->mmsApns : std::vector<ProviderApn>{});
  UpdatePreview();
}

ProviderApnChoice CProviderDlg::Choice() const {
  const Provider* provider = ChosenProvider();
  ProviderApnChoice choice;
  if (provider == nullptr) return choice;
  if (!provider->dataApns.empty()) choice.data = std::size_t(std::max(0, ListSelection(IDC_PROVIDER_DATA_APN)));
  if (!provider->mmsApns.empty()) choice.mms = std::size_t(std::max(0, ListSelection(IDC_PROVIDER_MMS_APN)));
  return choice;
}

void CProviderDlg::UpdatePreview() {
  const Provider* provider = ChosenProvider();
  parameters_ = {};
  QString note;
  bool usable = false;
  if (provider == nullptr) {
    note = Translated(QT_TRANSLATE_NOOP("camtune", "No provider of any country matches the search."));
  } else if (const auto result = ManualParametersFor(*provider, Choice()); !result) {
    note = FromUtf8(result.error().text);
  } else {
    parameters_ = *result;
    usable = true;
    if (!parameters_[kMmsPortSlot])
      note = Translated(QT_TRANSLATE_NOOP("camtune", "The database gives no MMS port: the port stays as it is."));
    if (provider->mmsApns.empty())
      note = Translated(QT_TRANSLATE_NOOP("camtune", "The database gives no MMS settings for this provider."));
  }
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    QString shown;
    if (usable && parameters_[i])
      shown = masked_ ? QString::fromStdU16String(std::u16string(kParameterMask)) : FromUtf8(*parameters_[i]);
    if (usable && !parameters_[i]) shown = Translated(QT_TRANSLATE_NOOP("camtune", "(as it is)"));
    SetItemText(IDC_PROVIDER_VALUE_FIRST + int(i), shown);
  }
  SetItemText(IDC_PROVIDER_NOTE, note);
  EnableItem(IDOK, usable);
}

void CProviderDlg::OnOK() {
  if (!IsItemEnabled(IDOK)) return;  // Enter with nothing usable chosen
  EndDialog(IDOK);
}

}  // namespace camtune
