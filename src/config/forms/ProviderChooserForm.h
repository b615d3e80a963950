// The provider chooser as a form, without widgets: a country of the mobile
// provider database, a provider (the list narrowed by a search text, which
// looks through every country when the chosen one has no match), its data and
// MMS access points, and the nine values that OK hands to the MMS / 4G
// dialog's Manual mode, previewed (as the mask while the parameter view is
// locked). The desktop's CProviderDlg and the web page render it alike and
// forward their user's choices to it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/Translatable.h"
#include "providers/ProviderDatabase.h"
#include "providers/ProviderParameters.h"

namespace camtune {

// The chooser's caption and the labels of its rows, in their order.
namespace provider_chooser {
inline constexpr std::string_view kCaption = CAMTUNE_TRANSLATE_NOOP("camtune", "Provider Database");
inline constexpr std::string_view kCountry = CAMTUNE_TRANSLATE_NOOP("camtune", "Country");
inline constexpr std::string_view kSearch = CAMTUNE_TRANSLATE_NOOP("camtune", "Search");
inline constexpr std::string_view kProvider = CAMTUNE_TRANSLATE_NOOP("camtune", "Provider");
inline constexpr std::string_view kDataApn = CAMTUNE_TRANSLATE_NOOP("camtune", "Data APN");
inline constexpr std::string_view kMmsApn = CAMTUNE_TRANSLATE_NOOP("camtune", "MMS APN");
inline constexpr std::string_view kValues = CAMTUNE_TRANSLATE_NOOP("camtune", "Values for Manual mode");
inline constexpr std::string_view kOk = CAMTUNE_TRANSLATE_NOOP("camtune", "OK");
inline constexpr std::string_view kCancel = CAMTUNE_TRANSLATE_NOOP("camtune", "Cancel");
}  // namespace provider_chooser

// The country of a language tag as a browser gives it ("de-DE", "zh-Hans-CN",
// "en_GB"): its region subtag of two letters, in upper case; empty where the
// tag names none ("fr", "es-419").
std::string RegionOfLanguageTag(std::string_view tag);

// A text the chooser shows: a text of the program (`source`, in English, for
// the window to translate, "%1" in it filled with `text`), or, with `source`
// empty, `text` as it is (a name or value of the database).
struct ChooserText {
  std::string_view source;
  std::string text;
  bool operator==(const ChooserText&) const = default;
};

struct ChooserList {
  std::vector<ChooserText> entries;
  int selection = -1;  // -1: none
  bool enabled = true;
};

class ProviderChooserForm {
 public:
  // Whether the name `a` comes before `b` in the country list: the user's
  // locale's order where the window has one (the database lists countries by
  // code, a user looks for a name); empty: the names' byte order.
  using NameOrder = std::function<bool(const std::string& a, const std::string& b)>;

  // `masked`: the parameter view is locked. The chooser opens on the country
  // of `catalogueCode` (the ISO code of the MMS / 4G dialog's catalogue
  // country), else on that of `localeCode` (the user's locale's country),
  // else on the first.
  ProviderChooserForm(const ProviderData& data, bool masked, std::string_view catalogueCode,
                      std::string_view localeCode, const NameOrder& order = {});

  // The countries by name, "Germany (DE)", and the chosen one.
  const std::vector<std::string>& Countries() const { return countryEntries_; }
  int Country() const { return country_; }
  const std::string& Search() const { return search_; }
  // The providers the search finds; another country's says which it is from.
  const ChooserList& Providers() const { return providers_; }
  // The chosen provider's access points: a choice only where there is one.
  const ChooserList& DataApns() const { return dataApns_; }
  const ChooserList& MmsApns() const { return mmsApns_; }
  // What each of the nine values shows (the mask while the view is locked;
  // "(as it is)" for a value that leaves its field alone; nothing without a
  // usable provider), and the note below them.
  const std::array<ChooserText, 9>& Preview() const { return preview_; }
  const ChooserText& Note() const { return note_; }
  // OK takes the values only when a provider gives usable ones.
  bool OkEnabled() const { return usable_; }
  // The nine values OK hands on (an empty one leaves its field as it is);
  // all empty while OK is disabled.
  const ManualParameters& Parameters() const { return parameters_; }
  // The chosen provider, nullptr when none.
  const Provider* ChosenProvider() const;

  // The user's choices. A country empties the search; a search keeps the
  // chosen provider while it still shows it.
  void ChooseCountry(int index);
  void TypeSearch(std::string_view search);
  void ChooseProvider(int index);
  void ChooseDataApn(int index);
  void ChooseMmsApn(int index);

 private:
  void FillProviders();
  void FillApns();
  void UpdatePreview();
  ChooserList ApnList(const std::vector<ProviderApn>& apns) const;

  bool masked_;
  std::vector<const ProviderCountry*> countries_;  // the country list's entries, by name
  std::vector<std::string> countryEntries_;
  int country_ = -1;
  std::string search_;
  std::vector<ProviderMatch> shown_;  // the provider list's entries, in order
  ChooserList providers_;
  ChooserList dataApns_;
  ChooserList mmsApns_;
  std::array<ChooserText, 9> preview_{};
  ChooserText note_;
  bool usable_ = false;
  ManualParameters parameters_{};
};

}  // namespace camtune
