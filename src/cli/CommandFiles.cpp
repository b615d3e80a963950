/*
 * Carries file arguments between the commands and the configuration file functions, turning each
 * failure into an "error: ..." line on standard error and a plain false or nullopt. Loading maps
 * every load status to a record or a message, and the create, save and lock functions share
 * Report, so the same failure reads the same in each command. ReadSmallFile does the like for text
 * input, from a file or standard input, under a size limit.
 */
#include "cli/CommandFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <utility>

#include "config/ConfigFile.h"

namespace camtune::cli {

namespace {
// A word on standard error beside a command's result: where it cannot be
// written (a full disk), the command's result and exit status stay as they are.
void SayInPassing(const std::string& text) {
  // The flush makes a failed write show up here, and clearing both the C++ and the C stream state
  // afterwards keeps that failure from being found later and taken for the command's own.
  std::cerr << text << std::flush;
  std::cerr.clear();
  std::clearerr(stderr);
}
}  // namespace

std::filesystem::path PathFromUtf8(const std::string& path) {
  // The char8_t string tells std::filesystem that the bytes are UTF-8, whatever the system's code
  // page.
  return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

std::optional<CameraConfig> LoadForCommand(const std::string& path) {
  CameraConfig config;
  const LoadResult r = LoadConfigFile(path, config);
  switch (r.status) {
    case LoadStatus::Ok:
      if (r.hasTrailingBytes())
        SayInPassing("warning: " + path + " is " + std::to_string(r.fileSize) +
                     " bytes long; the camera reads only its first 1792 bytes\n");
      return config;
    case LoadStatus::TooShort:
      std::cerr << "error: " << path << " is " << r.fileSize << " bytes long; a configuration file has 1792 bytes\n";
      return std::nullopt;
    case LoadStatus::CannotOpen: std::cerr << "error: cannot open " << r.error << "\n"; return std::nullopt;
  }
  // Reached just for a status value outside the cases above.
  return std::nullopt;
}

namespace {
void SayExists(const std::string& path) {
  std::cerr << "error: " << path << " already exists (use --force to replace it)\n";
}

bool Report(const std::string& path, const SaveResult& r) {
  if (r.ok) return true;
  if (r.alreadyExists)
    SayExists(path);
  else
    std::cerr << "error: " << WriteFailureText(r) << "\n";
  return false;
}
}  // namespace

bool RefuseExisting(const std::string& path) {
  // If the existence test itself fails, exists() returns false and the command goes on; the later
  // create or save then reports what is wrong.
  std::error_code ignored;
  if (!std::filesystem::exists(PathFromUtf8(path), ignored)) return false;
  SayExists(path);
  return true;
}

void SayWhileWaitingForLocks() {
  LockWait wait;
  wait.notice = [](const std::string& path) {
    SayInPassing("waiting for " + path + ", which another program holds...\n");
  };
  SetLockWait(std::move(wait));
}

bool CreateForCommand(const std::string& path, const CameraConfig& config) {
  return Report(path, CreateConfigFile(path, config));
}

// Builds the same SaveResult a save would give and passes it to Report for its message; the
// returned false is of no use here.
void ReportLockTimedOut(const std::string& path) { Report(path, LockTimedOut(path)); }

bool SaveForCommand(const std::string& path, const CameraConfig& config) {
  return Report(path, SaveConfigFile(path, config));
}

bool SaveForCommand(const std::string& path, const CameraConfig& config, const FileLock& held) {
  return Report(path, SaveConfigFile(path, config, held));
}

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit) {
  const auto refuse = [&](const std::string& reason) -> std::optional<std::string> {
    std::cerr << "error: cannot read " << path << ": " << reason << "\n";
    return std::nullopt;
  };
  std::ifstream file;
  std::istream* in = &std::cin;
  if (path != "-") {
    std::error_code ec;
    // On some systems a folder opens like a file and fails only when read, so it is refused by
    // name beforehand.
    if (std::filesystem::is_directory(PathFromUtf8(path), ec)) return refuse("it is a folder");
    file.open(PathFromUtf8(path), std::ios::binary);
    if (!file) return refuse(std::strerror(errno));
    in = &file;
  }
  // Read in blocks: a stream reports a read error (EIO) by its state here,
  // where a character iterator would throw out of the program.
  std::string text;
  char block[16384];
  // The last read usually comes up short and sets eofbit and failbit, yet gcount() still tells how
  // many bytes arrived. A file of 20000 bytes gives 16384, then 3616, and the loop ends.
  while (*in) {
    in->read(block, sizeof block);
    text.append(block, std::size_t(in->gcount()));
    // Tested after each block, so endless input is stopped at most one block past the limit.
    if (text.size() > limit) return refuse("longer than " + std::to_string(limit) + " bytes");
  }
  // Plain end of file sets failbit too, so bad() is what marks a real read error.
  if (in->bad()) return refuse(errno != 0 ? std::strerror(errno) : "a read error");
  return text;
}

}  // namespace camtune::cli
