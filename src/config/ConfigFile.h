// Reading and writing the configuration file. These operations report a result
// value; the windows decide what to show. Paths are the system's own bytes
// (UTF-8 on Linux and macOS); the desktop program converts at its edge.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "config/CameraConfig.h"
#include "config/io/FileIo.h"

namespace camtune {

enum class LoadStatus {
  Ok,          // the record now holds the file's first 1792 bytes, decoded
  CannotOpen,  // missing, unreadable, not a regular file...: the record is unchanged
  TooShort,    // under 1792 bytes (empty included): the record is unchanged
};

struct LoadResult {
  LoadStatus status = LoadStatus::CannotOpen;
  std::int64_t fileSize = 0;  // bytes in the file, when it could be opened
  std::string error;          // "<path>: <reason>" for CannotOpen
  bool ok() const { return status == LoadStatus::Ok; }
  // The camera only reads the first 1792 bytes; a longer file loads but is worth a word.
  bool hasTrailingBytes() const { return ok() && fileSize > std::int64_t(kConfigSize); }
};

// ok, or an error that names the file and the cause.
using SaveResult = WriteResult;

// Replaces the whole record (reserved spans included) with the file's first
// 1792 bytes, decoded. On any failure the record is left as it was.
LoadResult LoadConfigFile(const std::string& path, CameraConfig& config);
// The same for a file's contents already in memory (what a browser hands over
// for a chosen or dropped file), with the same checks and results; the file's
// size is bytes.size(). The bytes may stop one past the first 1792: that is
// enough to tell a longer file.
LoadResult LoadConfigBytes(std::span<const std::uint8_t> bytes, CameraConfig& config);

// Writes the encoded copy of the record as exactly 1792 bytes, and reports
// success only once they are on the device. An ordinary save replaces the file
// atomically, so a failed one leaves it exactly as it was; where that is
// impossible or would change the file's identity, the file is written in place
// (see WriteFileDurably).
// It takes the file's lock for the write; the second form is for a caller that
// holds it already, for its whole read-modify-write.
SaveResult SaveConfigFile(const std::string& path, const CameraConfig& config);
SaveResult SaveConfigFile(const std::string& path, const CameraConfig& config, const FileLock& held);
// The same for a file that must be new: one that has appeared at `path` by the
// time it gets its name is never replaced (alreadyExists).
SaveResult CreateConfigFile(const std::string& path, const CameraConfig& config);

// The encoded file image of a record; the record itself is never encoded.
ConfigImage EncodeConfig(const CameraConfig& config);

// The record as it stands when the program starts and restores its defaults:
// all zero, then the factory defaults.
CameraConfig FactoryDefaultConfig();

}  // namespace camtune
