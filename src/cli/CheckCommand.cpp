#include "cli/CheckCommand.h"

#include <iostream>

#include "catalogue/CarrierCatalogue.h"
#include "cli/CommandFiles.h"
#include "cli/FieldText.h"
#include "config/ValueEncodings.h"
#include "config/rules/CodeRules.h"
#include "config/rules/MmsRules.h"
#include "config/rules/TimeRules.h"

namespace camtune::cli {
namespace {

template <class T>
std::optional<RuleMessage> MessageOf(const RuleResult<T>& result) {
  if (result) return std::nullopt;
  return result.message();
}

bool SwitchedOn(const CameraConfig& config, U32Field off) { return config.Get(off) == 0; }

// The timer dialog loads hours and minutes from bits 8..15 and 0..7.
std::optional<RuleMessage> TimerRefusal(const CameraConfig& config, U32Field start, U32Field stop) {
  return MessageOf(CheckTimer(UnpackHourMinute(config.Get(start)), UnpackHourMinute(config.Get(stop))));
}

// The password and serial number dialogs show the code as text and read that
// text back on OK.
std::optional<RuleMessage> DigitCodeRefusal(const CameraConfig& config, DigitField code, DigitCodeKind kind) {
  return MessageOf(ParseDigitCode(FormatDigitCode(config.Get(code)), kind));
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
       return MessageOf(CheckTimeLapse(UnpackHourMinuteSecond(c.Get(field::TimeLapseTime))));
     }},
    // The stored interval, not the 0:10 the dialog shows for a shorter one: the
    // camera runs what is stored.
    {"SmsCtrlInterval", field::SmsCtrlOff,
     [](const CameraConfig& c) {
       return MessageOf(CheckSmsInterval(UnpackHourMinute(c.Get(field::SmsCtrlInterval))));
     }},
    {"CameraPassword", field::PasswordOff,
     [](const CameraConfig& c) { return DigitCodeRefusal(c, field::CameraPassword, DigitCodeKind::Password); }},
    {"SerialNumber", field::SerialNoOff,
     [](const CameraConfig& c) { return DigitCodeRefusal(c, field::SerialNumber, DigitCodeKind::SerialNumber); }},
    {"OrgName", field::OrgNameOff,
     [](const CameraConfig& c) { return MessageOf(CheckOrgName(c.Text(field::OrgName))); }},
};

// What the file format allows: list and catalogue positions, Off flags, digits.
void AddFormatProblems(const CameraConfig& config, const FieldFilter& only, Refusals& problems) {
  auto add = [&](const FieldInfo& f, const std::string& what) { problems.push_back({std::string(f.name), what}); };
  for (const FieldInfo& f : kLayout) {
    if (f.kind == FieldKind::Reserved || f.kind == FieldKind::Text) continue;
    if (only && !only(f.name)) continue;
    if (f.kind == FieldKind::Digits) {
      const DigitCode d = config.Get(DigitField{f.offset});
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
        if (!CatalogueEntry(f, config, v)) {
          const char* what = f.encoding == Encoding::CountryIndex   ? "%u is not a country of the carrier catalogue"
                             : f.encoding == Encoding::CarrierIndex ? "%u is not a carrier of the chosen country"
                                                                    : "%u is not a mail-provider preset";
          add(f, Format(what, v));
        }
        break;
      default: break;
    }
  }
}

}  // namespace

std::span<const FeatureRule> FeatureRules() { return kFeatureRules; }

Refusals FormatProblems(const CameraConfig& config, const FieldFilter& only) {
  Refusals problems;
  AddFormatProblems(config, only, problems);
  return problems;
}

Refusals CheckProblems(const CameraConfig& config) {
  Refusals problems;
  AddFormatProblems(config, nullptr, problems);
  for (const FeatureRule& rule : kFeatureRules) {
    if (!SwitchedOn(config, rule.off)) continue;  // the dialogs do not check a switched-off feature either
    if (const auto refusal = rule.refusal(config)) problems.push_back({std::string(rule.fields), refusal->text});
  }
  return problems;
}

std::vector<std::string> CheckWarnings(const CameraConfig& config) {
  const CarrierCatalogue catalogue;
  const std::vector<std::string_view> names = CarrierParameterMismatches(config, catalogue);
  if (names.empty()) return {};
  std::string line;
  for (const std::string_view name : names) line += (line.empty() ? "" : ", ") + std::string(name);
  const std::uint8_t country = config.Get(field::CountryIndex);
  const std::uint8_t carrier = config.Get(field::CarrierIndex);
  line += ": not the catalogue's values for carrier " + std::string(*catalogue.CarrierName(country, carrier)) + " (" +
          std::string(*catalogue.CountryName(country)) + "), which OK in the MMS / 4G dialog stores in Auto mode";
  return {line};
}

int RunCheck(const std::string& path) {
  const auto config = LoadForCommand(path);
  if (!config) return kExitFileError;
  const Refusals problems = CheckProblems(*config);
  for (const Refusal& problem : problems) std::cout << problem.Line() << "\n";
  for (const std::string& warning : CheckWarnings(*config)) std::cerr << "warning: " << warning << "\n";
  return problems.empty() ? kExitOk : kExitProblems;
}

}  // namespace camtune::cli
