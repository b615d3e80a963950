#include "cli/ValueParsing.h"

#include <algorithm>
#include <map>
#include <set>
#include <variant>

#include "catalogue/CarrierCatalogue.h"
#include "cli/CatalogueNames.h"
#include "cli/CheckCommand.h"
#include "cli/FieldText.h"
#include "cli/ShowCommand.h"
#include "cli/ValueCodecs.h"
#include "config/forms/MmsChoices.h"
#include "config/rules/FeatureRules.h"
#include "config/rules/OnOffRules.h"

namespace camtune::cli {
namespace {

// The name of the setting that chooses a carrier in Auto mode; no field is
// named so, in any case.
constexpr std::string_view kCarrierSetting = "Carrier";
static_assert(FieldNamed(kCarrierSetting) == nullptr);

// "COUNTRY/CARRIER" (names or positions): Auto mode with that carrier of the
// catalogue, chosen on the MMS / 4G page.
Problem ChooseCarrier(MmsChoices& page, const std::string& value) {
  const std::size_t slash = value.find('/');  // carrier names may hold a '/', country names never do
  if (slash == std::string::npos) return "give COUNTRY/CARRIER, such as \"United Kingdom/Vodafone\"";
  const std::string countryText = value.substr(0, slash);
  const auto country = FindCountry(countryText);
  if (!country) return "no country \"" + countryText + "\" in the catalogue (see camtune-cli carriers)";
  const auto carrier = FindCarrier(*country, value.substr(slash + 1));
  const CarrierCatalogue catalogue;
  if (!carrier || !catalogue.Profile(CatalogueIndex(*country), CatalogueIndex(*carrier)))
    return "no carrier \"" + value.substr(slash + 1) + "\" of " +
           std::string(*catalogue.CountryName(CatalogueIndex(*country))) +
           " in the catalogue (see camtune-cli carriers " + std::to_string(*country) + ")";
  page.carrier = {int(*country), int(*carrier)};
  return std::nullopt;
}

// A list of the MMS / 4G page: its value becomes a choice on the page; the
// page is stored whole once every setting is known, as the dialog's OK stores it.
Problem ChooseListOnPage(MmsChoices& page, const FieldInfo& f, const std::string& value) {
  std::optional<int>* list = page.ListAt(f.offset);
  if (f.encoding == Encoding::MailPresetIndex) {
    const auto index = FindMailPreset(value);
    if (!index) return "no mail-provider preset \"" + value + "\" (see camtune-cli presets)";
    *list = int(*index);
    return std::nullopt;
  }
  const auto entry = ParseListEntry(f.options, value);
  if (const auto* refusal = std::get_if<std::string>(&entry)) return *refusal;
  *list = int(std::get<std::uint32_t>(entry));
  return std::nullopt;
}

// A text of the MMS / 4G page, typed into its field on the page.
Problem ChooseTextOnPage(MmsChoices& page, const FieldInfo& f, const std::string& value) {
  const auto typed = TypedText(f, value);
  if (const auto* refusal = std::get_if<std::string>(&typed)) return *refusal;
  *page.TextAt(f.offset) = std::get<std::u16string>(typed);
  return std::nullopt;
}

// Where a setting's name leads: what takes its value.
enum class Route {
  PageList,  // a list of the MMS / 4G page: a choice on the page
  PageText,  // a text of the MMS / 4G page: typed on the page
  Carrier,   // Carrier=COUNTRY/CARRIER: a carrier of the catalogue, chosen on the page
  Provider,  // Provider=...: the page's values the provider lookup found
  Plain,     // any other field: stored by its encoding
  Refused,   // no such setting, or a field that set does not change
};

struct Routed {
  Route route = Route::Refused;
  const FieldInfo* field = nullptr;  // the field the name names, where it names one
  const char* refusal = nullptr;     // Refused: why
};

// The route of a setting's name (any case), resolved once.
Routed RouteOf(std::string_view name) {
  // A reserved span is found too, to be refused with the reason.
  const FieldInfo* f = FieldNamed(name);
  if (f == nullptr) {
    if (SameNameIgnoringCase(name, kCarrierSetting)) return {Route::Carrier};
    if (SameNameIgnoringCase(name, kProviderSetting)) return {Route::Provider};
    return {Route::Refused, nullptr, "no such setting (see camtune-cli show)"};
  }
  MmsChoices probe;
  if (probe.ListAt(f->offset) != nullptr) return {Route::PageList, f};
  if (probe.TextAt(f->offset) != nullptr) return {Route::PageText, f};
  if (const ValueCodec& codec = CodecOf(*f); codec.parse == nullptr) return {Route::Refused, f, codec.unset};
  return {Route::Plain, f};
}

// Stores the page's choices as the dialog's OK would; each value that would
// not last is refused by its field's name.
void StorePage(const MmsChoices& page, CameraConfig& config, Refusals& refusals) {
  if (page.Empty()) return;
  for (const MmsRefusal& r : StoreMmsChoices(page, config)) refusals.push_back({std::string(r.field), r.reason});
}

// The fields the settings gave.
using Named = std::set<const FieldInfo*>;

// The page's values a provider gives (Provider=, once looked up): each becomes
// the page's choice, as though its field had been given by name.
void ChooseProviderValues(MmsChoices& page, const MmsChoices& provider, Named& named) {
  MmsChoices given = provider;
  for (const FieldInfo& f : kLayout) {
    if (std::optional<int>* list = given.ListAt(f.offset); list != nullptr && *list) {
      *page.ListAt(f.offset) = *list;
      named.insert(&f);
    } else if (std::optional<std::u16string>* text = given.TextAt(f.offset); text != nullptr && *text) {
      *page.TextAt(f.offset) = *text;
      named.insert(&f);
    }
  }
}

// The dialogs' judgement of each feature that `named` touches: while it is
// switched on, or (valuesGiven) when one of its values was given.
void AddFeatureRefusals(const CameraConfig& config, const Named& named, bool valuesGiven, Refusals& refusals) {
  for (const FeatureRule& rule : FeatureRules()) {
    const bool value = std::any_of(named.begin(), named.end(), [&](const FieldInfo* f) { return rule.Edits(*f); });
    const bool flag = named.count(&InfoOf(rule.off)) > 0;
    if (!value && !flag) continue;
    if (config.Get(rule.off) != 0 && !(value && valuesGiven)) continue;
    if (const auto refusal = rule.judgeStored(config)) refusals.push_back({rule.FieldNames(), refusal->text});
  }
}

// A switch the settings turn Off clears the value it leaves behind, as the main
// window's save does, unless the same settings give that value: what the user
// typed is stored.
void ClearSwitchedOffValues(CameraConfig& config, const Named& named) {
  for (const FieldInfo* f : named) {
    if (f->encoding != Encoding::OffFlag) continue;
    const U32Field flag{f->offset};
    const FieldInfo* cleared = FieldClearedWhenOff(flag);
    if (cleared != nullptr && config.Get(flag) != 0 && named.count(cleared) == 0)
      StoreOnOff(config, flag, /*on=*/false);
  }
}

CliResult<CameraConfig> Finish(const CameraConfig& result, Refusals refusals) {
  if (refusals.empty()) return result;
  return refusals;
}

// One stored value of show --json's output, stored as it stands.
Problem ApplyJsonValue(CameraConfig& config, const FieldInfo& f, const nlohmann::json& value) {
  if (value.is_null()) return f.secret ? "hidden (the JSON was made without --reveal)" : "null is not a value";
  return CodecOf(f).fromJson(config, f, value);
}

}  // namespace

std::optional<Setting> SplitSetting(std::string_view argument) {
  const std::size_t eq = argument.find('=');
  if (eq == std::string_view::npos || eq == 0) return std::nullopt;
  return Setting{std::string(argument.substr(0, eq)), std::string(argument.substr(eq + 1))};
}

std::optional<std::string_view> SettingNamed(std::string_view name) {
  const Routed to = RouteOf(name);
  if (to.route == Route::Carrier) return kCarrierSetting;
  if (to.field == nullptr || to.field->kind == FieldKind::Reserved) return std::nullopt;
  return to.field->name;
}

std::vector<std::string_view> SettingNames() {
  std::vector<std::string_view> names{kCarrierSetting};
  for (const FieldInfo& f : kLayout)
    if (f.kind != FieldKind::Reserved && RouteOf(f.name).route != Route::Refused) names.push_back(f.name);
  return names;
}

CliResult<CameraConfig> ApplySettings(const CameraConfig& config, std::span<const Setting> settings) {
  CameraConfig result = config;
  Refusals refusals;
  Named named;
  MmsChoices page;
  for (const Setting& s : settings) {
    const Routed to = RouteOf(s.name);
    Problem refusal;
    switch (to.route) {
      case Route::PageList: refusal = ChooseListOnPage(page, *to.field, s.value); break;
      case Route::PageText: refusal = ChooseTextOnPage(page, *to.field, s.value); break;
      case Route::Carrier: refusal = ChooseCarrier(page, s.value); break;
      case Route::Provider:
        if (s.page)
          ChooseProviderValues(page, *s.page, named);
        else  // no provider was looked up for it (a table's column)
          refusal = "no such setting (see camtune-cli show)";
        break;
      case Route::Plain: refusal = CodecOf(*to.field).parse(result, *to.field, s.value); break;
      case Route::Refused: refusal = to.refusal; break;
    }
    if (refusal)
      refusals.push_back({to.field                     ? std::string(to.field->name)
                          : to.route == Route::Carrier ? std::string(kCarrierSetting)
                                                       : PrintableName(s.name),
                          *refusal});
    else if (to.field)
      named.insert(to.field);
  }
  if (refusals.empty()) StorePage(page, result, refusals);
  if (refusals.empty()) ClearSwitchedOffValues(result, named);
  if (refusals.empty()) AddFeatureRefusals(result, named, /*valuesGiven=*/true, refusals);
  return Finish(result, std::move(refusals));
}

CliResult<CameraConfig> ApplyJsonSettings(const CameraConfig& config, const nlohmann::json& settings) {
  if (!settings.is_object()) return Refusal{"", "the settings must be one JSON object keyed by field name"};
  CameraConfig result = config;
  Refusals refusals;
  Named named;
  // Names are taken in any case, so two keys can name one field; which of
  // them counts would be a matter of their order.
  std::map<const FieldInfo*, std::string> keyOf;
  for (const auto& [key, value] : settings.items()) {
    const FieldInfo* f = FieldNamed(key);
    Problem refusal;
    if (!f)
      refusal = "no such setting (see camtune-cli show --json)";
    else if (const auto [earlier, first] = keyOf.emplace(f, key); !first)
      refusal = "named twice, as \"" + earlier->second + "\" and \"" + key + "\"";
    else if (value != FieldJson(*f, config))
      refusal = ApplyJsonValue(result, *f, value);
    // else the value reads as the file holds it: its bytes stay, whatever
    // other bytes would read the same (the factory's spaces, a zero inside a text).
    if (refusal)
      refusals.push_back({f ? std::string(f->name) : PrintableName(key), *refusal});
    else
      named.insert(f);
  }
  if (!refusals.empty()) return refusals;
  refusals = FormatProblems(result, [&](const FieldInfo& f) { return named.count(&f) > 0; });
  if (refusals.empty()) AddFeatureRefusals(result, named, /*valuesGiven=*/false, refusals);
  return Finish(result, std::move(refusals));
}

}  // namespace camtune::cli
