// The few file operations the configuration file needs, written over the
// system's own calls so that the record's library, and camtune-cli with it,
// needs no framework. Paths are UTF-8: the system's own bytes on Linux and
// macOS; on Windows they reach the system as UTF-16, and a name that is not
// valid UTF-8 is refused. Every failure carries the path and the system's
// reason.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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
  // ok is false, yet the file already holds the new bytes: a step after they
  // landed (a flush, a close, the read-back, the folder's flush) failed, so
  // the system did not confirm that they reached the disk.
  bool unconfirmed = false;
  // ok is false because the name was taken (CreateFileDurably): nothing was written.
  bool alreadyExists = false;
  // ok is false because another program held the file's lock for longer than
  // the wait allows (see SetLockWait): nothing was written.
  bool lockTimedOut = false;
};

// What a failed write tells the user, as one sentence without the "error: ":
// "cannot write <path>: <reason>", or, where the bytes landed,
// "<path> was written, but the system did not confirm it reached the disk: <reason>".
std::string WriteFailureText(const WriteResult& failed);

// How long a save waits for a file another program holds locked, and what it
// says meanwhile. The notice is called once, after `noticeAfter`, with the
// path; after `giveUpAfter` the save gives up (lockTimedOut) and nothing is
// written. One setting for the whole process: camtune-cli prints the notice on
// standard error, the desktop program waits less and shows the failure.
struct LockWait {
  std::chrono::milliseconds noticeAfter{1000};
  std::chrono::milliseconds giveUpAfter{30000};
  std::function<void(const std::string& path)> notice;
};
void SetLockWait(LockWait wait);
const LockWait& CurrentLockWait();

// What a save returns, with lockTimedOut, when the wait ran out: "<path>:
// another program holds the file (gave up after 30 s); nothing was written".
WriteResult LockTimedOut(const std::string& path);

// An exclusive lock on an existing file, held for a whole read-modify-write so
// that two programs changing one file at the same time cannot lose either's
// change: the second waits for the first. Released when the object goes. On
// POSIX systems an advisory flock; on Windows a byte range far past the end of
// any configuration file (LockFileEx), so that it never stands in the way of a
// program that only reads or writes the file.
class FileLock {
 public:
  FileLock() = default;
  ~FileLock();
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Waits for the lock on the file `path` names (through a symbolic link). Once
  // granted, the path must still name the locked file (a save that replaced it
  // meanwhile gives it a new one), else the new file is locked. A path that
  // names no regular file (a new file, which a save creates whole) or one that
  // cannot be opened locks nothing: the read or the write then says why.
  //
  // The wait is bounded (SetLockWait): past it, timedOut() is true, nothing is
  // held, and the caller must not write.
  static FileLock Acquire(const std::string& path);

  bool held() const { return handle_ != -1; }
  bool timedOut() const { return timedOut_; }

 private:
  explicit FileLock(std::intptr_t handle) : handle_(handle) {}
  // Closes the locked file's descriptor or handle: each system's own call.
  static void Release(std::intptr_t handle);
  std::intptr_t handle_ = -1;  // the locked file's descriptor or handle
  bool timedOut_ = false;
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
// marked read-only is refused, not overwritten. A file with an access control
// list or other extended attributes is written in place too: a replace would
// drop them. In place, a longer file is cut to the new length before the one
// write, so that a save stopped on the way leaves the whole old record or the
// whole new one at the start of the file.
//
// On Linux the new file is made without a name (O_TMPFILE) and named only when
// complete, so a save killed half-way leaves nothing behind; where the file
// system cannot (FAT), a hidden temporary is used, removed on SIGINT, SIGTERM
// and SIGHUP, and a later save in the folder removes this program's own stale
// ones. Either is created 0600: it may hold the camera's passwords. A new file
// keeps 0600 (less the umask), a replaced one gets the old file's bits.
//
// In a sticky folder every user may write (such as /tmp), a symbolic link
// anywhere on `path` owned by neither this user nor the folder's owner is
// refused, as the kernel's protected_symlinks rule would. A step that fails
// once the bytes are in the file (a flush, the read-back, the folder's flush)
// is reported as unconfirmed, never as a file that could not be written.
//
// The first form takes the file's FileLock for the write; the second is for a
// caller that already holds it for its whole read-modify-write.
WriteResult WriteFileDurably(const std::string& path, std::span<const std::uint8_t> bytes);
WriteResult WriteFileDurably(const std::string& path, std::span<const std::uint8_t> bytes, const FileLock& held);

// Makes a new file at `path` holding exactly `bytes`, as WriteFileDurably does,
// but only if nothing has the name when the new file gets it: a file someone
// made meanwhile is never replaced (alreadyExists), so that of two programs
// creating one name, one fails.
WriteResult CreateFileDurably(const std::string& path, std::span<const std::uint8_t> bytes);

// Many files written into one folder all or nothing (camtune-cli batch). Each
// file is first written without its name (0600: it may hold the camera's
// passwords; a file it replaces lends it its group and bits), without waiting
// for the device. Only when every one is complete does Commit flush them all
// with one flush of the file system (syncfs on Linux; on Windows each file as
// it is written, as only an administrator may flush a volume) and give them
// their names. Until then the folder's files are untouched.
//
// On Linux the files are made unnamed (O_TMPFILE) and kept open where the
// limit of open files allows, so that a batch killed before Commit leaves
// nothing behind. Otherwise they have hidden temporary names in one hidden
// folder, which goes when the object goes, with a signal that ends the
// program, or with a later save that finds it stale.
//
// An existing file follows the save policy: one whose identity a replace
// would change is written in place at Commit; a symbolic link in the folder
// is replaced by the new file, never followed. Commit locks each existing
// file once, in one order, and names the files in one run that no signal
// cuts in two: a rename that fails there puts back what the run had named.
class StagedFolder {
 public:
  StagedFolder();
  ~StagedFolder();
  StagedFolder(const StagedFolder&) = delete;
  StagedFolder& operator=(const StagedFolder&) = delete;

  // A check of names for `folder`: empty when a name fits its file system
  // (or, for a folder not made yet, its nearest existing parent's), and on
  // Windows the length of a path, else why not.
  static std::function<std::string(const std::string&)> NameCheck(const std::string& folder);

  // Opens `folder` for a batch of `files` files. A folder that does not exist
  // yet (its parent must) is made at Commit, whole: its files are gathered in
  // a hidden folder beside it, which gets the folder's name last, so that it
  // appears with every file or not at all.
  WriteResult Open(const std::string& folder, std::size_t files);
  // Writes the next file's bytes under its temporary name; `name` is its name
  // in the folder.
  WriteResult Stage(const std::string& name, std::span<const std::uint8_t> bytes);
  // Flushes every staged file, then names them in the order staged; `nextName`
  // gives the names again in that order.
  WriteResult Commit(const std::function<std::string()>& nextName);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace camtune
