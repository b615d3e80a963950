// What camtune-cli says about a configuration: the fields in words a user reads
// (show), as JSON (show --json), and the problems the camera would trip over (check).
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "config/CameraConfig.h"

namespace camtune::cli {

struct ShowOptions {
  bool reveal = false;  // print the secret fields in the clear
};

// One line per named field, in layout order, then one line about the reserved spans.
std::vector<std::string> ShowLines(const CameraConfig& config, const ShowOptions& options);

// One object: the layout table's field names as keys, reserved spans excluded.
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

// A text as the terminal shows it: printable ASCII as is, quotes and
// backslashes escaped, anything else as the stored byte \xNN.
std::string QuoteText(const std::u16string& text);

}  // namespace camtune::cli
