// FileLock on Windows. Windows' locks are binding: a locked range cannot be
// read or written through another handle. The lock is therefore taken on one
// byte far past the end of any configuration file, where nobody reads or
// writes, as other programs that lock files for their own kind do.
//
// The wait is bounded: the lock is asked for without waiting, again and again,
// until it is granted or the time set by SetLockWait has passed.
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

// Asks for the lock until it is granted or the wait is over.
bool WaitForLock(HANDLE file, LockWaiter& waiter) {
  for (;;) {
    OVERLAPPED where = At(kLockOffset);
    if (::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &where)) return true;
    if (::GetLastError() != ERROR_LOCK_VIOLATION && ::GetLastError() != ERROR_IO_PENDING) return false;
    const auto pause = waiter.NextPause();
    if (!pause) return false;
    ::Sleep(DWORD(pause->count()));
  }
}

}  // namespace

void FileLock::Release(std::intptr_t handle) { ::CloseHandle(LockHandle(handle)); }

FileLock FileLock::Acquire(const std::string& path) {
  std::wstring wide;
  if (!Widen(path, wide) || wide.empty()) return {};
  LockWaiter waiter(path);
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
    if (!WaitForLock(file.get(), waiter)) return {};
    return {reinterpret_cast<std::intptr_t>(file.Release()), IdentityOf(info)};
  };
  const auto namedNow = [&]() -> std::optional<FileIdentity> {
    const Handle file(OpenFile(wide, FILE_READ_ATTRIBUTES, kShareAll, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.valid() || !::GetFileInformationByHandle(file.get(), &info)) return std::nullopt;
    return IdentityOf(info);
  };
  FileLock locked(LockNamedFile(lock, namedNow, Release));
  locked.timedOut_ = waiter.gaveUp();
  return locked;
}

}  // namespace camtune
