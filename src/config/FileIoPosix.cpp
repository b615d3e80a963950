// The file operations over POSIX calls (Linux and macOS).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <memory>
#include <system_error>
#include <utility>

#include "config/FileIo.h"
#include "config/FileIoCommon.h"

namespace camtune {
namespace {

std::string Reason(int err) { return std::system_category().message(err); }

WriteResult Failed(const std::string& path, const std::string& reason) { return {false, path + ": " + reason}; }
WriteResult Failed(const std::string& path, int err) { return Failed(path, Reason(err)); }

using file_io::kNotARegularFile;

bool DeniedByPermissions(int err) { return err == EACCES || err == EPERM; }

// One open descriptor, closed on every way out. Close() says what close(2) said:
// some file systems report a failed write only there.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // 0 or the cause. Not retried on EINTR: the descriptor is released either way.
  int Close() { return ::close(std::exchange(fd_, -1)) == 0 ? 0 : errno; }

 private:
  int fd_;
};

int OpenAt(int folder, const std::string& path, int flags, mode_t mode = 0) {
  int fd = -1;
  do {
    fd = ::openat(folder, path.c_str(), flags | O_CLOEXEC | O_NOCTTY, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Fills the buffer from offset 0 until it is full or the file ends, through
// interrupted and short reads. 0 or the cause; `got` says how far it came.
int ReadFully(int fd, std::span<std::uint8_t> buffer, std::size_t& got) {
  got = 0;
  while (got < buffer.size()) {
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

// Writes every byte from offset 0, through interrupted and short writes. A write
// that moves nothing and gives no reason is taken for a full device.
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
  return file_io::WriteFailure(Reason(err), done, total);
}

// Until this returns 0 the bytes may still sit in memory.
int Sync(int fd) {
#ifdef F_FULLFSYNC
  // macOS: fsync alone leaves the data in the drive's cache.
  if (::fcntl(fd, F_FULLFSYNC) == 0) return 0;
#endif
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

int Truncate(int fd, off_t size) {
  while (::ftruncate(fd, size) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

struct Place {
  std::string folder, name;
};

Place SplitPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// A replace either ends the save (done or failed for good) or is impossible
// here, and then the existing file may still be written in place.
struct ReplaceOutcome {
  WriteResult result;
  bool impossible = false;
};

// Durability::Deferred leaves both flushes to a later SyncFolder.
enum class Durability { Now, Deferred };

ReplaceOutcome Replace(const std::string& path, const std::string& target, std::span<const std::uint8_t> bytes,
                       const struct stat* old, Durability durability = Durability::Now) {
  const Place place = SplitPath(target);
  // The folder is opened first: without it the new name could not be made durable.
  const Descriptor folder(OpenAt(AT_FDCWD, place.folder, O_RDONLY | O_DIRECTORY));
  if (!folder.valid()) {
    const int err = errno;
    return {Failed(path, err), DeniedByPermissions(err)};
  }

  // Permission bits as a new file gets them (0666 less the umask), or the old file's.
  const mode_t mode = old != nullptr ? (old->st_mode & 07777) : 0666;
  std::string tempName;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    tempName = file_io::TemporaryName();
    fd = OpenAt(folder.get(), tempName, O_WRONLY | O_CREAT | O_EXCL, mode);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    const int err = errno;
    return {Failed(path, err), DeniedByPermissions(err)};
  }
  Descriptor temp(fd);
  // From here on, every way out but success removes the temporary again.
  const auto abandon = [&](WriteResult failure, bool impossible = false) {
    ::unlinkat(folder.get(), tempName.c_str(), 0);
    return ReplaceOutcome{std::move(failure), impossible};
  };

  if (old != nullptr) {
    // The replacement keeps the old file's group and permission bits. A group
    // the user cannot give away would change who may read the settings, so that
    // file is written in place instead.
    struct stat now {};
    if (::fstat(temp.get(), &now) != 0) return abandon(Failed(path, errno));
    if (now.st_gid != old->st_gid && ::fchown(temp.get(), uid_t(-1), old->st_gid) != 0) {
      const int err = errno;
      return abandon(Failed(path, err), DeniedByPermissions(err));
    }
    if (::fchmod(temp.get(), old->st_mode & 07777) != 0) return abandon(Failed(path, errno));
  }

  std::size_t done = 0;
  if (const int err = WriteFully(temp.get(), bytes, done); err != 0)
    return abandon(Failed(path, WriteFailure(err, done, bytes.size())));
  if (durability == Durability::Now) {
    if (const int err = Sync(temp.get()); err != 0) return abandon(Failed(path, err));
  }
  if (const int err = temp.Close(); err != 0) return abandon(Failed(path, err));
  if (::renameat(folder.get(), tempName.c_str(), folder.get(), place.name.c_str()) != 0) {
    const int err = errno;
    return abandon(Failed(path, err), DeniedByPermissions(err));
  }
  if (durability == Durability::Deferred) return {WriteResult{true, {}}};
  // The new name reaches the device with the folder. Some file systems cannot
  // flush a folder at all (EINVAL); there the file's own flush is all there is.
  if (const int err = Sync(folder.get()); err != 0 && err != EINVAL)
    return {Failed(path, file_io::FolderNotFlushed(Reason(err)))};
  return {WriteResult{true, {}}};
}

// Writes over the existing file: its inode, links, owner and group stay. The
// file is opened for reading too, so that what reached it can be read back; a
// file the user may only write is checked by its length.
WriteResult WriteInPlace(const std::string& path, const std::string& target, std::span<const std::uint8_t> bytes) {
  bool canReadBack = true;
  int fd = OpenAt(AT_FDCWD, target, O_RDWR);
  if (fd < 0 && errno == EACCES) {
    canReadBack = false;
    fd = OpenAt(AT_FDCWD, target, O_WRONLY);
  }
  if (fd < 0) return Failed(path, errno);
  Descriptor file(fd);

  std::size_t done = 0;
  if (const int err = WriteFully(file.get(), bytes, done); err != 0)
    return Failed(path, WriteFailure(err, done, bytes.size()));
  if (const int err = Truncate(file.get(), off_t(bytes.size())); err != 0) return Failed(path, err);
  if (const int err = Sync(file.get()); err != 0) return Failed(path, err);

  struct stat after {};
  if (::fstat(file.get(), &after) != 0) return Failed(path, errno);
  std::function<std::string(std::span<std::uint8_t>, std::size_t&)> readBack;
  if (canReadBack) {
    readBack = [&](std::span<std::uint8_t> back, std::size_t& got) {
      const int err = ReadFully(file.get(), back, got);
      return err == 0 ? std::string() : Reason(err);
    };
  }
  if (std::string wrong = file_io::CheckWritten(after.st_size, bytes, readBack); !wrong.empty())
    return Failed(path, wrong);
  if (const int err = file.Close(); err != 0) return Failed(path, err);
  return {true, {}};
}

}  // namespace

FileHead ReadFileHead(const std::string& path, std::span<std::uint8_t> buffer) {
  FileHead head;
  const auto fail = [&](const std::string& reason) {
    head.error = path + ": " + reason;
    return head;
  };
  // O_NONBLOCK: opening a named pipe without a writer would otherwise wait for
  // one for ever. Nothing but a regular file is read at all: a pipe or a device
  // such as /dev/zero has no length to check and may never end. (On a regular
  // file the flag changes nothing.)
  const Descriptor file(OpenAt(AT_FDCWD, path, O_RDONLY | O_NONBLOCK));
  if (!file.valid()) return fail(Reason(errno));
  struct stat st {};
  if (::fstat(file.get(), &st) != 0) return fail(Reason(errno));
  if (S_ISDIR(st.st_mode)) return fail(Reason(EISDIR));
  if (!S_ISREG(st.st_mode)) return fail(kNotARegularFile);
  head.opened = true;
  head.size = st.st_size;
  if (head.size < std::int64_t(buffer.size())) return head;
  if (const int err = ReadFully(file.get(), buffer, head.got); err != 0) return fail(Reason(err));
  if (head.got < buffer.size()) return fail(file_io::ShortRead(head.got, buffer.size()));
  return head;
}

WriteResult WriteFileDurably(const std::string& path, std::span<const std::uint8_t> bytes) {
  struct stat old {};
  if (::stat(path.c_str(), &old) != 0) {
    // ENOENT: a new file, unless a folder on the way is missing, which the
    // replace then reports. Anything else (a parent that is a file, no access)
    // is reported as it is.
    if (errno != ENOENT) return Failed(path, errno);
    if (SplitPath(path).name.empty()) return Failed(path, ENOENT);
    return Replace(path, path, bytes, nullptr).result;
  }
  if (S_ISDIR(old.st_mode)) return Failed(path, EISDIR);
  if (!S_ISREG(old.st_mode)) return Failed(path, kNotARegularFile);

  // A symbolic link stays a link: the file it leads to is saved.
  std::string target = path;
  struct stat link {};
  if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    if (!resolved) return Failed(path, errno);
    target = resolved.get();
  }

  // A rename would give the file a new inode and this user as its owner.
  const bool keepIdentity = old.st_nlink > 1 || old.st_uid != ::geteuid();
  if (!keepIdentity) {
    ReplaceOutcome replaced = Replace(path, target, bytes, &old);
    if (!replaced.impossible) return std::move(replaced.result);
  }
  return WriteInPlace(path, target, bytes);
}

WriteResult WriteFileDeferred(const std::string& path, std::span<const std::uint8_t> bytes) {
  struct stat old {};
  if (::stat(path.c_str(), &old) != 0) {
    if (errno != ENOENT) return Failed(path, errno);
    if (SplitPath(path).name.empty()) return Failed(path, ENOENT);
    return Replace(path, path, bytes, nullptr, Durability::Deferred).result;
  }
  if (S_ISDIR(old.st_mode)) return Failed(path, EISDIR);
  if (!S_ISREG(old.st_mode)) return Failed(path, kNotARegularFile);
  return Replace(path, path, bytes, &old, Durability::Deferred).result;
}

WriteResult SyncFolder(const std::string& folder) {
  const Descriptor dir(OpenAt(AT_FDCWD, folder, O_RDONLY | O_DIRECTORY));
  if (!dir.valid()) return Failed(folder, errno);
#ifdef __linux__
  // One flush of the whole file system: the files' data and the folder's names.
  if (::syncfs(dir.get()) != 0) return Failed(folder, errno);
#else
  ::sync();
#endif
  if (const int err = Sync(dir.get()); err != 0 && err != EINVAL)
    return Failed(folder, file_io::FolderNotFlushed(Reason(err)));
  return {true, {}};
}

}  // namespace camtune
