// FileLock over flock(2), with a bounded wait: flock needs only read access,
// so any program that can read the file can hold it.
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

#include "config/io/FileIo.h"
#include "config/io/FileIoCommon.h"
#include "config/io/SysPosix.h"

namespace camtune {

FileLock::~FileLock() {
  if (handle_ != -1) ::close(int(handle_));
}
FileLock::FileLock(FileLock&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), timedOut_(std::exchange(other.timedOut_, false)) {}
FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    if (handle_ != -1) ::close(int(handle_));
    handle_ = std::exchange(other.handle_, -1);
    timedOut_ = std::exchange(other.timedOut_, false);
  }
  return *this;
}

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kPollEvery{10};

file_io::FileIdentity IdentityOf(const struct stat& st) { return {std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)}; }

// Asks for the lock until it is granted or the wait is over, saying once,
// after a moment, which file is held. 0, ETIMEDOUT or another cause.
int WaitForLock(int fd, const std::string& path, Clock::time_point start, bool& noticed) {
  const LockWait& wait = CurrentLockWait();
  for (;;) {
    const int err = file_io::LockNow(fd);
    if (err != EWOULDBLOCK) return err;
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    if (waited >= wait.giveUpAfter) return ETIMEDOUT;
    if (!noticed && waited >= wait.noticeAfter) {
      noticed = true;
      if (wait.notice) wait.notice(path);
    }
    std::this_thread::sleep_for(std::min(kPollEvery, wait.giveUpAfter - waited));
  }
}

}  // namespace

FileLock FileLock::Acquire(const std::string& path) {
  const Clock::time_point start = Clock::now();
  bool noticed = false, gaveUp = false;
  const auto lock = [&]() -> file_io::LockedFile {
    // O_NONBLOCK: a named pipe must not make this wait. A file the user may
    // only write is opened for writing: flock needs no particular access.
    int fd = file_io::OpenAt(AT_FDCWD, path, O_RDONLY | O_NONBLOCK);
    if (fd < 0 && errno == EACCES) fd = file_io::OpenAt(AT_FDCWD, path, O_WRONLY | O_NONBLOCK);
    if (fd < 0) return {};
    file_io::Descriptor file(fd);
    struct stat locked {};
    if (::fstat(file.get(), &locked) != 0 || !S_ISREG(locked.st_mode)) return {};
    const int err = WaitForLock(file.get(), path, start, noticed);
    gaveUp = err == ETIMEDOUT;
    if (err != 0) return {};
    return {file.Release(), IdentityOf(locked)};
  };
  const auto namedNow = [&]() -> std::optional<file_io::FileIdentity> {
    struct stat now {};
    if (::stat(path.c_str(), &now) != 0) return std::nullopt;
    return IdentityOf(now);
  };
  FileLock taken(file_io::LockNamedFile(lock, namedNow, [](std::intptr_t fd) { ::close(int(fd)); }));
  taken.timedOut_ = gaveUp;
  return taken;
}

}  // namespace camtune
