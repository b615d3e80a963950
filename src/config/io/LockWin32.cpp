// FileLock on Windows. Windows' locks are binding: a locked range cannot be
// read or written through another handle. The lock is therefore taken on one
// byte far past the end of any configuration file, where nobody reads or
// writes, as other programs that lock files for their own kind do.
//
// The wait is bounded: the lock is asked for without waiting, again and again,
// until it is granted or the time set by SetLockWait has passed.
#include <algorithm>
#include <chrono>
#include <optional>

#include "config/io/FileIoCommon.h"
#include "config/io/SysWin32.h"

namespace camtune {

namespace {

using namespace file_io;

constexpr std::size_t kLockOffset = std::size_t(1) << 30;

// FileLock keeps the locked file's HANDLE in the integer it shares with POSIX.
HANDLE LockHandle(std::intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);  // NOLINT(performance-no-int-to-ptr): it was a HANDLE
}

// The bounded wait of one Acquire, over every file it tries: the notice once,
// then giving up.
class Wait {
 public:
  explicit Wait(const std::string& path)
      : path_(path), wait_(CurrentLockWait()), start_(std::chrono::steady_clock::now()) {}

  // Takes the lock on the open file, or gives up: false, and gaveUp() says so
  // where the time ran out.
  bool Lock(HANDLE file) {
    for (DWORD pause = 1;; pause = std::min<DWORD>(pause * 2, 50)) {
      OVERLAPPED where = At(kLockOffset);
      if (::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &where)) return true;
      if (::GetLastError() != ERROR_LOCK_VIOLATION && ::GetLastError() != ERROR_IO_PENDING) return false;
      const auto waited = std::chrono::steady_clock::now() - start_;
      if (waited >= wait_.giveUpAfter) {
        gaveUp_ = true;
        return false;
      }
      if (!noticed_ && waited >= wait_.noticeAfter) {
        noticed_ = true;
        if (wait_.notice) wait_.notice(path_);
      }
      ::Sleep(pause);
    }
  }
  bool gaveUp() const { return gaveUp_; }

 private:
  const std::string& path_;
  const LockWait& wait_;
  std::chrono::steady_clock::time_point start_;
  bool noticed_ = false, gaveUp_ = false;
};

}  // namespace

FileLock::~FileLock() {
  if (handle_ != -1) ::CloseHandle(LockHandle(handle_));
}
FileLock::FileLock(FileLock&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), timedOut_(std::exchange(other.timedOut_, false)) {}
FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    if (handle_ != -1) ::CloseHandle(LockHandle(handle_));
    handle_ = std::exchange(other.handle_, -1);
    timedOut_ = std::exchange(other.timedOut_, false);
  }
  return *this;
}

FileLock FileLock::Acquire(const std::string& path) {
  std::wstring wide;
  if (!Widen(path, wide) || wide.empty()) return {};
  Wait wait(path);
  const auto lock = [&]() -> LockedFile {
    // Everyone else may still read, write, rename and remove the file. A file
    // the user may only write is opened for writing: either access may lock.
    HANDLE h = OpenFile(wide, GENERIC_READ, kShareAll, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (h == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_ACCESS_DENIED)
      h = OpenFile(wide, GENERIC_WRITE, kShareAll, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    Handle file(h);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.valid() || ::GetFileType(file.get()) != FILE_TYPE_DISK ||
        !::GetFileInformationByHandle(file.get(), &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      return {};
    if (!wait.Lock(file.get())) return {};
    return {reinterpret_cast<std::intptr_t>(file.Release()), IdentityOf(info)};
  };
  const auto namedNow = [&]() -> std::optional<FileIdentity> {
    const Handle file(OpenFile(wide, FILE_READ_ATTRIBUTES, kShareAll, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.valid() || !::GetFileInformationByHandle(file.get(), &info)) return std::nullopt;
    return IdentityOf(info);
  };
  const auto release = [](std::intptr_t handle) { ::CloseHandle(LockHandle(handle)); };
  FileLock locked(LockNamedFile(lock, namedNow, release));
  locked.timedOut_ = wait.gaveUp();
  return locked;
}

}  // namespace camtune
