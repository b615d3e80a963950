// camtune-cli presets: the built-in mail-provider presets.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace camtune::cli {

std::vector<std::string> PresetLines();
nlohmann::ordered_json PresetsJson();

// Exit status: 0.
int RunPresets(bool json);

}  // namespace camtune::cli
