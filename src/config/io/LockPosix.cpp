// FileLock over flock(2), with a bounded wait: flock needs only read access,
// so any program that can read the file can hold it.
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <utility>

#include "config/io/FileIo.h"
#include "config/io/FileIoCommon.h"
#include "config/io/SysPosix.h"

namespace camtune {

void FileLock::Release(std::intptr_t handle) { ::close(int(handle)); }

namespace {

file_io::FileIdentity IdentityOf(const struct stat& st) { return {std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)}; }

// Asks for the lock until it is granted or the wait is over: 0, ETIMEDOUT or
// another cause.
int WaitForLock(int fd, file_io::LockWaiter& waiter) {
  for (;;) {
    const int err = file_io::LockNow(fd);
    if (err != EWOULDBLOCK) return err;
    const auto pause = waiter.NextPause();
    if (!pause) return ETIMEDOUT;
    std::this_thread::sleep_for(*pause);
  }
}

}  // namespace

FileLock FileLock::Acquire(const std::string& path) {
  file_io::LockWaiter waiter(path);
  const auto lock = [&]() -> file_io::LockedFile {
    // O_NONBLOCK: a named pipe must not make this wait. A file the user may
    // only write is opened for writing: flock needs no particular access.
    int fd = file_io::OpenAt(AT_FDCWD, path, O_RDONLY | O_NONBLOCK);
    if (fd < 0 && errno == EACCES) fd = file_io::OpenAt(AT_FDCWD, path, O_WRONLY | O_NONBLOCK);
    if (fd < 0) return {};
    file_io::Descriptor file(fd);
    struct stat locked {};
    if (::fstat(file.get(), &locked) != 0 || !S_ISREG(locked.st_mode)) return {};
    if (WaitForLock(file.get(), waiter) != 0) return {};
    return {file.Release(), IdentityOf(locked)};
  };
  const auto namedNow = [&]() -> std::optional<file_io::FileIdentity> {
    struct stat now {};
    if (::stat(path.c_str(), &now) != 0) return std::nullopt;
    return IdentityOf(now);
  };
  FileLock taken(file_io::LockNamedFile(lock, namedNow, Release));
  taken.timedOut_ = waiter.gaveUp();
  return taken;
}

}  // namespace camtune
