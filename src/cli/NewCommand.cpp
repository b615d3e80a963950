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

}  // namespace camtune::cli
