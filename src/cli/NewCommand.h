// camtune-cli new: the factory-default configuration file.
#pragma once

#include <string>

namespace camtune::cli {

// Exit status: 0 written; 2 FILE exists (without force) or could not be written.
int RunNew(const std::string& path, bool force);

}  // namespace camtune::cli
