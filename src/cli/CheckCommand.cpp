#include "cli/CheckCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <ostream>

#include "catalogue/CarrierCatalogue.h"
#include "cli/CommandFiles.h"
#include "cli/FieldText.h"
#include "config/ValueEncodings.h"
#include "config/rules/CodeRules.h"
#include "config/rules/FeatureRules.h"
#include "config/rules/MmsChoices.h"
#include "config/rules/MmsRules.h"

namespace camtune::cli {
namespace {

// What the file format allows: list and catalogue positions, Off flags, digits.
void AddFormatProblems(const CameraConfig& config, const FieldFilter& only, Refusals& problems) {
  auto add = [&](const FieldInfo& f, const std::string& what) { problems.push_back({std::string(f.name), what}); };
  for (const FieldInfo& f : kLayout) {
    if (f.kind == FieldKind::Reserved || f.kind == FieldKind::Text) continue;
    if (only && !only(f)) continue;
    if (f.kind == FieldKind::Digits) {
      const DigitCode d = config.Get(DigitField{f.offset});
      // A secret's bytes are its value: only where the fault is.
      for (std::size_t i = 0; i < d.size(); ++i)
        if (d[i] > 9)
          add(f, f.secret ? Format("byte %zu is not a digit 0..9", i)
                          : Format("byte %zu holds %u, not a digit 0..9", i, d[i]));
      continue;
    }
    const std::uint32_t v = config.Number(f);
    switch (f.encoding) {
      case Encoding::List:
        if (v >= f.options.size()) add(f, NotAnEntryOfItsList(f, v));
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

std::string NotAnEntryOfItsList(const FieldInfo& f, std::uint64_t value) {
  return Format("%llu is not an entry of its list (0..%zu)", static_cast<unsigned long long>(value),
                f.options.size() - 1);
}

Refusals FormatProblems(const CameraConfig& config, const FieldFilter& only) {
  Refusals problems;
  AddFormatProblems(config, only, problems);
  return problems;
}

Refusals CheckProblems(const CameraConfig& config) {
  Refusals problems;
  AddFormatProblems(config, nullptr, problems);
  for (const FeatureRule& rule : FeatureRules()) {
    if (config.Get(rule.off) != 0) continue;  // the dialogs do not check a switched-off feature either
    if (const auto refusal = rule.judgeStored(config)) problems.push_back({rule.FieldNames(), refusal->text});
  }
  return problems;
}

std::vector<std::string> CheckWarnings(const CameraConfig& config) {
  std::vector<std::string> warnings;
  const CarrierCatalogue catalogue;
  if (const std::vector<std::string_view> names = CarrierParameterMismatches(config, catalogue); !names.empty()) {
    std::string line;
    for (const std::string_view name : names) line += (line.empty() ? "" : ", ") + std::string(name);
    const std::uint8_t country = config.Get(field::CountryIndex);
    const std::uint8_t carrier = config.Get(field::CarrierIndex);
    line += ": not the catalogue's values for carrier " + std::string(*catalogue.CarrierName(country, carrier)) + " (" +
            std::string(*catalogue.CountryName(country)) + "), which OK in the MMS / 4G dialog stores in Auto mode";
    warnings.push_back(line);
  }
  for (const MmsRefusal& r : MmsValuesTheNextOkReplaces(config))
    warnings.push_back(std::string(r.field) + ": OK in the MMS / 4G dialog replaces it; " + r.reason);
  return warnings;
}

void PrintCheckWarnings(std::ostream& out, const CameraConfig& config) {
  for (const std::string& warning : CheckWarnings(config)) out << "warning: " << warning << "\n";
}

int RunCheck(const std::string& path) {
  const auto config = LoadForCommand(path);
  if (!config) return kExitFileError;
  const Refusals problems = CheckProblems(*config);
  for (const Refusal& problem : problems) std::cout << problem.Line() << "\n";
  PrintCheckWarnings(std::cerr, *config);
  return problems.empty() ? kExitOk : kExitProblems;
}

CheckCommand::CheckCommand(const CommandLine& line)
    : Command(line, kName, "Check that the camera can take a configuration file.") {
  options().add_option("FILE", file_, "configuration file")->required();
  options().footer(kExitStatuses);
}

int CheckCommand::Run() { return RunCheck(file_); }

}  // namespace camtune::cli
