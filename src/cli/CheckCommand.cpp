/*
 * Judges whether a configuration record can be taken and reports what it finds. Each field of the
 * layout is first checked by its codec, then each feature that is switched on goes through its
 * rule; both append to one Refusals list, so format problems come before feature problems.
 * Warnings are collected apart from these and do not enter the exit status. RunCheck ties the
 * steps together: load, judge, print problems on standard output and warnings on standard error.
 */
#include "cli/CheckCommand.h"

#include <iostream>
#include <ostream>

#include "catalogue/CarrierCatalogue.h"
#include "cli/CommandFiles.h"
#include "cli/FieldText.h"
#include "cli/ValueCodecs.h"
#include "config/ValueEncodings.h"
#include "config/forms/MmsChoices.h"
#include "config/rules/CodeRules.h"
#include "config/rules/FeatureRules.h"
#include "config/rules/MmsRules.h"

namespace camtune::cli {
namespace {

// What the file format allows: list and catalogue positions, Off flags, digits.
void AddFormatProblems(const CameraConfig& config, const FieldFilter& only, Refusals& problems) {
  auto add = [&](const FieldInfo& f, const std::string& what) { problems.push_back({std::string(f.name), what}); };
  for (const FieldInfo& f : kLayout) {
    // An empty std::function tests false, so a null filter lets every field through.
    if (only && !only(f)) continue;
    // The codec appends to this list, so one field may yield several refusals, each under the
    // field's own name.
    std::vector<std::string> found;
    CodecOf(f).check(f, config, found);
    for (const std::string& what : found) add(f, what);
  }
}

}  // namespace

Refusals FormatProblems(const CameraConfig& config, const FieldFilter& only) {
  Refusals problems;
  AddFormatProblems(config, only, problems);
  return problems;
}

Refusals CheckProblems(const CameraConfig& config) {
  Refusals problems;
  AddFormatProblems(config, nullptr, problems);
  for (const FeatureRule& rule : FeatureRules()) {
    // A nonzero Off flag means the feature is off, and its stored settings are then left unjudged.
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
    // The separator goes in only once the line has text: A and B become "A, B", and a single name
    // stays bare.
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
  // Only problems decide the status; a record with warnings alone still gives kExitOk.
  return problems.empty() ? kExitOk : kExitProblems;
}

CheckCommand::CheckCommand(const CommandLine& line)
    : Command(line, kName, "Check that the camera can take a configuration file.") {
  AddRequired("FILE", file_, "configuration file");
  SetFooter(kExitStatuses);
}

int CheckCommand::Run() { return RunCheck(file_); }

}  // namespace camtune::cli
