// Loading and saving FILE arguments the way every camtune-cli command reports them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "config/CameraConfig.h"
#include "config/FileIo.h"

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

// SaveConfigFile, with "error: cannot write ..." on standard error when it
// fails. The second form is for a command that holds the file's lock for its
// whole read-modify-write (set); the first takes it for the write.
bool SaveForCommand(const std::string& path, const CameraConfig& config);
bool SaveForCommand(const std::string& path, const CameraConfig& config, const FileLock& held);

// The whole of a small text file ("-": standard input), or nullopt after
// "error: cannot read PATH: reason" on standard error: a folder, a read error,
// or more than `limit` bytes (a device such as /dev/zero never ends).
std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit);

}  // namespace camtune::cli
