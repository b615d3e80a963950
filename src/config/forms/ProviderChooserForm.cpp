/*
 * Drives the choice of a mobile provider and turns it into the values for Manual mode. Each choice
 * refills what depends on it: a country or a search rebuilds the provider list, a provider
 * rebuilds both access point lists, and every path ends in UpdatePreview, which derives the
 * values, the note and whether OK is enabled. The form holds pointers into the provider database
 * rather than copies, so the database must outlive it and stay unchanged.
 */
#include "config/forms/ProviderChooserForm.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "config/CameraConfig.h"
#include "config/Translatable.h"
#include "config/forms/MmsForm.h"

namespace camtune {
namespace {

// Narrows unit by unit, so the result is right for ASCII only; it is used here for the mask.
std::string Utf8Of(std::u16string_view ascii) { return std::string(ascii.begin(), ascii.end()); }

ChooserText Source(std::string_view source, std::string fill = {}) { return {source, std::move(fill)}; }
ChooserText Shown(std::string text) { return {{}, std::move(text)}; }

}  // namespace

// Walks the subtags split at "-" or "_". For "zh-Hans-CN", position 0 is the language and is
// skipped, "Hans" has four characters and is passed over, and "CN" is returned. For "es-419", the
// three characters of "419" end the walk and the result is empty.
std::string RegionOfLanguageTag(std::string_view tag) {
  std::size_t start = 0;
  for (int position = 0; start <= tag.size(); ++position) {
    const std::size_t end = std::min(tag.find_first_of("-_", start), tag.size());
    const std::string_view subtag = tag.substr(start, end - start);
    // After the language: a script of four letters may come, then the region.
    if (position > 0 && subtag.size() == 2 &&
        std::all_of(subtag.begin(), subtag.end(), [](char c) { return AsciiLower(c) >= 'a' && AsciiLower(c) <= 'z'; }))
      return {char(std::toupper(static_cast<unsigned char>(subtag[0]))),
              char(std::toupper(static_cast<unsigned char>(subtag[1])))};
    if (position > 0 && subtag.size() != 4) break;
    // After the last subtag this is one past the tag's size, which ends the loop; a start equal to
    // the size is still a valid, empty subtag.
    start = end + 1;
  }
  return {};
}

ProviderChooserForm::ProviderChooserForm(const ProviderData& data, bool masked, std::string_view catalogueCode,
                                         std::string_view localeCode, const NameOrder& order)
    : masked_(masked) {
  for (const ProviderCountry& country : data.countries) countries_.push_back(&country);
  // A stable sort keeps countries of equal name in database order. The entries are built after it,
  // because an index must mean the same country in both vectors.
  std::stable_sort(countries_.begin(), countries_.end(), [&](const ProviderCountry* a, const ProviderCountry* b) {
    return order ? order(a->name, b->name) : a->name < b->name;
  });
  for (const ProviderCountry* country : countries_)
    countryEntries_.push_back(country->name + " (" + country->code + ")");
  const ProviderCountry* start = StartingCountry(data, catalogueCode, localeCode);
  const auto at = std::find(countries_.begin(), countries_.end(), start);
  // The starting country is found by address. If it is not in the list the first country is taken,
  // and with no countries at all the index is -1.
  ChooseCountry(countries_.empty() ? -1 : at == countries_.end() ? 0 : int(at - countries_.begin()));
}

const Provider* ProviderChooserForm::ChosenProvider() const {
  const int index = providers_.selection;
  return index >= 0 && std::size_t(index) < shown_.size() ? shown_[std::size_t(index)].provider : nullptr;
}

void ProviderChooserForm::ChooseCountry(int index) {
  // An index out of range clears the country, whereas the other choosers ignore one and keep their
  // selection.
  if (index < 0 || std::size_t(index) >= countries_.size()) index = -1;
  country_ = index;
  search_.clear();
  FillProviders();
}

void ProviderChooserForm::TypeSearch(std::string_view search) {
  search_ = std::string(search);
  FillProviders();
}

void ProviderChooserForm::ChooseProvider(int index) {
  if (index < 0 || std::size_t(index) >= shown_.size()) return;
  providers_.selection = index;
  FillApns();
}

void ProviderChooserForm::ChooseDataApn(int index) {
  // A provider without access points still has its one "(none)" entry, so index 0 is accepted
  // here; UpdatePreview looks at the provider's own list to tell the difference.
  if (index < 0 || std::size_t(index) >= dataApns_.entries.size()) return;
  dataApns_.selection = index;
  UpdatePreview();
}

void ProviderChooserForm::ChooseMmsApn(int index) {
  if (index < 0 || std::size_t(index) >= mmsApns_.entries.size()) return;
  mmsApns_.selection = index;
  UpdatePreview();
}

void ProviderChooserForm::FillProviders() {
  // Must be read before shown_ and providers_ are replaced, since ChosenProvider looks the
  // selection up in them.
  const Provider* before = ChosenProvider();
  const ProviderCountry* chosen = country_ >= 0 ? countries_[std::size_t(country_)] : nullptr;
  shown_ = MatchProviders(countries_, chosen, search_);
  providers_ = {};
  // Another country's provider says which country it is from.
  for (const ProviderMatch& match : shown_)
    providers_.entries.push_back(Shown(
        match.country == chosen ? match.provider->name : match.provider->name + " (" + match.country->name + ")"));
  // The provider chosen before stays chosen while the search still shows it.
  providers_.selection = shown_.empty() ? -1 : 0;
  // Matching is by address, so a provider found through another country's search stays chosen when
  // the user then picks its country. A search that finds nothing loses the choice: the next one
  // starts at the first entry.
  for (std::size_t i = 0; i < shown_.size(); ++i)
    if (shown_[i].provider == before) providers_.selection = int(i);
  FillApns();
}

ChooserList ProviderChooserForm::ApnList(const std::vector<ProviderApn>& apns) const {
  ChooserList list;
  // While the parameter view is locked the access points go by their
  // database names alone, as the values go by the mask.
  for (std::size_t i = 0; i < apns.size(); ++i) {
    const ProviderApn& apn = apns[i];
    if (!masked_)
      list.entries.push_back(Shown(DescribeApn(apn)));
    else if (!apn.label.empty())
      list.entries.push_back(Shown(apn.label));
    else
      list.entries.push_back(Source(CAMTUNE_TRANSLATE_NOOP("camtune", "Access point %1"), std::to_string(i + 1)));
  }
  if (apns.empty()) list.entries.push_back(Source(CAMTUNE_TRANSLATE_NOOP("camtune", "(none)")));
  // Valid even for an empty list, thanks to the "(none)" entry. Refilling therefore puts both
  // access points back to the first one.
  list.selection = 0;
  list.enabled = apns.size() > 1;  // a choice only where there is one
  return list;
}

void ProviderChooserForm::FillApns() {
  const Provider* provider = ChosenProvider();
  dataApns_ = ApnList(provider ? provider->dataApns : std::vector<ProviderApn>{});
  mmsApns_ = ApnList(provider ? provider->mmsApns : std::vector<ProviderApn>{});
  UpdatePreview();
}

void ProviderChooserForm::UpdatePreview() {
  const Provider* provider = ChosenProvider();
  // Everything is reset first, so that a missing provider or an error leaves no values of the
  // previous choice behind for OK to hand on.
  parameters_ = {};
  note_ = {};
  usable_ = false;
  if (provider == nullptr) {
    note_ = Source(CAMTUNE_TRANSLATE_NOOP("camtune", "No provider of any country matches the search."));
  } else {
    ProviderApnChoice choice;
    // An index is set only where the provider has access points of that kind; otherwise the member
    // keeps its default, and "(none)" is not mistaken for access point 0.
    if (!provider->dataApns.empty()) choice.data = std::size_t(std::max(0, dataApns_.selection));
    if (!provider->mmsApns.empty()) choice.mms = std::size_t(std::max(0, mmsApns_.selection));
    if (const auto result = ManualParametersFor(*provider, choice); !result) {
      note_ = Shown(result.error().text);
    } else {
      parameters_ = *result;
      usable_ = true;
      if (!parameters_[kMmsPortSlot])
        note_ = Source(CAMTUNE_TRANSLATE_NOOP("camtune", "The database gives no MMS port: the port stays as it is."));
      // Comes after the port note on purpose of order: with no MMS access points this wider note
      // replaces it.
      if (provider->mmsApns.empty())
        note_ = Source(CAMTUNE_TRANSLATE_NOOP("camtune", "The database gives no MMS settings for this provider."));
    }
  }
  for (std::size_t i = 0; i < preview_.size(); ++i) {
    preview_[i] = {};
    // The mask replaces only the text shown; parameters_ keeps the real value for OK. An unusable
    // result leaves all the previews blank.
    if (usable_ && parameters_[i]) preview_[i] = Shown(masked_ ? Utf8Of(kParameterMask) : *parameters_[i]);
    if (usable_ && !parameters_[i]) preview_[i] = Source(CAMTUNE_TRANSLATE_NOOP("camtune", "(as it is)"));
  }
}

}  // namespace camtune
