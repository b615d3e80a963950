// Loading and saving FILE arguments the way every camtune-cli command reports them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "config/CameraConfig.h"
#include "config/io/FileIo.h"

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

// SaveConfigFile, with "error: cannot write ..." (or, where the bytes landed
// but were not confirmed, "error: PATH was written, but ...") on standard
// error when it fails. The second form is for a command that holds the file's
// lock for its whole read-modify-write (set); the first takes it for the write.
bool SaveForCommand(const std::string& path, const CameraConfig& config);
bool SaveForCommand(const std::string& path, const CameraConfig& config, const FileLock& held);
// CreateConfigFile for new and set --new without --force: a file that appeared
// meanwhile is kept, with RefuseExisting's message.
bool CreateForCommand(const std::string& path, const CameraConfig& config);

// "error: PATH: another program holds the file ..." on standard error: for a
// command whose lock was not granted in time, before it reads anything.
void ReportLockTimedOut(const std::string& path);

// A file another program holds locked is waited for (30 s at most), with
// "waiting for PATH, which another program holds..." on standard error after
// a second.
void SayWhileWaitingForLocks();

// The whole of a small text file ("-": standard input), or nullopt after
// "error: cannot read PATH: reason" on standard error: a folder, a read error,
// or more than `limit` bytes (a device such as /dev/zero never ends).
std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit);

}  // namespace camtune::cli
