#include "cli/NewCommand.h"

#include <iostream>

#include "cli/CommandFiles.h"
#include "config/ConfigFile.h"

namespace camtune::cli {

int RunNew(const std::string& path, bool force) {
  // Without --force, a file that appears meanwhile is kept too.
  const bool saved =
      force ? SaveForCommand(path, FactoryDefaultConfig()) : CreateForCommand(path, FactoryDefaultConfig());
  return saved ? kExitOk : kExitFileError;
}

NewCommand::NewCommand(const CommandLine& line)
    : Command(line, kName, "Write the factory-default configuration file.") {
  AddRequired("FILE", file_, "file to write");
  AddFlag("--force", force_, "replace FILE if it exists");
  SetFooter(kExitStatuses);
}

int NewCommand::Run() { return RunNew(file_, force_); }

}  // namespace camtune::cli
