/*
 * Turns a CameraConfig into text, JSON and problem reports by walking the layout table kLayout and
 * choosing a form from each field's kind, then its encoding. Text and JSON follow the same walk
 * but differ in form: text names list and catalogue entries, while JSON keeps the stored numbers.
 * Checking has two stages: format limits field by field, then the rules in kFeatureRules for
 * features whose Off flag is 0. The configuration is only read, and no state is kept between
 * calls.
 */
#include "cli/ConfigReport.h"

#include <algorithm>
#include <cstdio>

#include "catalogue/CarrierCatalogue.h"
#include "cli/CatalogueNames.h"
#include "cli/TextEncoding.h"
#include "config/ValueEncodings.h"
#include "config/rules/CodeRules.h"
#include "config/rules/MmsRules.h"
#include "config/rules/TimeRules.h"

namespace camtune::cli {
namespace {

// At most 127 characters survive, as snprintf cuts the rest, so text of open length such as an
// entry's name is appended by the callers instead of being passed through here.
std::string Format(const char* fmt, auto... args) {
  char buf[128];
  std::snprintf(buf, sizeof buf, fmt, args...);
  return buf;
}

// Every code unit ReadTextField gives stands alone (one byte makes no
// surrogate), so the text always has a UTF-8 form.
std::string Utf8(const std::u16string& text) { return EncodeUtf8(text).value_or(std::string()); }

// A text field's bytes up to its last non-zero one, each widened as
// ReadTextField widens it, zero bytes inside kept: storing this text with
// WriteTextField (which zero-fills) gives the same bytes back, trailing spaces
// of the factory defaults included.
std::u16string StoredText(std::span<const std::uint8_t> bytes) {
  // Bytes 41 00 42 00 00 leave end at 3, so the text has three units and its middle one is zero.
  std::size_t end = bytes.size();
  while (end > 0 && bytes[end - 1] == 0) --end;
  std::u16string text;
  // The step through int8_t extends the sign: byte 0x80 becomes 0xFF80, while 0x41 stays 0x0041.
  for (std::size_t i = 0; i < end; ++i)
    text.push_back(static_cast<char16_t>(
        static_cast<std::uint16_t>(static_cast<std::int16_t>(static_cast<std::int8_t>(bytes[i])))));
  return text;
}

// A position past the list is printed rather than refused, so show still works on a bad record:
// with four options, 3 prints the last one's name and 4 prints "4 (not an entry of the list)".
std::string ListValue(const FieldInfo& f, std::uint32_t v) {
  if (v < f.options.size()) return std::string(f.options[v]) + Format(" (%u)", v);
  return Format("%u (not an entry of the list)", v);
}

// The catalogue entry a stored position names, if there is one.
std::optional<std::string> CatalogueEntry(const FieldInfo& f, const CameraConfig& config, std::uint32_t v) {
  if (f.encoding == Encoding::CountryIndex) return CountryName(v);
  // A carrier position counts within a country, so the record's stored CountryIndex is needed to
  // name it.
  if (f.encoding == Encoding::CarrierIndex) return CarrierName(config.Get(field::CountryIndex), v);
  if (f.encoding == Encoding::MailPresetIndex) return MailPresetName(v);
  return std::nullopt;
}

// The number comes first here, the reverse of ListValue: position 5 prints as "5 (name)".
std::string CatalogueValue(const FieldInfo& f, const CameraConfig& config, std::uint32_t v) {
  const auto name = CatalogueEntry(f, config, v);
  return name ? Format("%u (", v) + *name + ")" : Format("%u (no such entry)", v);
}

std::string DigitsValue(const DigitCode& d) {
  // One byte above 9 switches the whole code to the spelled-out form, because run together it
  // would mislead: bytes 1, 23, 4, 5 would read 12345.
  if (std::all_of(d.begin(), d.end(), [](std::uint8_t b) { return b <= 9; }))
    return Format("%u%u%u%u", d[0], d[1], d[2], d[3]);
  return Format("bytes %u %u %u %u (not four digits)", d[0], d[1], d[2], d[3]);
}

}  // namespace

// The secret test comes first so that no later branch can print a hidden value. Kind is settled
// before encoding, since Text and Digits fields have readers of their own and only the others
// reach Number.
std::string FieldValueText(const FieldInfo& f, const CameraConfig& config, const ShowOptions& options) {
  if (f.secret && !options.reveal) return "<hidden>";
  if (f.kind == FieldKind::Text) return QuoteText(ReadTextField(config.Bytes(f)));
  if (f.kind == FieldKind::Digits) return DigitsValue(config.Get(DigitField{f.offset}));
  const std::uint32_t v = config.Number(f);
  switch (f.encoding) {
    case Encoding::List: return ListValue(f, v);
    // The flag says that a feature is off, so 0 reads as On. Any other value prints as Off with
    // its number, so a stored 2 stays visible as "Off (2)".
    case Encoding::OffFlag: return v == 0 ? "On (0)" : Format("Off (%u)", v);
    case Encoding::Seconds: return Format("%u sec", v);
    case Encoding::Interval: {
      const IntervalDisplay d = DecodeCaptureInterval(v);
      return Format(d.unit == IntervalUnit::Minutes ? "%u min" : "%u sec", d.number);
    }
    // Minutes are padded and hours are not: 6 and 5 give 6:05. No range is checked here, so an
    // invalid stored time prints as it was unpacked.
    case Encoding::TimeHM: {
      const HourMinute t = UnpackHourMinute(v);
      return Format("%u:%02u", t.hours, t.minutes);
    }
    case Encoding::TimeHMS: {
      const HourMinuteSecond t = UnpackHourMinuteSecond(v);
      return Format("%u:%02u:%02u", t.hours, t.minutes, t.seconds);
    }
    case Encoding::CountryIndex:
    case Encoding::CarrierIndex:
    case Encoding::MailPresetIndex: return CatalogueValue(f, config, v);
    default: return Format("%u", v);
  }
}

std::string QuoteText(const std::u16string& text) {
  std::string out = "\"";
  for (char16_t c : text) {
    // ReadTextField extends the sign, so a stored 0xE9 arrives as 0xFFE9; the mask brings back the
    // byte, which prints as \xE9.
    const unsigned byte = c & 0xFF;  // what the record holds
    if (c == u'"' || c == u'\\') {
      // Without escaping the backslash itself, a stored backslash followed by xE9 would look the
      // same as the single byte 0xE9.
      out += '\\';
      out += char(c);
    } else if (c >= 0x20 && c < 0x7F) {
      out += char(c);
    } else {
      out += Format("\\x%02X", byte);
    }
  }
  return out + "\"";
}

std::vector<std::string> NonZeroReservedSpans(const CameraConfig& config) {
  std::vector<std::string> names;
  for (const FieldInfo& f : kLayout) {
    if (f.kind != FieldKind::Reserved) continue;
    const auto bytes = config.Bytes(f);
    // One non-zero byte is enough, and a span is named once however many it holds.
    if (std::any_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b != 0; })) names.emplace_back(f.name);
  }
  return names;
}

