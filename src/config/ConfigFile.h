// Reading and writing the configuration file. These operations report a result
// value; the windows decide what to show.
#pragma once

#include <QString>

#include "config/CameraConfig.h"

namespace camtune {

enum class LoadStatus {
  Ok,          // the record now holds the file's first 1792 bytes, decoded
  CannotOpen,  // missing, unreadable, a folder...: the record is unchanged
  TooShort,    // under 1792 bytes (empty included): the record is unchanged
};

struct LoadResult {
  LoadStatus status = LoadStatus::CannotOpen;
  qint64 fileSize = 0;  // bytes in the file, when it could be opened
  QString error;        // the system's reason, for CannotOpen
  bool ok() const { return status == LoadStatus::Ok; }
  // The camera only reads the first 1792 bytes; a longer file loads but is worth a word.
  bool hasTrailingBytes() const { return ok() && fileSize > qint64(kConfigSize); }
};

struct SaveResult {
  bool ok = false;
  QString error;  // names the file and the cause when ok is false
};

// Replaces the whole record (reserved spans included) with the file's first
// 1792 bytes, decoded. On any failure the record is left as it was.
LoadResult LoadConfigFile(const QString& path, CameraConfig& config);

// Writes the encoded copy of the record as exactly 1792 bytes. The write is
// atomic: the target is replaced only once every byte is on disk, so a failed
// save leaves an existing file exactly as it was.
SaveResult SaveConfigFile(const QString& path, const CameraConfig& config);

// The encoded file image of a record; the record itself is never encoded.
ConfigImage EncodeConfig(const CameraConfig& config);

// The record as it stands when the program starts and restores its defaults:
// all zero, then the factory defaults.
CameraConfig FactoryDefaultConfig();

}  // namespace camtune
