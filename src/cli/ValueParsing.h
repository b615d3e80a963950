// Settings given the way a user thinks of them ("ImageSize=8M  3264x2448",
// "Timer1Start=6:30", "CaptureInterval=5 min", "SerialNumber=0042") or as show
// --json --reveal prints them, applied to a record through the same rules as
// the settings dialogs that edit each field.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Refusal.h"
#include "config/CameraConfig.h"

namespace camtune::cli {

struct Setting {
  std::string name;
  std::string value;  // UTF-8
};

// "NAME=VALUE", split at the first '='; nullopt without one or without a name.
std::optional<Setting> SplitSetting(std::string_view argument);

// The setting a user names, in any case ("phone1"), in its own spelling
// ("Phone1"): any named field of the record, or Carrier. nullopt if none.
std::optional<std::string_view> SettingNamed(std::string_view name);

// The names whose values set can change (Carrier, then the record's fields in
// layout order), for the shell completion: not the reserved spans, the fixed
// fields, nor the catalogue positions that Carrier sets.
std::vector<std::string_view> SettingNames();

// Applies the settings in order, each value converted by the rule of the
// dialog that edits its field (a refusal carries that dialog's message). Then
// every feature the settings name is judged as its dialog judges it on OK (a
// timer's start and stop together, the time-lapse period, the SMS interval),
// when it is switched on or one of its values was given. A switch the settings
// turn Off clears the value the main window clears on saving it Off (the
// camera password, the serial number, the time-lapse period), unless the
// settings give that value too.
// The record with the settings applied, or one refusal per refused value
// (named as given) or per feature a dialog would refuse (named by its fields).
CliResult<CameraConfig> ApplySettings(const CameraConfig& config, std::span<const Setting> settings);

// Applies an object of show --json --reveal (any subset of its keys, names in
// any case): numbers and codes as stored, texts as read, each text stored the
// way set stores it (length limit, MMS / 4G clean-up). Unknown keys, wrong
// types, values the record's field cannot hold, list positions outside the
// list and hidden secrets (null) are refused by name; a switched-on feature
// among the keys is judged as its dialog judges it. The values are a file's
// whole state, so an Off switch clears nothing here and a switched-off
// feature's values are kept as given: a file's JSON rebuilds every setting. Same
// result contract as ApplySettings.
CliResult<CameraConfig> ApplyJsonSettings(const CameraConfig& config, const nlohmann::json& settings);

}  // namespace camtune::cli
