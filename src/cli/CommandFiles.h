// Loading and saving FILE arguments the way every camtune-cli command reports them.
#pragma once

#include <optional>
#include <string>

#include "config/CameraConfig.h"

namespace camtune::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitProblems = 1;
inline constexpr int kExitFileError = 2;

// The record of FILE, or nullopt after an "error: ..." line on standard error
// (missing, unreadable, shorter than 1792 bytes). A longer file loads with a
// warning: the camera reads only its first 1792 bytes.
std::optional<CameraConfig> LoadForCommand(const std::string& path);

// SaveConfigFile, with "error: cannot write ..." on standard error when it fails.
bool SaveForCommand(const std::string& path, const CameraConfig& config);

}  // namespace camtune::cli
