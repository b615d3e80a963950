#include "cli/ValueParsing.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <variant>

#include "catalogue/CarrierCatalogue.h"
#include "cli/CatalogueNames.h"
#include "cli/CheckCommand.h"
#include "cli/FieldText.h"
#include "cli/ShowCommand.h"
#include "cli/TextEncoding.h"
#include "config/ValueEncodings.h"
#include "config/rules/ByteField.h"
#include "config/rules/CodeRules.h"
#include "config/rules/FeatureRules.h"
#include "config/rules/MmsChoices.h"
#include "config/rules/MmsRules.h"
#include "config/rules/NumberField.h"
#include "config/rules/OnOffRules.h"
#include "config/rules/RuleMessages.h"

namespace camtune::cli {
namespace {

using Problem = std::optional<std::string>;  // why one value is refused, without the field's name

std::string Lower(std::string_view text) {
  std::string out;
  for (const char c : text) out.push_back(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
  return out;
}

// Lower case, white space runs as one space, none at either end: "8m 3264x2448"
// finds "8M  3264x2448".
std::string Loose(std::string_view text) {
  std::string out;
  for (const char c : Lower(text)) {
    if (c == ' ' || c == '\t') {
      if (!out.empty() && out.back() != ' ') out.push_back(' ');
    } else {
      out.push_back(c);
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Entries(const OptionList& options) {
  std::string out;
  for (std::size_t i = 0; i < options.size(); ++i)
    out += (i ? ", \"" : "\"") + std::string(options[i]) + "\" (" + std::to_string(i) + ")";
  return out;
}

// A list field: an entry's text (case and runs of blanks do not matter) or its position.
std::variant<std::uint32_t, std::string> ParseListEntry(const OptionList& options, std::string_view text) {
  if (AllDigits(text) && text.size() <= 3) {
    const auto index = std::uint32_t(std::stoul(std::string(text)));
    if (index < options.size()) return index;
  }
  for (std::size_t i = 0; i < options.size(); ++i)
    if (options[i] == text) return std::uint32_t(i);
  for (std::size_t i = 0; i < options.size(); ++i)
    if (Loose(options[i]) == Loose(text)) return std::uint32_t(i);
  return "\"" + std::string(text) + "\" is not an entry of the list: " + Entries(options);
}

// The number before an optional unit word: "5 min" -> {"5", "min"}.
std::pair<std::string, std::string> SplitUnit(std::string_view text) {
  std::string number(text);
  while (!number.empty() && number.back() == ' ') number.pop_back();
  std::size_t end = number.size();
  while (end > 0 && std::isalpha(static_cast<unsigned char>(number[end - 1]))) --end;
  const std::string unit = Lower(std::string_view(number).substr(end));
  number.resize(end);
  // No number before the word: it is the number field's text ("x"), refused as such.
  if (number.find_first_not_of(' ') == std::string::npos) return {std::string(text), ""};
  return {number, unit};
}

std::variant<std::uint32_t, std::string> ParseNumber(const std::string& text) {
  const auto parsed = ParseNumberField(std::u16string(text.begin(), text.end()));
  if (!parsed) return std::string(msg::kNeedUnsignedNumber);
  return *parsed;
}

// "H:MM" or "H:MM:SS": each part is one of the dialog's byte fields.
std::variant<std::vector<std::uint8_t>, std::string> ParseTimeParts(std::string_view text, std::size_t parts,
                                                                    const char* shape) {
  std::vector<std::uint8_t> values;
  std::size_t start = 0;
  while (true) {
    const std::size_t colon = text.find(':', start);
    const std::string_view part = text.substr(start, colon == std::string_view::npos ? colon : colon - start);
    const auto value = ParseByteField(std::u16string(part.begin(), part.end()));
    if (!value) return std::string(msg::kNeedByte);
    values.push_back(*value);
    if (colon == std::string_view::npos) break;
    start = colon + 1;
  }
  if (values.size() != parts) return Format("give the time as %s", shape);
  return values;
}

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

// A text as typed into its edit field: one byte per character, within the
// field's limit.
std::variant<std::u16string, std::string> TypedText(const FieldInfo& f, std::string_view value) {
  const auto text = DecodeUtf8(value);
  if (!text) return std::string("not valid UTF-8");
  for (std::size_t i = 0; i < text->size(); ++i)
    if (const char32_t c = CodePointAt(*text, i); c > 0xFF)
      return Format("U+%04X does not fit the field's one byte per character", unsigned(c));
  if (text->size() > f.width) return msg::OverLength(f.width);
  return *text;
}

// Whether a text's own check runs as it is stored: a value set gives is
// checked as its dialog checks it on OK; a file's stored state (show --json)
// is judged with its feature, while that is switched on.
enum class TextCheck { Now, WithFeature };

// A text outside the MMS / 4G page: the edit field's length limit, then the
// rule of the dialog that edits it (the organization name's check).
Problem StoreText(CameraConfig& config, const FieldInfo& f, const std::u16string& text, TextCheck check) {
  if (text.size() > f.width) return msg::OverLength(f.width);
  const TextField handle{f.offset, f.width};
  if (const FeatureRule* feature = FeatureEditing(f);
      check == TextCheck::Now && feature != nullptr && feature->judgeText != nullptr) {
    const auto checked = feature->judgeText(text);
    if (!checked) return checked.error().text;
    config.SetText(handle, *checked);
  } else {
    config.SetText(handle, text);
  }
  return std::nullopt;
}

// A text as set takes it: UTF-8, one byte per character.
Problem StoreTypedText(CameraConfig& config, const FieldInfo& f, std::string_view value) {
  const auto typed = TypedText(f, value);
  if (const auto* refusal = std::get_if<std::string>(&typed)) return *refusal;
  return StoreText(config, f, std::get<std::u16string>(typed), TextCheck::Now);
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
  switch (f->encoding) {
    case Encoding::Reserved: return {Route::Refused, f, "a reserved span; it keeps what the file holds"};
    case Encoding::Fixed: return {Route::Refused, f, "set by the factory defaults; it cannot be changed"};
    case Encoding::CountryIndex:
    case Encoding::CarrierIndex: return {Route::Refused, f, "chosen with Carrier=COUNTRY/CARRIER"};
    case Encoding::MailPresetIndex: return {Route::Refused, f, "chosen on the MMS / 4G page"};
    default: return {Route::Plain, f};
  }
}

// Stores the page's choices as the dialog's OK would; each value that would
// not last is refused by its field's name.
void StorePage(const MmsChoices& page, CameraConfig& config, Refusals& refusals) {
  if (page.Empty()) return;
  for (const MmsRefusal& r : StoreMmsChoices(page, config)) refusals.push_back({std::string(r.field), r.reason});
}

// A value of a field outside the MMS / 4G page (a plain route), stored by its encoding.
Problem ApplyOne(CameraConfig& config, const FieldInfo& f, const std::string& value) {
  const U32Field u32{f.offset};
  switch (f.encoding) {
    case Encoding::Reserved:
    case Encoding::Fixed:
    case Encoding::CountryIndex:
    case Encoding::CarrierIndex:
    case Encoding::MailPresetIndex: break;  // refused by their route
    case Encoding::List: {
      const auto entry = ParseListEntry(f.options, value);
      if (const auto* refusal = std::get_if<std::string>(&entry)) return *refusal;
      const std::uint32_t index = std::get<std::uint32_t>(entry);
      if (f.kind == FieldKind::U8)
        config.Set(U8Field{f.offset}, std::uint8_t(index));
      else
        config.Set(u32, index);
      return std::nullopt;
    }
    case Encoding::OffFlag: {
      const std::string v = Lower(value);
      if (v != "on" && v != "off" && v != "0" && v != "1") return "give On or Off";
      config.Set(u32, v == "on" || v == "0" ? 0u : 1u);
      return std::nullopt;
    }
    case Encoding::Seconds:
    case Encoding::Interval: {
      const auto [number, unit] = SplitUnit(value);
      const bool minutes = unit == "min" || unit == "mins" || unit == "minutes";
      if (!unit.empty() && unit != "sec" && unit != "s" && !(minutes && f.encoding == Encoding::Interval))
        return f.encoding == Encoding::Interval ? "give the unit as sec or min" : "give a number of seconds";
      const auto n = ParseNumber(number);
      if (const auto* refusal = std::get_if<std::string>(&n)) return *refusal;
      const std::uint32_t seconds = std::get<std::uint32_t>(n);
      config.Set(u32,
                 f.encoding == Encoding::Seconds
                     ? seconds
                     : EncodeCaptureInterval(seconds, int(minutes ? IntervalUnit::Minutes : IntervalUnit::Seconds)));
      return std::nullopt;
    }
    case Encoding::TimeHM: {
      const auto parts = ParseTimeParts(value, 2, "H:MM");
      if (const auto* refusal = std::get_if<std::string>(&parts)) return *refusal;
      const auto& t = std::get<std::vector<std::uint8_t>>(parts);
      config.Set(u32, PackHourMinute({t[0], t[1]}));
      return std::nullopt;
    }
    case Encoding::TimeHMS: {
      const auto parts = ParseTimeParts(value, 3, "H:MM:SS");
      if (const auto* refusal = std::get_if<std::string>(&parts)) return *refusal;
      const auto& t = std::get<std::vector<std::uint8_t>>(parts);
      config.Set(u32, PackHourMinuteSecond({t[0], t[1], t[2]}));
      return std::nullopt;
    }
    case Encoding::Digits: {
      const auto text = DecodeUtf8(value);
      if (!text) return "not valid UTF-8";
      const auto code = ParseDigitCode(*text, *FeatureEditing(f)->digitKind);
      if (!code) return code.error().text;
      config.Set(DigitField{f.offset}, *code);
      return std::nullopt;
    }
    case Encoding::Text: return StoreTypedText(config, f, value);
  }
  return "cannot be set";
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

// A text of show --json's output.
std::variant<std::u16string, std::string> JsonText(const FieldInfo& f, const nlohmann::json& value) {
  if (!value.is_string()) return std::string("expected a text");
  const auto text = DecodeUtf8(value.get_ref<const std::string&>());
  if (!text) return std::string("not valid UTF-8");
  // show prints a stored byte of 0x80..0xFF as the code unit of its signed value.
  for (std::size_t i = 0; i < text->size(); ++i)
    if (const char32_t c = CodePointAt(*text, i); c > 0xFF && (c < 0xFF80 || c > 0xFFFF))
      return Format("U+%04X is no byte the field can hold", unsigned(c));
  if (text->size() > f.width) return msg::OverLength(f.width);
  return *text;
}

// A reserved span in show --json's output: its bytes in hex, two digits each.
Problem StoreReservedSpan(CameraConfig& config, const FieldInfo& f, const nlohmann::json& value) {
  const auto expected = [&] { return Format("expected %zu hex digits, two for each byte of the span", 2 * f.width); };
  if (!value.is_string()) return expected();
  const std::string& hex = value.get_ref<const std::string&>();
  if (hex.size() != 2 * f.width) return expected();
  const auto digit = [](char c) {
    return c >= '0' && c <= '9'   ? c - '0'
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                  : -1;
  };
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = digit(hex[i]);
    const int low = digit(hex[i + 1]);
    if (high < 0 || low < 0) return expected();
    bytes.push_back(std::uint8_t(high * 16 + low));
  }
  std::copy(bytes.begin(), bytes.end(), config.Bytes(f).begin());
  return std::nullopt;
}

// One stored value of show --json's output, stored as it stands: a text
// zero-filled to its field's width, a number in its field's bytes.
Problem ApplyJsonValue(CameraConfig& config, const FieldInfo& f, const nlohmann::json& value) {
  if (value.is_null()) return f.secret ? "hidden (the JSON was made without --reveal)" : "null is not a value";
  if (f.kind == FieldKind::Reserved) return StoreReservedSpan(config, f, value);
  if (f.kind == FieldKind::Text) {
    const auto text = JsonText(f, value);
    if (const auto* refusal = std::get_if<std::string>(&text)) return *refusal;
    return StoreText(config, f, std::get<std::u16string>(text), TextCheck::WithFeature);
  }
  if (f.kind == FieldKind::Digits) {
    if (!value.is_array() || value.size() != 4) return "expected four digits, such as [0, 0, 4, 2]";
    DigitCode code{};
    for (std::size_t i = 0; i < 4; ++i) {
      if (!value[i].is_number_unsigned() || value[i].get<std::uint64_t>() > 9)
        return "expected four digits, such as [0, 0, 4, 2]";
      code[i] = std::uint8_t(value[i].get<std::uint64_t>());
    }
    config.Set(DigitField{f.offset}, code);
    return std::nullopt;
  }
  if (!value.is_number_unsigned()) return "expected a number";
  const auto n = value.get<std::uint64_t>();
  // A list's own word, before the width of its bytes: 256 is no entry of a three-entry list either.
  if (f.encoding == Encoding::List && n >= f.options.size()) return NotAnEntryOfItsList(f, n);
  if (f.kind == FieldKind::U8) {
    if (n > 0xFF) return "expected a number 0..255";
    config.Set(U8Field{f.offset}, std::uint8_t(n));
  } else {
    if (n > 0xFFFFFFFFu) return "expected a number 0..4294967295";
    config.Set(U32Field{f.offset}, std::uint32_t(n));
  }
  return std::nullopt;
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
      case Route::Plain: refusal = ApplyOne(result, *to.field, s.value); break;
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
