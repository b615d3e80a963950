// Loading and saving FILE arguments the way every camtune-cli command reports them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "config/CameraConfig.h"

namespace camtune::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitProblems = 1;
inline constexpr int kExitFileError = 2;

// A path given as UTF-8 (every path camtune-cli takes is), for the standard
// library's file calls; on Windows a plain std::string would be read in the
// system's ANSI code page instead.
std::filesystem::path PathFromUtf8(const std::string& path);

// The record of FILE, or nullopt after an "error: ..." line on standard error
// (missing, unreadable, shorter than 1792 bytes). A longer file loads with a
// warning: the camera reads only its first 1792 bytes.
std::optional<CameraConfig> LoadForCommand(const std::string& path);

// True after "error: PATH already exists (use --force to replace it)" on
// standard error when something is at PATH: new and set --new keep it.
bool RefuseExisting(const std::string& path);

// SaveConfigFile, with "error: cannot write ..." on standard error when it fails.
bool SaveForCommand(const std::string& path, const CameraConfig& config);

}  // namespace camtune::cli
