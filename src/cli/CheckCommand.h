// camtune-cli check: the problems the camera would trip over in a file.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Refusal.h"
#include "config/CameraConfig.h"
#include "config/rules/RuleResult.h"

namespace camtune::cli {

// One refusal per problem; empty when the camera can take the record as it is.
// First what the file format allows, in layout order ("ImageSize: 4 is not an
// entry of its list (0..3)"); then each switched-on feature that its settings
// dialog would refuse on OK, checked by the very same rules (config/rules) and
// given with the dialog's message ("Timer1Start, Timer1Stop: Invalid timer!").
Refusals CheckProblems(const CameraConfig& config);

// One line per thing worth a look that the camera still takes (check's exit
// status does not change for them): an Auto-mode record whose stored carrier
// parameters are not all empty and differ from what the MMS / 4G dialog stores
// for its carrier, as an older catalogue may have written them.
std::vector<std::string> CheckWarnings(const CameraConfig& config);

// What the file format allows (list and catalogue positions, Off flags, digit
// bytes), as check prints it, for the fields `only` takes (all when empty).
using FieldFilter = std::function<bool(std::string_view name)>;
Refusals FormatProblems(const CameraConfig& config, const FieldFilter& only);

// A check a settings dialog makes on OK, run on the stored values of the
// feature it edits. The dialogs (and check) run it while the feature is
// switched on; refusal gives the dialog's message, nullopt when it takes them.
struct FeatureRule {
  std::string_view fields;  // the fields the dialog edits, as printed ("Timer1Start, Timer1Stop")
  U32Field off;             // the feature's Off flag
  std::optional<RuleMessage> (*refusal)(const CameraConfig& config);
};
std::span<const FeatureRule> FeatureRules();

// Exit status: 0 no problem (warnings on standard error); 1 one line per
// problem on standard output; 2 the file could not be read.
int RunCheck(const std::string& path);

}  // namespace camtune::cli
