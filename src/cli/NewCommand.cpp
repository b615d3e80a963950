/*
 * Writes the factory-default record to a path, looking for an existing file first unless force is
 * set.
 */
#include "cli/NewCommand.h"

#include <iostream>

#include "cli/CommandFiles.h"
#include "config/ConfigFile.h"

namespace camtune::cli {

int RunNew(const std::string& path, bool force) {
  if (!force && RefuseExisting(path)) return kExitFileError;
  return SaveForCommand(path, FactoryDefaultConfig()) ? kExitOk : kExitFileError;
}

}  // namespace camtune::cli
