#include "cli/ValueCodecs.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>

#include "cli/FieldText.h"
#include "cli/TextEncoding.h"
#include "config/ValueEncodings.h"
#include "config/rules/ByteField.h"
#include "config/rules/CodeRules.h"
#include "config/rules/FeatureRules.h"
#include "config/rules/NumberField.h"
#include "config/rules/RuleMessages.h"

namespace camtune::cli {
namespace {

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

// Numbers: a stored number in words and in show --json, and one of show
// --json restored within its field's bytes.
std::string NumberWords(const FieldInfo& f, const CameraConfig& config) { return Format("%u", config.Number(f)); }

nlohmann::json NumberJson(const FieldInfo& f, const CameraConfig& config) { return config.Number(f); }

Problem StoreJsonNumber(CameraConfig& config, const FieldInfo& f, const nlohmann::json& value) {
  if (!value.is_number_unsigned()) return "expected a number";
  const auto n = value.get<std::uint64_t>();
  if (f.kind == FieldKind::U8) {
    if (n > 0xFF) return "expected a number 0..255";
    config.Set(U8Field{f.offset}, std::uint8_t(n));
  } else {
    if (n > 0xFFFFFFFFu) return "expected a number 0..4294967295";
    config.Set(U32Field{f.offset}, std::uint32_t(n));
  }
  return std::nullopt;
}

void NoProblem(const FieldInfo&, const CameraConfig&, std::vector<std::string>&) {}

// A number field of either width.
void StoreNumber(CameraConfig& config, const FieldInfo& f, std::uint32_t v) {
  if (f.kind == FieldKind::U8)
    config.Set(U8Field{f.offset}, std::uint8_t(v));
  else
    config.Set(U32Field{f.offset}, v);
}

// A list: the position of an entry of the field's options.
std::string ListWords(const FieldInfo& f, const CameraConfig& config) {
  const std::uint32_t v = config.Number(f);
  if (v < f.options.size()) return std::string(f.options[v]) + Format(" (%u)", v);
  return Format("%u (not an entry of the list)", v);
}

Problem ParseList(CameraConfig& config, const FieldInfo& f, const std::string& value) {
  const auto entry = ParseListEntry(f.options, value);
  if (const auto* refusal = std::get_if<std::string>(&entry)) return *refusal;
  StoreNumber(config, f, std::get<std::uint32_t>(entry));
  return std::nullopt;
}

void CheckList(const FieldInfo& f, const CameraConfig& config, std::vector<std::string>& problems) {
  if (const std::uint32_t v = config.Number(f); v >= f.options.size()) problems.push_back(NotAnEntryOfItsList(f, v));
}

Problem StoreJsonList(CameraConfig& config, const FieldInfo& f, const nlohmann::json& value) {
  // A list's own word, before the width of its bytes: 256 is no entry of a three-entry list either.
  if (value.is_number_unsigned())
    if (const auto n = value.get<std::uint64_t>(); n >= f.options.size()) return NotAnEntryOfItsList(f, n);
  return StoreJsonNumber(config, f, value);
}

// An Off flag: 0 On, anything else Off (1 written).
std::string OffFlagWords(const FieldInfo& f, const CameraConfig& config) {
  const std::uint32_t v = config.Number(f);
  return v == 0 ? "On (0)" : Format("Off (%u)", v);
}

Problem ParseOffFlag(CameraConfig& config, const FieldInfo& f, const std::string& value) {
  const std::string v = Lower(value);
  if (v != "on" && v != "off" && v != "0" && v != "1") return "give On or Off";
  config.Set(U32Field{f.offset}, v == "on" || v == "0" ? 0u : 1u);
  return std::nullopt;
}

void CheckOffFlag(const FieldInfo& f, const CameraConfig& config, std::vector<std::string>& problems) {
  if (const std::uint32_t v = config.Number(f); v > 1)
    problems.push_back(Format("%u is neither 0 (On) nor 1 (Off)", v));
}

// Seconds, and the capture interval's seconds or minutes.
std::string SecondsWords(const FieldInfo& f, const CameraConfig& config) { return Format("%u sec", config.Number(f)); }

std::string IntervalWords(const FieldInfo& f, const CameraConfig& config) {
  const IntervalDisplay d = DecodeCaptureInterval(config.Number(f));
  return Format(d.unit == IntervalUnit::Minutes ? "%u min" : "%u sec", d.number);
}

Problem ParseDuration(CameraConfig& config, const FieldInfo& f, const std::string& value) {
  const auto [number, unit] = SplitUnit(value);
  const bool minutes = unit == "min" || unit == "mins" || unit == "minutes";
  if (!unit.empty() && unit != "sec" && unit != "s" && !(minutes && f.encoding == Encoding::Interval))
    return f.encoding == Encoding::Interval ? "give the unit as sec or min" : "give a number of seconds";
  const auto n = ParseNumber(number);
  if (const auto* refusal = std::get_if<std::string>(&n)) return *refusal;
  const std::uint32_t seconds = std::get<std::uint32_t>(n);
  config.Set(U32Field{f.offset},
             f.encoding == Encoding::Seconds
                 ? seconds
                 : EncodeCaptureInterval(seconds, int(minutes ? IntervalUnit::Minutes : IntervalUnit::Seconds)));
  return std::nullopt;
}

// Times of day: H:MM and H:MM:SS.
std::string TimeHMWords(const FieldInfo& f, const CameraConfig& config) {
  const HourMinute t = UnpackHourMinute(config.Number(f));
  return Format("%u:%02u", t.hours, t.minutes);
}

Problem ParseTimeHM(CameraConfig& config, const FieldInfo& f, const std::string& value) {
  const auto parts = ParseTimeParts(value, 2, "H:MM");
  if (const auto* refusal = std::get_if<std::string>(&parts)) return *refusal;
  const auto& t = std::get<std::vector<std::uint8_t>>(parts);
  config.Set(U32Field{f.offset}, PackHourMinute({t[0], t[1]}));
  return std::nullopt;
}

std::string TimeHMSWords(const FieldInfo& f, const CameraConfig& config) {
  const HourMinuteSecond t = UnpackHourMinuteSecond(config.Number(f));
  return Format("%u:%02u:%02u", t.hours, t.minutes, t.seconds);
}

Problem ParseTimeHMS(CameraConfig& config, const FieldInfo& f, const std::string& value) {
  const auto parts = ParseTimeParts(value, 3, "H:MM:SS");
  if (const auto* refusal = std::get_if<std::string>(&parts)) return *refusal;
  const auto& t = std::get<std::vector<std::uint8_t>>(parts);
  config.Set(U32Field{f.offset}, PackHourMinuteSecond({t[0], t[1], t[2]}));
  return std::nullopt;
}

// Four digits 0..9, thousands first.
std::string DigitsWords(const FieldInfo& f, const CameraConfig& config) {
  const DigitCode d = config.Get(DigitField{f.offset});
  if (std::all_of(d.begin(), d.end(), [](std::uint8_t b) { return b <= 9; }))
    return Format("%u%u%u%u", d[0], d[1], d[2], d[3]);
  return Format("bytes %u %u %u %u (not four digits)", d[0], d[1], d[2], d[3]);
}

Problem ParseDigits(CameraConfig& config, const FieldInfo& f, const std::string& value) {
  const auto text = DecodeUtf8(value);
  if (!text) return "not valid UTF-8";
  const auto code = ParseDigitCode(*text, *FeatureEditing(f)->digitKind);
  if (!code) return code.error().text;
  config.Set(DigitField{f.offset}, *code);
  return std::nullopt;
}

void CheckDigits(const FieldInfo& f, const CameraConfig& config, std::vector<std::string>& problems) {
  const DigitCode d = config.Get(DigitField{f.offset});
  // A secret's bytes are its value: only where the fault is.
  for (std::size_t i = 0; i < d.size(); ++i)
    if (d[i] > 9)
      problems.push_back(f.secret ? Format("byte %zu is not a digit 0..9", i)
                                  : Format("byte %zu holds %u, not a digit 0..9", i, d[i]));
}

nlohmann::json DigitsJson(const FieldInfo& f, const CameraConfig& config) {
  const DigitCode d = config.Get(DigitField{f.offset});
  return {d[0], d[1], d[2], d[3]};
}

Problem StoreJsonDigits(CameraConfig& config, const FieldInfo& f, const nlohmann::json& value) {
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

// A text: one byte per character, zero-filled to the field's width.
std::string TextWords(const FieldInfo& f, const CameraConfig& config) {
  return QuoteText(ReadTextField(config.Bytes(f)));
}

// A text as set takes it: UTF-8, one byte per character.
Problem ParseText(CameraConfig& config, const FieldInfo& f, const std::string& value) {
  const auto typed = TypedText(f, value);
  if (const auto* refusal = std::get_if<std::string>(&typed)) return *refusal;
  return StoreText(config, f, std::get<std::u16string>(typed), TextCheck::Now);
}

// Every code unit ReadTextField gives stands alone (one byte makes no
// surrogate), so the text always has a UTF-8 form.
nlohmann::json TextJson(const FieldInfo& f, const CameraConfig& config) {
  return EncodeUtf8(ReadTextField(config.Bytes(f))).value_or(std::string());
}

Problem StoreJsonText(CameraConfig& config, const FieldInfo& f, const nlohmann::json& value) {
  const auto text = JsonText(f, value);
  if (const auto* refusal = std::get_if<std::string>(&text)) return *refusal;
  return StoreText(config, f, std::get<std::u16string>(text), TextCheck::WithFeature);
}

// A position in the carrier catalogue or the mail-provider presets.
std::string CatalogueWords(const FieldInfo& f, const CameraConfig& config) {
  const std::uint32_t v = config.Number(f);
  const auto name = CatalogueEntry(f, config, v);
  return name ? Format("%u (", v) + *name + ")" : Format("%u (no such entry)", v);
}

void CheckCatalogue(const FieldInfo& f, const CameraConfig& config, std::vector<std::string>& problems) {
  const std::uint32_t v = config.Number(f);
  if (CatalogueEntry(f, config, v)) return;
  const char* what = f.encoding == Encoding::CountryIndex   ? "%u is not a country of the carrier catalogue"
                     : f.encoding == Encoding::CarrierIndex ? "%u is not a carrier of the chosen country"
                                                            : "%u is not a mail-provider preset";
  problems.push_back(Format(what, v));
}

// A reserved span: its bytes, in show --json two lower-case hex digits each.
nlohmann::json ReservedJson(const FieldInfo& f, const CameraConfig& config) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (const std::uint8_t b : config.Bytes(f)) {
    hex.push_back(kHex[b >> 4]);
    hex.push_back(kHex[b & 0xF]);
  }
  return hex;
}

struct CodecRow {
  Encoding encoding;
  ValueCodec codec;
};

// One row per encoding, in the order of the encodings.
constexpr CodecRow kCodecs[] = {
    {Encoding::Reserved,
     {NumberWords, nullptr, "a reserved span; it keeps what the file holds", NoProblem, ReservedJson,
      StoreReservedSpan}},
    {Encoding::List, {ListWords, ParseList, nullptr, CheckList, NumberJson, StoreJsonList}},
    {Encoding::OffFlag, {OffFlagWords, ParseOffFlag, nullptr, CheckOffFlag, NumberJson, StoreJsonNumber}},
    {Encoding::Seconds, {SecondsWords, ParseDuration, nullptr, NoProblem, NumberJson, StoreJsonNumber}},
    {Encoding::Interval, {IntervalWords, ParseDuration, nullptr, NoProblem, NumberJson, StoreJsonNumber}},
    {Encoding::TimeHM, {TimeHMWords, ParseTimeHM, nullptr, NoProblem, NumberJson, StoreJsonNumber}},
    {Encoding::TimeHMS, {TimeHMSWords, ParseTimeHMS, nullptr, NoProblem, NumberJson, StoreJsonNumber}},
    {Encoding::Fixed,
     {NumberWords, nullptr, "set by the factory defaults; it cannot be changed", NoProblem, NumberJson,
      StoreJsonNumber}},
    {Encoding::Digits, {DigitsWords, ParseDigits, nullptr, CheckDigits, DigitsJson, StoreJsonDigits}},
    {Encoding::Text, {TextWords, ParseText, nullptr, NoProblem, TextJson, StoreJsonText}},
    {Encoding::CountryIndex,
     {CatalogueWords, nullptr, "chosen with Carrier=COUNTRY/CARRIER", CheckCatalogue, NumberJson, StoreJsonNumber}},
    {Encoding::CarrierIndex,
     {CatalogueWords, nullptr, "chosen with Carrier=COUNTRY/CARRIER", CheckCatalogue, NumberJson, StoreJsonNumber}},
    {Encoding::MailPresetIndex,
     {CatalogueWords, nullptr, "chosen on the MMS / 4G page", CheckCatalogue, NumberJson, StoreJsonNumber}},
};

constexpr bool InEncodingOrder() {
  for (std::size_t i = 0; i < std::size(kCodecs); ++i)
    if (kCodecs[i].encoding != Encoding(i)) return false;
  return std::size(kCodecs) == std::size_t(Encoding::MailPresetIndex) + 1;
}
static_assert(InEncodingOrder(), "one codec row per encoding, in the encodings' order");

}  // namespace

const ValueCodec& CodecOf(const FieldInfo& f) { return kCodecs[std::size_t(f.encoding)].codec; }

std::string NotAnEntryOfItsList(const FieldInfo& f, std::uint64_t value) {
  return Format("%llu is not an entry of its list (0..%zu)", static_cast<unsigned long long>(value),
                f.options.size() - 1);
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

}  // namespace camtune::cli
