/*
 * Each wrapper turns a POSIX failure into a returned errno value, read at once so that no later
 * call can overwrite it; OpenAt alone hands back a descriptor or -1 and leaves errno set. Reads
 * and writes carry their own offset, so the descriptor's file position plays no part. Written
 * bytes last through a crash only after Sync, and a new name only after SyncFolder on its folder.
 * Naming, renaming and swapping try the strongest system call first and report ENOTSUP where
 * nothing can do the job.
 */
#include "config/io/SysPosix.h"

#include <sys/file.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/fs.h>
#include <sys/syscall.h>
#endif

#include <cerrno>
#include <system_error>

#include "config/io/FileIoCommon.h"

namespace camtune::file_io {

std::string Reason(int err) { return std::system_category().message(err); }

WriteResult Failed(const std::string& path, const std::string& reason) { return {false, path + ": " + reason}; }
WriteResult Failed(const std::string& path, int err) { return Failed(path, Reason(err)); }

bool DeniedByPermissions(int err) { return err == EACCES || err == EPERM; }

Descriptor::~Descriptor() {
  if (fd_ >= 0) ::close(fd_);
}

// The member becomes -1 before the close, so the destructor cannot close a number that another
// thread may have been given since.
int Descriptor::Close() { return ::close(std::exchange(fd_, -1)) == 0 ? 0 : errno; }

int OpenAt(int folder, const std::string& path, int flags, mode_t mode) {
  int fd = -1;
  do {
    fd = ::openat(folder, path.c_str(), flags | O_CLOEXEC | O_NOCTTY, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

int ReadFully(int fd, std::span<std::uint8_t> buffer, std::size_t& got) {
  got = 0;
  while (got < buffer.size()) {
    // A short read just moves the offset on. A 60-byte file read into 100 bytes ends with `got` at
    // 60 and a result of 0, so the caller must compare `got` itself.
    const ssize_t n = ::pread(fd, buffer.data() + got, buffer.size() - got, off_t(got));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) break;
    got += std::size_t(n);
  }
  return 0;
}

int WriteFully(int fd, std::span<const std::uint8_t> bytes, std::size_t& done) {
  done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, off_t(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return ENOSPC;
    done += std::size_t(n);
  }
  return 0;
}

std::string WriteFailure(int err, std::size_t done, std::size_t total) {
  return WriteFailure(Reason(err), done, total);
}

int Sync(int fd) {
#ifdef F_FULLFSYNC
  // macOS: fsync alone leaves the data in the drive's cache.
  if (::fcntl(fd, F_FULLFSYNC) == 0) return 0;
#endif
  // Also reached on macOS when the full flush is refused, as some file systems do not offer it.
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

int SyncFolder(int fd) {
  const int err = Sync(fd);
  return err == EINVAL ? 0 : err;
}

int Truncate(int fd, off_t size) {
  while (::ftruncate(fd, size) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

int LockNow(int fd) {
  // A lock held elsewhere answers EWOULDBLOCK at once. The lock lasts only while the descriptor,
  // or a duplicate of it, stays open.
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

Place SplitPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // "a.cfg" gives "." and "a.cfg"; "/a.cfg" gives "/" and "a.cfg"; "x/" gives "x" and an empty
  // name.
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

int LinkUnnamed(int fd, int folder, const char* name) {
#ifdef AT_EMPTY_PATH
  // Allowed to root; others name the file through /proc.
  if (::linkat(fd, "", folder, name, AT_EMPTY_PATH) == 0) return 0;
  // These two causes can mean a missing privilege, so the /proc route gets its turn; others, such
  // as EEXIST, are final.
  if (errno != ENOENT && errno != EPERM) return errno;
#endif
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, self.c_str(), folder, name, AT_SYMLINK_FOLLOW) == 0) return 0;
  return errno == EEXIST ? EEXIST : ENOTSUP;
}

bool CanNameUnnamedFiles() { return ::geteuid() == 0 || ::access("/proc/self/fd", X_OK) == 0; }

int RenameNoReplace(int folder, const char* from, const char* to) {
#if defined(__linux__) && defined(SYS_renameat2)
  // FAT takes this too, where it has no hard links.
  if (::syscall(SYS_renameat2, folder, from, folder, to, RENAME_NOREPLACE) == 0) return 0;
  // EINVAL (a file system without the flag) and ENOSYS (a kernel without the call) lead to the
  // hard link below.
  if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
  // A second name, which fails on an existing one, then the first one goes.
  if (::linkat(folder, from, folder, to, 0) != 0) return errno;
  ::unlinkat(folder, from, 0);
  return 0;
}

int SwapNames(int aFolder, const char* a, int bFolder, const char* b) {
#if defined(__linux__) && defined(SYS_renameat2)
  if (::syscall(SYS_renameat2, aFolder, a, bFolder, b, RENAME_EXCHANGE) == 0) return 0;
  return errno == EINVAL || errno == ENOSYS ? ENOTSUP : errno;
#else
  (void)aFolder, (void)a, (void)bFolder, (void)b;
  return ENOTSUP;
#endif
}

}  // namespace camtune::file_io
