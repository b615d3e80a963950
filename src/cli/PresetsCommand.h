// camtune-cli presets: the built-in mail-provider presets.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/Command.h"

namespace camtune::cli {

std::vector<std::string> PresetLines();
nlohmann::ordered_json PresetsJson();

// Exit status: 0.
int RunPresets(bool json);

// The command line's "presets".
class PresetsCommand : public Command {
 public:
  static constexpr const char* kName = "presets";
  explicit PresetsCommand(const CommandLine& line);
  int Run() override;

 private:
  bool json_ = false;
};

}  // namespace camtune::cli
