// What the file operations do and say alike on every system: the temporary
// file's name, the checks of a write and the texts of the failures that are
// the program's own rather than the system's.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "config/io/FileIdentity.h"
#include "config/io/FileIo.h"

namespace camtune::file_io {

using camtune::WriteResult;

inline constexpr const char* kNotARegularFile = "not a regular file";

// A hidden name nobody can guess, so that no one can place a file or link
// there first: ".camtune-" and 16 hex digits, ".tmp". The digits are a batch's
// random `series` and a file's `index` in it, so that a signal handler can name
// every temporary of a batch again without allocating.
inline constexpr std::size_t kTemporaryNameLength = 29;
using TemporaryNameBuffer = char[kTemporaryNameLength + 1];
void FormatTemporaryName(TemporaryNameBuffer& out, std::uint32_t series, std::uint32_t index);
std::uint32_t RandomSeries();
std::string TemporaryName();
// A name of that form: a temporary of this program, perhaps left by a save
// that was killed. Gives its series and index.
bool ParseTemporaryName(const char* name, std::uint32_t& series, std::uint32_t& index);

// The index of a series' marker: the one temporary its writer keeps locked
// (flock) while it lives, so that a later save can tell the temporaries of a
// writer that was killed from those of one still at work. A single save's
// temporary is its own marker; a batch of named temporaries has a file of its
// own. A batch's unnamed files, once given hidden names, and its hidden folder
// need none: each is locked itself.
inline constexpr std::uint32_t kMarkerIndex = 0xFFFFFFFFu;
// The index of a batch's folder that does not exist yet: gathered under this
// hidden name beside where it goes, then renamed whole.
inline constexpr std::uint32_t kFolderIndex = 0xFFFFFFFEu;
// The index of a marker being made: it takes the marker's name once locked.
inline constexpr std::uint32_t kMakingIndex = 0xFFFFFFFDu;

// Points where a test may stop a save (by killing its own process) or look at
// the folder. The program never sets them.
struct TestHooks {
  void (*step)(const char* where) = nullptr;
  bool namedTemporaries = false;  // as on a file system without unnamed files (FAT)
  // An error (errno) that the call at `where` reports in place of its own 0.
  int (*fail)(const char* where) = nullptr;
};
TestHooks& Hooks();
inline void Step(const char* where) {
  if (Hooks().step != nullptr) Hooks().step(where);
}
inline int Injected(const char* where, int err) {
  if (err == 0 && Hooks().fail != nullptr) return Hooks().fail(where);
  return err;
}

// A file opened and locked for a FileLock: the system's handle (kNoLock when
// nothing is locked) and the identity of the file it locks.
inline constexpr std::intptr_t kNoLock = -1;
struct LockedFile {
  std::intptr_t handle = kNoLock;
  FileIdentity identity;
};

// The bounded wait of one FileLock::Acquire, over every file it tries (a save
// that replaced the file meanwhile gives the path a new one). Each system asks
// for its lock without waiting and, while another program holds it, asks this
// for the pause before the next try. It says once, after a moment, which file
// is held, and ends the wait when the time SetLockWait allows has passed.
class LockWaiter {
 public:
  explicit LockWaiter(const std::string& path);
  // After a try that found the lock held: the pause before the next one, or
  // nothing once the wait is over (gaveUp() is then true).
  std::optional<std::chrono::milliseconds> NextPause();
  bool gaveUp() const { return gaveUp_; }

 private:
  const std::string& path_;
  const LockWait& wait_;
  std::chrono::steady_clock::time_point start_;
  bool noticed_ = false, gaveUp_ = false;
};

// How a FileLock is taken on every system. `lock` opens the file the path
// names now and waits for its lock; once it is granted, `namedNow` must give
// the locked file's identity (a save that replaced the file while this one
// waited has given the path a new file), else `release` lets the old one go
// and the new one is locked. Bounded, in case saves keep coming. The handle of
// the file locked, or kNoLock where the path names no regular file (a new one,
// which a save makes whole) or one that cannot be opened.
std::intptr_t LockNamedFile(const std::function<LockedFile()>& lock,
                            const std::function<std::optional<FileIdentity>()>& namedNow,
                            const std::function<void(std::intptr_t)>& release);

// "<reason>", or "only <done> of <total> bytes could be written: <reason>"
// once some bytes went out.
std::string WriteFailure(const std::string& reason, std::size_t done, std::size_t total);

// A file whose length promised `wanted` bytes but ended after `got`.
std::string ShortRead(std::size_t got, std::size_t wanted);

// A file written in place, checked afterwards: its length, then, where the
// file could be opened for reading, its bytes as `read` gives them (it fills the
// buffer from offset 0 and returns the system's reason or an empty string).
// Empty when the file holds exactly `bytes`, else why not.
std::string CheckWritten(std::int64_t size, std::span<const std::uint8_t> bytes,
                         const std::function<std::string(std::span<std::uint8_t>, std::size_t&)>& read);

// A write whose bytes landed, yet a later step (a flush, a close, the
// read-back, the folder's flush) failed: "<path> was written, but the system
// did not confirm it reached the disk: <reason>" (kNotConfirmed between the two).
inline constexpr const char* kNotConfirmed = " was written, but the system did not confirm it reached the disk: ";
WriteResult Unconfirmed(const std::string& path, const std::string& reason);

// A replace that reached the folder but could not make its new name durable.
std::string FolderNotFlushed(const std::string& reason);

}  // namespace camtune::file_io
