// camtune-cli new: the factory-default configuration file.
#pragma once

#include <string>

#include "cli/Command.h"

namespace camtune::cli {

// Exit status: 0 written; 2 FILE exists (without force) or could not be written.
int RunNew(const std::string& path, bool force);

// The command line's "new".
class NewCommand : public Command {
 public:
  static constexpr const char* kName = "new";
  explicit NewCommand(const CommandLine& line);
  int Run() override;

 private:
  std::string file_;
  bool force_ = false;
};

}  // namespace camtune::cli
