// camtune-cli set: change named settings of a file, or of the factory defaults.
#pragma once

#include <string>
#include <vector>

#include "cli/Command.h"

namespace camtune::cli {

struct SetRequest {
  std::string file;
  bool fromDefaults = false;          // --new: start from the factory defaults, not from FILE
  bool force = false;                 // --new may replace an existing FILE
  std::string jsonPath;               // --from-json: show --json --reveal output ("-": standard input)
  std::vector<std::string> settings;  // NAME=VALUE, applied after the JSON
  std::string database;               // --database: the mobile provider database for Provider=
  const char* argv0 = nullptr;        // where the program was started from (a copy of the database beside it)
};

// Exit status: 0 written; 1 a value was refused (one "error: NAME: message"
// line each on standard error, FILE untouched); 2 a file could not be read or
// written, or an argument is not NAME=VALUE.
int RunSet(const SetRequest& request);

// The command line's "set".
class SetCommand : public Command {
 public:
  static constexpr const char* kName = "set";
  explicit SetCommand(const CommandLine& line);
  int Run() override;

 private:
  SetRequest request_;
};

}  // namespace camtune::cli
