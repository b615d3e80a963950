// The few file operations the configuration file needs, written over the
// system's own calls so that the record's library, and camtune-cli with it,
// needs no framework. Paths are UTF-8: the system's own bytes on Linux and
// macOS; on Windows they reach the system as UTF-16, and a name that is not
// valid UTF-8 is refused. Every failure carries the path and the system's
// reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace camtune {

struct FileHead {
  bool opened = false;    // false: `error` says why (missing, no access, a folder, a pipe...)
  std::int64_t size = 0;  // the file's length, once opened
  std::size_t got = 0;    // bytes placed in the buffer
  std::string error;      // "<path>: <reason>" when the file could not be opened or read
};

// Opens the file, takes its length and, when it holds at least buffer.size()
// bytes, reads its first buffer.size() bytes into the buffer. A shorter file is
// not read at all (got stays 0). Only a regular file is read: a folder, a named
// pipe or a device is refused at once, without waiting or reading.
FileHead ReadFileHead(const std::string& path, std::span<std::uint8_t> buffer);

struct WriteResult {
  bool ok = false;
  std::string error;  // "<path>: <reason>" when ok is false
};

// Makes the file at `path` hold exactly `bytes`, and reports success only once
// they have reached the device (people pull the SD card right after saving).
//
// The ordinary way is a replace: a new file beside the target, written, flushed,
// renamed over the target, then the folder flushed. Any failure on that way
// leaves the old file byte for byte and no temporary behind.
//
// Where a replace is impossible (a folder the user may not write, such as a
// shared or sticky folder, or on Windows a file another program holds open
// without letting it be renamed) or would change the file's identity (several
// hard links, another owner, a group that cannot be kept), the existing file is
// written in place and read back; a short write there is reported, never
// success for a file that does not hold exactly `bytes`. On Windows a file
// marked read-only is refused, not overwritten.
WriteResult WriteFileDurably(const std::string& path, std::span<const std::uint8_t> bytes);

// For many files written into one folder in one go (camtune-cli batch): each
// file replaced as WriteFileDurably replaces it (a new file beside it, renamed
// over it, so a reader never sees half a file), but without waiting for the
// device. Success means the folder names the new bytes; they are durable only
// after SyncFolder. An existing file is always replaced, never written in place.
// (On Windows each file's bytes are flushed as it is written, since only an
// administrator may flush a whole volume; SyncFolder is left the names.)
WriteResult WriteFileDeferred(const std::string& path, std::span<const std::uint8_t> bytes);

// Makes everything written into `folder` durable with one flush of its file
// system (syncfs on Linux, sync on other POSIX systems), then flushes the
// folder itself (on Windows only the folder, see WriteFileDeferred).
WriteResult SyncFolder(const std::string& folder);

}  // namespace camtune
