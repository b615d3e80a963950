// How camtune-cli reads and writes a value of each encoding, side by side in
// one row per encoding: the words show prints, set's reading of a user's
// value, what check finds in a stored one, and show --json's value with its
// restoring by set --from-json.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "config/CameraConfig.h"

namespace camtune::cli {

// Why one value is refused, without the field's name; nothing when it is taken.
using Problem = std::optional<std::string>;

struct ValueCodec {
  // show, diff: the stored value in words ("8M  3264x2448 (1)", "6:30", "5 min").
  std::string (*words)(const FieldInfo& f, const CameraConfig& config);
  // set: stores a user's value (UTF-8: "8m 3264x2448", "6:30", "5 min"). Null
  // where set takes no value for such a field by its name, and then `unset` says why.
  Problem (*parse)(CameraConfig& config, const FieldInfo& f, const std::string& value);
  const char* unset;
  // check: what the file format does not allow in the stored value, one line each.
  void (*check)(const FieldInfo& f, const CameraConfig& config, std::vector<std::string>& problems);
  // show --json: the stored value, in the clear.
  nlohmann::json (*json)(const FieldInfo& f, const CameraConfig& config);
  // set --from-json: stores a value (not null) as show --json prints it, as it stands.
  Problem (*fromJson)(CameraConfig& config, const FieldInfo& f, const nlohmann::json& value);
};

// The row of the field's encoding.
const ValueCodec& CodecOf(const FieldInfo& f);

// A list field's entry: its text (case and runs of blanks do not matter) or
// its position; else why not, naming every entry.
std::variant<std::uint32_t, std::string> ParseListEntry(const OptionList& options, std::string_view text);

// Why a list field cannot hold `value`: "4 is not an entry of its list (0..3)".
std::string NotAnEntryOfItsList(const FieldInfo& f, std::uint64_t value);

// A text as typed into its edit field: UTF-8, one byte per character, within
// the field's limit.
std::variant<std::u16string, std::string> TypedText(const FieldInfo& f, std::string_view value);

}  // namespace camtune::cli
