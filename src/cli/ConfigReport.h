// What camtune-cli says about a configuration: the fields in words a user reads
// (show), as JSON (show --json), and the problems the camera would trip over (check).
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/CameraConfig.h"
#include "config/rules/RuleResult.h"

namespace camtune::cli {

struct ShowOptions {
  bool reveal = false;  // print the secret fields in the clear
};

// A named field's value in the words show prints ("8M  3264x2448 (1)", "6:30",
// "<hidden>" for a secret unless revealed).
std::string FieldValueText(const FieldInfo& f, const CameraConfig& config, const ShowOptions& options);

// One line per named field, in layout order, then one line about the reserved spans.
std::vector<std::string> ShowLines(const CameraConfig& config, const ShowOptions& options);

// One object: the layout table's field names as keys, reserved spans excluded.
// Numbers as stored, codes as four digits, texts exactly as stored up to their
// last non-zero byte (so that set --from-json rebuilds the same bytes).
nlohmann::ordered_json ShowJson(const CameraConfig& config, const ShowOptions& options);

// Names of the reserved spans that hold any non-zero byte.
std::vector<std::string> NonZeroReservedSpans(const CameraConfig& config);

// One line per problem; empty when the camera can take the record as it is.
// First what the file format allows, in layout order ("ImageSize: 4 is not an
// entry of its list (0..3)"); then each switched-on feature that its settings
// dialog would refuse on OK, checked by the very same rules (config/rules) and
// given with the dialog's message ("Timer1Start, Timer1Stop: Invalid timer!").
std::vector<std::string> CheckProblems(const CameraConfig& config);

// One line per thing worth a look that the camera still takes (check's exit
// status does not change for them): an Auto-mode record whose stored carrier
// parameters are not all empty and differ from what the MMS / 4G dialog stores
// for its carrier, as an older catalogue may have written them.
std::vector<std::string> CheckWarnings(const CameraConfig& config);

// What the file format allows (list and catalogue positions, Off flags, digit
// bytes), as check prints it, for the fields `only` takes (all when empty).
using FieldFilter = std::function<bool(std::string_view name)>;
std::vector<std::string> FormatProblems(const CameraConfig& config, const FieldFilter& only);

// A check a settings dialog makes on OK, run on the stored values of the
// feature it edits. The dialogs (and check) run it while the feature is
// switched on; refusal gives the dialog's message, nullopt when it takes them.
struct FeatureRule {
  std::string_view fields;  // the fields the dialog edits, as printed ("Timer1Start, Timer1Stop")
  U32Field off;             // the feature's Off flag
  std::optional<RuleMessage> (*refusal)(const CameraConfig& config);
};
std::span<const FeatureRule> FeatureRules();

// A text as the terminal shows it: printable ASCII as is, quotes and
// backslashes escaped, anything else as the stored byte \xNN.
std::string QuoteText(const std::u16string& text);

}  // namespace camtune::cli
