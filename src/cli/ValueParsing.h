// Settings given the way a user thinks of them ("ImageSize=8M  3264x2448",
// "Timer1Start=6:30", "CaptureInterval=5 min", "SerialNumber=0042"), applied to
// a record through the same rules as the settings dialogs that edit each field;
// and a file's state as show --json --reveal prints it, restored.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Refusal.h"
#include "config/CameraConfig.h"
#include "config/forms/MmsChoices.h"

namespace camtune::cli {

// The setting that fills Manual mode from a provider of the mobile provider
// database (set Provider=COUNTRY/PROVIDER[/APN]); no field is named so.
inline constexpr std::string_view kProviderSetting = "Provider";

struct Setting {
  std::string name;
  std::string value;  // UTF-8
  // Provider=, once its provider was looked up: the MMS / 4G page's values it gives.
  std::optional<MmsChoices> page = std::nullopt;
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

// Restores the state an object of show --json --reveal gives (any subset of
// its keys, names in any case), where ApplySettings makes a user's choices. A
// value that reads the same as `config`'s keeps `config`'s bytes; every other
// value is stored as it stands: numbers and codes as given, texts zero-filled
// to their field's width, reserved spans byte for byte. Nothing is filled,
// cleaned up or cleared as a dialog would: a carrier's parameters of its own
// in Auto mode, or a value the MMS / 4G dialog's next OK would replace, stay
// as given (check warns of them). Refused by name: unknown keys, wrong types,
// values the field cannot hold, hidden secrets (null); what check finds in the
// format of the fields given (list and catalogue positions, Off flags, digits);
// a switched-on feature among the keys that its dialog would refuse. Same
// result contract as ApplySettings.
CliResult<CameraConfig> ApplyJsonSettings(const CameraConfig& config, const nlohmann::json& settings);

}  // namespace camtune::cli