std::vector<std::string> ShowLines(const CameraConfig& config, const ShowOptions& options) {
  std::vector<std::string> lines;
  for (const FieldInfo& f : kLayout) {
    if (f.kind == FieldKind::Reserved) continue;
    std::string name(f.name);
    // Pads to 16 characters so that the values line up; the max keeps a longer name whole, which
    // resize(16) alone would cut.
    name.resize(std::max<std::size_t>(name.size(), 16), ' ');
    lines.push_back(name + " " + FieldValueText(f, config, options));
  }
  std::string reserved = "Reserved spans with non-zero bytes: ";
  const auto spans = NonZeroReservedSpans(config);
  if (spans.empty()) reserved += "none";
  for (std::size_t i = 0; i < spans.size(); ++i) reserved += (i ? ", " : "") + spans[i];
  lines.push_back(reserved);
  return lines;
}

nlohmann::ordered_json ShowJson(const CameraConfig& config, const ShowOptions& options) {
  // A default json value is null, so the object is made explicitly. Keys keep the order in which
  // they are added, here the layout's.
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const FieldInfo& f : kLayout) {
    if (f.kind == FieldKind::Reserved) continue;
    const std::string key(f.name);
    if (f.secret && !options.reveal) {
      // A hidden secret keeps its key with a null value, so a reader can tell it from a field that
      // is not there.
      out[key] = nullptr;
    } else if (f.kind == FieldKind::Text) {
      out[key] = Utf8(StoredText(config.Bytes(f)));
    } else if (f.kind == FieldKind::Digits) {
      const DigitCode d = config.Get(DigitField{f.offset});
      // Four separate numbers keep leading zeros and bytes above 9: code 0042 becomes [0,0,4,2].
      out[key] = {d[0], d[1], d[2], d[3]};
    } else {
      out[key] = config.Number(f);
    }
  }
  return out;
}

namespace {

// Drops the checked value and keeps only the outcome, so that rules with different result types
// fit the one signature of FeatureRule::refusal.
template <class T>
std::optional<RuleMessage> Refusal(const RuleResult<T>& result) {
  if (result) return std::nullopt;
  return result.message();
}

// Only 0 counts as on. With a flag of 2 the feature's rule is skipped, and the flag itself is
// reported by the format stage.
bool SwitchedOn(const CameraConfig& config, U32Field off) { return config.Get(off) == 0; }

// The timer dialog loads hours and minutes from bits 8..15 and 0..7.
std::optional<RuleMessage> TimerRefusal(const CameraConfig& config, U32Field start, U32Field stop) {
  return Refusal(CheckTimer(UnpackHourMinute(config.Get(start)), UnpackHourMinute(config.Get(stop))));
}

// The password and serial number dialogs show the code as text and read that
// text back on OK.
std::optional<RuleMessage> DigitCodeRefusal(const CameraConfig& config, DigitField code, DigitCodeKind kind) {
  return Refusal(ParseDigitCode(FormatDigitCode(config.Get(code)), kind));
}

// Timer 3 has no place in the timer dialog, which keeps an invalid one as it is;
// the camera would still run it, so it is reported like the others.
constexpr FeatureRule kFeatureRules[] = {
    {"Timer1Start, Timer1Stop", field::Timer1Off,
     [](const CameraConfig& c) { return TimerRefusal(c, field::Timer1Start, field::Timer1Stop); }},
    {"Timer2Start, Timer2Stop", field::Timer2Off,
     [](const CameraConfig& c) { return TimerRefusal(c, field::Timer2Start, field::Timer2Stop); }},
    {"Timer3Start, Timer3Stop", field::Timer3Off,
     [](const CameraConfig& c) { return TimerRefusal(c, field::Timer3Start, field::Timer3Stop); }},
    {"TimeLapseTime", field::TimeLapseOff,
     [](const CameraConfig& c) {
       return Refusal(CheckTimeLapse(UnpackHourMinuteSecond(c.Get(field::TimeLapseTime))));
     }},
    // The stored interval, not the 0:10 the dialog shows for a shorter one: the
    // camera runs what is stored.
    {"SmsCtrlInterval", field::SmsCtrlOff,
     [](const CameraConfig& c) { return Refusal(CheckSmsInterval(UnpackHourMinute(c.Get(field::SmsCtrlInterval)))); }},
    {"CameraPassword", field::PasswordOff,
     [](const CameraConfig& c) { return DigitCodeRefusal(c, field::CameraPassword, DigitCodeKind::Password); }},
    {"SerialNumber", field::SerialNoOff,
     [](const CameraConfig& c) { return DigitCodeRefusal(c, field::SerialNumber, DigitCodeKind::SerialNumber); }},
    {"OrgName", field::OrgNameOff, [](const CameraConfig& c) { return Refusal(CheckOrgName(c.Text(field::OrgName))); }},
};

// What the file format allows: list and catalogue positions, Off flags, digits.
void AddFormatProblems(const CameraConfig& config, const FieldFilter& only, std::vector<std::string>& problems) {
  auto add = [&](const FieldInfo& f, const std::string& what) {
    problems.push_back(std::string(f.name) + ": " + what);
  };
  for (const FieldInfo& f : kLayout) {
    if (f.kind == FieldKind::Reserved || f.kind == FieldKind::Text) continue;
    // An unset std::function tests false, so a null filter takes every field; calling it without
    // this test would throw.
    if (only && !only(f.name)) continue;
    if (f.kind == FieldKind::Digits) {
      const DigitCode d = config.Get(DigitField{f.offset});
      // Each bad byte gets its own line: bytes 1, 10, 3, 255 give two, for byte 1 and byte 3.
      for (std::size_t i = 0; i < d.size(); ++i)
        if (d[i] > 9) add(f, Format("byte %zu holds %u, not a digit 0..9", i, d[i]));
      continue;
    }
    const std::uint32_t v = config.Number(f);
    switch (f.encoding) {
      case Encoding::List:
        if (v >= f.options.size()) add(f, Format("%u is not an entry of its list (0..%zu)", v, f.options.size() - 1));
        break;
      case Encoding::OffFlag:
        if (v > 1) add(f, Format("%u is neither 0 (On) nor 1 (Off)", v));
        break;
      case Encoding::CountryIndex:
      case Encoding::CarrierIndex:
      case Encoding::MailPresetIndex:
        // The carrier is looked up under the stored country, so a change of country alone can turn
        // the same carrier position into a problem.
        if (!CatalogueEntry(f, config, v)) {
          // The chosen text becomes a printf format with v as its one argument, so each must keep
          // exactly one %u.
          const char* what = f.encoding == Encoding::CountryIndex   ? "%u is not a country of the carrier catalogue"
                             : f.encoding == Encoding::CarrierIndex ? "%u is not a carrier of the chosen country"
                                                                    : "%u is not a mail-provider preset";
          add(f, Format(what, v));
        }
        break;
      // Seconds, intervals and times pass with any number at this stage; limits on times belong to
      // the feature rules.
      default: break;
    }
  }
}

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const FeatureRule> FeatureRules() { return kFeatureRules; }

// Runs the format stage alone, so an invalid timer in a switched-on feature goes unmentioned here
// but is reported by CheckProblems.
std::vector<std::string> FormatProblems(const CameraConfig& config, const FieldFilter& only) {
  std::vector<std::string> problems;
  AddFormatProblems(config, only, problems);
  return problems;
}

std::vector<std::string> CheckProblems(const CameraConfig& config) {
  std::vector<std::string> problems;
  AddFormatProblems(config, nullptr, problems);
  // The rules run whatever the format stage found, so a field may be named by both.
  for (const FeatureRule& rule : kFeatureRules) {
    if (!SwitchedOn(config, rule.off)) continue;  // the dialogs do not check a switched-off feature either
    if (const auto refusal = rule.refusal(config)) problems.push_back(std::string(rule.fields) + ": " + refusal->text);
  }
  return problems;
}

std::vector<std::string> CheckWarnings(const CameraConfig& config) {
  const CarrierCatalogue catalogue;
  const std::vector<std::string_view> names = CarrierParameterMismatches(config, catalogue);
  // All mismatching names share one line below, so the result holds either no warning or one.
  if (names.empty()) return {};
  std::string line;
  for (const std::string_view name : names) line += (line.empty() ? "" : ", ") + std::string(name);
  const std::uint8_t country = config.Get(field::CountryIndex);
  const std::uint8_t carrier = config.Get(field::CarrierIndex);
  line += ": not the catalogue's values for carrier " + std::string(*catalogue.CarrierName(country, carrier)) + " (" +
          std::string(*catalogue.CountryName(country)) + "), which OK in the MMS / 4G dialog stores in Auto mode";
  return {line};
}

}  // namespace camtune::cli
