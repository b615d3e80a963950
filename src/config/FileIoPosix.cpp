// The file operations over POSIX calls (Linux and macOS).
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__) || defined(__APPLE__)
#include <sys/xattr.h>
#endif

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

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
  int Release() { return std::exchange(fd_, -1); }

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

// The named temporaries of the save under way, so that a signal that ends the
// program removes them first: the series' marker and its files first..first+count.
// Written only while no handler may read them (`active` is 0).
struct PendingTemporaries {
  volatile std::sig_atomic_t active = 0;
  int folder = -1;
  std::uint32_t series = 0, first = 0, count = 0;
};
PendingTemporaries pending;
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previousActions[std::size(kEndingSignals)];
bool installed[std::size(kEndingSignals)] = {};

extern "C" void RemovePendingTemporaries(int signal) {
  if (pending.active != 0) {
    file_io::TemporaryNameBuffer name;
    for (std::uint32_t i = 0; i < pending.count; ++i) {
      file_io::FormatTemporaryName(name, pending.series, pending.first + i);
      ::unlinkat(pending.folder, name, 0);
    }
    file_io::FormatTemporaryName(name, pending.series, file_io::kMarkerIndex);
    ::unlinkat(pending.folder, name, 0);
  }
  // The signal then does what it did before: it ends the program.
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
    if (kEndingSignals[i] == signal) ::sigaction(signal, &previousActions[i], nullptr);
  ::raise(signal);
}

// Watches a series of named temporaries while it lives. Only a signal whose
// default action ends the program is watched: a program that handles or
// ignores it keeps its own way.
class TemporaryGuard {
 public:
  TemporaryGuard(int folder, std::uint32_t series) {
    pending.active = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    pending.folder = folder;
    pending.series = series;
    pending.first = 0;
    pending.count = 0;
    struct sigaction action {};
    action.sa_handler = RemovePendingTemporaries;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
      struct sigaction before {};
      ::sigaction(kEndingSignals[i], nullptr, &before);
      if (before.sa_handler != SIG_DFL) continue;
      installed[i] = ::sigaction(kEndingSignals[i], &action, &previousActions[i]) == 0;
    }
    std::atomic_signal_fence(std::memory_order_seq_cst);
    pending.active = 1;
  }
  ~TemporaryGuard() {
    pending.active = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
      if (std::exchange(installed[i], false)) ::sigaction(kEndingSignals[i], &previousActions[i], nullptr);
  }
  TemporaryGuard(const TemporaryGuard&) = delete;
  TemporaryGuard& operator=(const TemporaryGuard&) = delete;

  // Files first..first+count-1 of the series may exist (set before each is made).
  void Cover(std::uint32_t first, std::uint32_t count) {
    std::atomic_signal_fence(std::memory_order_seq_cst);
    pending.first = first;
    pending.count = count;
    std::atomic_signal_fence(std::memory_order_seq_cst);
  }
};

// Takes the marker's lock at once: 0 or the cause. A marker is never empty
// once locked, so an empty one not locked may be one that is being made.
int LockMarker(int fd) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

// A temporary of a series whose marker is gone and which is older than any
// save takes is left over as well.
constexpr time_t kStaleAfterSeconds = time_t{10} * 60;

// Removes a hidden folder a batch gathered its new files in, with the files.
// Only what is in it is removed: it holds nothing but the batch's files.
void RemoveHiddenFolder(int parent, const char* name) {
  const int fd = OpenAt(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
  if (fd < 0) return;
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    ::close(fd);
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view n(entry->d_name);
    if (n != "." && n != "..") ::unlinkat(fd, entry->d_name, 0);
  }
  ::closedir(dir);
  ::unlinkat(parent, name, AT_REMOVEDIR);
}

// By series: its marker is held by a live writer, left by a killed one, or missing.
enum class Writer { Live, Killed, Unknown };

// The writer of a temporary without a marker: a batch's unnamed files and its
// hidden folder are locked (flock) by it before they hold anything. Killed:
// `held` then holds the lock, kept while the temporary is removed, so that a
// batch that has just made its hidden folder, and locks it only now, finds it
// gone and makes it again.
Writer WriterByOwnLock(int folder, const char* name, bool isFolder, int& held) {
  const int flags = isFolder ? O_RDONLY | O_DIRECTORY | O_NOFOLLOW : O_RDONLY | O_NOFOLLOW | O_NONBLOCK;
  Descriptor entry(OpenAt(folder, name, flags));
  if (!entry.valid()) return Writer::Unknown;
  if (LockMarker(entry.get()) != 0) return Writer::Live;
  held = entry.Release();
  return Writer::Killed;
}

// Removes this user's temporaries (and a batch's hidden folder) of writers
// that were killed: a series whose marker nobody holds locked (and which is not
// being made), a temporary without a marker that nobody holds locked, or one
// that is older than any save takes.
void RemoveStaleTemporaries(int folder) {
  const int copy = ::dup(folder);
  if (copy < 0) return;
  DIR* dir = ::fdopendir(copy);
  if (dir == nullptr) {
    ::close(copy);
    return;
  }
  struct Found {
    std::string name;
    std::uint32_t series;
    time_t modified;
    bool folder;
  };
  std::vector<Found> found;
  while (const dirent* entry = ::readdir(dir)) {
    std::uint32_t series = 0, index = 0;
    if (!file_io::ParseTemporaryName(entry->d_name, series, index)) continue;
    struct stat st {};
    if (::fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    const bool ours = S_ISREG(st.st_mode) || (S_ISDIR(st.st_mode) && index == file_io::kFolderIndex);
    if (ours && st.st_uid == ::geteuid()) found.push_back({entry->d_name, series, st.st_mtime, S_ISDIR(st.st_mode)});
  }
  ::closedir(dir);

  const time_t now = ::time(nullptr);
  std::map<std::uint32_t, Writer> writers;
  const auto writerOf = [&](std::uint32_t series) {
    if (const auto known = writers.find(series); known != writers.end()) return known->second;
    file_io::TemporaryNameBuffer marker;
    file_io::FormatTemporaryName(marker, series, file_io::kMarkerIndex);
    const Descriptor held(OpenAt(folder, marker, O_RDONLY | O_NOFOLLOW | O_NONBLOCK));
    struct stat st {};
    Writer writer = Writer::Unknown;
    // An empty marker may be one being made, unless it is older than any
    // save takes: then its writer was killed before it could fill it.
    if (held.valid() && ::fstat(held.get(), &st) == 0) {
      const bool filled = st.st_size > 0 || now - st.st_mtime > kStaleAfterSeconds;
      writer = filled && LockMarker(held.get()) == 0 ? Writer::Killed : Writer::Live;
    }
    return writers[series] = writer;
  };
  for (const Found& f : found) {
    Writer writer = writerOf(f.series);
    int lockFd = -1;
    if (writer == Writer::Unknown) writer = WriterByOwnLock(folder, f.name.c_str(), f.folder, lockFd);
    const Descriptor lock(lockFd);
    if (writer == Writer::Killed || (writer == Writer::Unknown && now - f.modified > kStaleAfterSeconds)) {
      if (f.folder)
        RemoveHiddenFolder(folder, f.name.c_str());
      else
        ::unlinkat(folder, f.name.c_str(), 0);
    }
  }
}

// Names the unnamed file `fd` `name` in `folder`: 0, EEXIST, another cause, or
// ENOTSUP where this process cannot name such files.
int LinkUnnamed(int fd, int folder, const char* name) {
#ifdef AT_EMPTY_PATH
  // Allowed to root; others name the file through /proc.
  if (::linkat(fd, "", folder, name, AT_EMPTY_PATH) == 0) return 0;
  if (errno != ENOENT && errno != EPERM) return errno;
#endif
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, self.c_str(), folder, name, AT_SYMLINK_FOLLOW) == 0) return 0;
  return errno == EEXIST ? EEXIST : ENOTSUP;
}

// Whether LinkUnnamed can work here at all, asked before files are made
// that only it could name.
bool CanNameUnnamedFiles() { return ::geteuid() == 0 || ::access("/proc/self/fd", X_OK) == 0; }

// The new file before it has its name: on Linux a file without a name
// (O_TMPFILE), which vanishes if the program is killed; where the file system
// has no such files, a hidden name that a signal or a later save removes. A
// named one is its series' marker, locked while it exists.
class Temporary {
 public:
  explicit Temporary(int folder) : folder_(folder) {}
  ~Temporary() {
    if (!named_.empty()) ::unlinkat(folder_, named_.c_str(), 0);
  }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;

  // 0 or the cause. `unnamed` false: a hidden name from the start.
  int Create(bool unnamed) {
#ifdef O_TMPFILE
    if (unnamed && !file_io::Hooks().namedTemporaries) {
      const int fd = OpenAt(folder_, ".", O_TMPFILE | O_RDWR, 0600);
      if (fd >= 0) {
        fd_ = std::make_unique<Descriptor>(fd);
        return LockMarker(fd);
      }
      // A file system without unnamed files; anything else is the answer.
      if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
    }
#endif
    for (int attempt = 0; attempt < 100; ++attempt) {
      file_io::TemporaryNameBuffer name;
      Watch(file_io::RandomSeries());
      file_io::FormatTemporaryName(name, series_, file_io::kMarkerIndex);
      const int fd = OpenAt(folder_, name, O_RDWR | O_CREAT | O_EXCL, 0600);
      if (fd >= 0) {
        fd_ = std::make_unique<Descriptor>(fd);
        named_ = name;
        return LockMarker(fd);
      }
      if (errno != EEXIST) return errno;
    }
    return EEXIST;
  }

  int fd() const { return fd_->get(); }
  bool unnamed() const { return named_.empty(); }
  int Close() { return fd_->Close(); }
  // The series whose marker this is, once it has a hidden name or is watched.
  std::uint32_t series() const { return series_; }
  TemporaryGuard& guard() { return *guard_; }
  // A series for the hidden names of others (a batch's files), watched for the
  // signals that end the program, while this file itself stays unnamed.
  void WatchUnnamed() {
    if (!guard_) Watch(file_io::RandomSeries());
  }

  // Gives the unnamed file (locked, complete) a hidden name of a series of
  // its own, whose marker it becomes. 0 or the cause.
  int NameHidden() {
    for (int attempt = 0; attempt < 100; ++attempt) {
      Watch(file_io::RandomSeries());
      file_io::TemporaryNameBuffer hidden;
      file_io::FormatTemporaryName(hidden, series_, file_io::kMarkerIndex);
      const int err = LinkUnnamed(fd(), folder_, hidden);
      if (err == EEXIST) continue;
      if (err != 0) return err;
      named_ = hidden;
      return 0;
    }
    return EEXIST;
  }

  // Gives the complete file the name `name` in the folder: by a rename over
  // what is there, or, for a new name, by a link that fails rather than replace
  // a file someone else made meanwhile. 0 or the cause; ENOTSUP: this unnamed
  // file cannot be named here, a named temporary can.
  int Publish(const std::string& name, bool isNew) {
    if (!unnamed()) return RenameOver(name);
    if (isNew) {
      const int err = LinkUnnamed(fd(), folder_, name.c_str());
      if (err != EEXIST) return err;
    }
    // A name cannot be given over an existing file: the file gets a hidden
    // name first, then replaces the old one by a rename.
    if (const int err = NameHidden(); err != 0) return err;
    file_io::Step("temporary named");
    return RenameOver(name);
  }

 private:
  // The one guard for a series at a time: the old one goes first.
  void Watch(std::uint32_t series) {
    guard_.reset();
    series_ = series;
    guard_ = std::make_unique<TemporaryGuard>(folder_, series);
  }

  int RenameOver(const std::string& name) {
    if (::renameat(folder_, named_.c_str(), folder_, name.c_str()) != 0) return errno;
    named_.clear();
    return 0;
  }

  int folder_;
  std::unique_ptr<Descriptor> fd_;
  std::string named_;
  std::uint32_t series_ = 0;
  std::unique_ptr<TemporaryGuard> guard_;
};

// A replace either ends the save (done or failed for good) or is impossible
// here, and then the existing file may still be written in place.
struct ReplaceOutcome {
  WriteResult result;
  bool impossible = false;
};

ReplaceOutcome Replace(const std::string& path, const std::string& target, std::span<const std::uint8_t> bytes,
                       const struct stat* old, bool unnamed = true) {
  const Place place = SplitPath(target);
  // The folder is opened first: without it the new name could not be made durable.
  const Descriptor folder(OpenAt(AT_FDCWD, place.folder, O_RDONLY | O_DIRECTORY));
  if (!folder.valid()) {
    const int err = errno;
    return {Failed(path, err), DeniedByPermissions(err)};
  }
  RemoveStaleTemporaries(folder.get());

  // Made 0600 (less the umask): it holds the passwords. A new file keeps that.
  Temporary temp(folder.get());
  if (const int err = temp.Create(unnamed); err != 0) return {Failed(path, err), DeniedByPermissions(err)};

  if (old != nullptr) {
    // The replacement keeps the old file's group and permission bits. A group
    // the user cannot give away would change who may read the settings, so that
    // file is written in place instead.
    struct stat now {};
    if (::fstat(temp.fd(), &now) != 0) return {Failed(path, errno)};
    if (now.st_gid != old->st_gid && ::fchown(temp.fd(), uid_t(-1), old->st_gid) != 0) {
      const int err = errno;
      return {Failed(path, err), DeniedByPermissions(err)};
    }
    if (::fchmod(temp.fd(), old->st_mode & 07777) != 0) return {Failed(path, errno)};
  }

  std::size_t done = 0;
  if (const int err = WriteFully(temp.fd(), bytes, done); err != 0)
    return {Failed(path, WriteFailure(err, done, bytes.size()))};
  if (const int err = Sync(temp.fd()); err != 0) return {Failed(path, err)};
  file_io::Step("temporary written");
  if (const int err = temp.Publish(place.name, old == nullptr); err != 0) {
    if (err == ENOTSUP && temp.unnamed()) return Replace(path, target, bytes, old, false);
    return {Failed(path, err), DeniedByPermissions(err)};
  }
  if (const int err = temp.Close(); err != 0) return {Failed(path, err)};
  // The new name reaches the device with the folder. Some file systems cannot
  // flush a folder at all (EINVAL); there the file's own flush is all there is.
  if (const int err = Sync(folder.get()); err != 0 && err != EINVAL)
    return {Failed(path, file_io::FolderNotFlushed(Reason(err)))};
  return {WriteResult{true, {}}};
}

// Writes over the existing file: its inode, links, owner and group stay. The
// file is opened for reading too, so that what reached it can be read back; a
// file the user may only write is checked by its length.
//
// A longer file is cut to the record's length first, then the record goes out
// in one write: a save killed on the way leaves the whole old record or the
// whole new one in the first 1792 bytes, never the new one with the old tail.
WriteResult WriteInPlace(const std::string& path, const std::string& target, std::span<const std::uint8_t> bytes) {
  bool canReadBack = true;
  int fd = OpenAt(AT_FDCWD, target, O_RDWR);
  if (fd < 0 && errno == EACCES) {
    canReadBack = false;
    fd = OpenAt(AT_FDCWD, target, O_WRONLY);
  }
  if (fd < 0) return Failed(path, errno);
  Descriptor file(fd);

  struct stat before {};
  if (::fstat(file.get(), &before) != 0) return Failed(path, errno);
  if (before.st_size > off_t(bytes.size())) {
    if (const int err = Truncate(file.get(), off_t(bytes.size())); err != 0) return Failed(path, err);
    file_io::Step("in place cut");
  }
  std::size_t done = 0;
  if (const int err = WriteFully(file.get(), bytes, done); err != 0)
    return Failed(path, WriteFailure(err, done, bytes.size()));
  file_io::Step("in place written");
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

// An access control list or any other extended attribute, which a replace
// would drop. The security label every file carries under SELinux is given to
// a new file by the system itself.
bool HasExtendedAttributes(const std::string& file) {
#if defined(__linux__) || defined(__APPLE__)
  const auto list = [&](char* names, std::size_t size) {
#ifdef __APPLE__
    return ::listxattr(file.c_str(), names, size, 0);
#else
    return ::listxattr(file.c_str(), names, size);
#endif
  };
  const ssize_t size = list(nullptr, 0);
  if (size <= 0) return false;
  std::string names(std::size_t(size), '\0');
  const ssize_t got = list(names.data(), names.size());
  if (got < 0) return true;  // they changed meanwhile: there are some
  for (std::size_t at = 0; at < std::size_t(got);) {
    const std::string_view name(names.c_str() + at);
    if (!name.empty() && name != "security.selinux") return true;
    at += name.size() + 1;
  }
#else
  (void)file;
#endif
  return false;
}

// The kernel's protected_symlinks rule, kept by the program so that it holds
// where the system leaves it off: in a sticky folder every user may write, a
// link is followed only when it belongs to this user or to the folder's owner.
// Otherwise another user could lead a save onto any file this user may write.
bool IsForeignLinkInSharedFolder(const std::string& path, const struct stat& link) {
  struct stat folder {};
  if (::stat(SplitPath(path).folder.c_str(), &folder) != 0) return false;
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return shared && link.st_uid != ::geteuid() && link.st_uid != folder.st_uid;
}

constexpr const char* kForeignLink =
    "a symbolic link of another user in a shared folder; it is not followed (remove it or save elsewhere)";

}  // namespace

FileLock::~FileLock() {
  if (handle_ != -1) ::close(int(handle_));
}
FileLock::FileLock(FileLock&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}
FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    if (handle_ != -1) ::close(int(handle_));
    handle_ = std::exchange(other.handle_, -1);
  }
  return *this;
}

namespace {
file_io::FileIdentity IdentityOf(const struct stat& st) { return {std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)}; }
}  // namespace

FileLock FileLock::Acquire(const std::string& path) {
  const auto lock = [&]() -> file_io::LockedFile {
    // O_NONBLOCK: a named pipe must not make this wait. A file the user may
    // only write is opened for writing: flock needs no particular access.
    int fd = OpenAt(AT_FDCWD, path, O_RDONLY | O_NONBLOCK);
    if (fd < 0 && errno == EACCES) fd = OpenAt(AT_FDCWD, path, O_WRONLY | O_NONBLOCK);
    if (fd < 0) return {};
    Descriptor file(fd);
    struct stat locked {};
    if (::fstat(file.get(), &locked) != 0 || !S_ISREG(locked.st_mode)) return {};
    while (::flock(file.get(), LOCK_EX) != 0) {
      if (errno != EINTR) return {};
    }
    return {file.Release(), IdentityOf(locked)};
  };
  const auto namedNow = [&]() -> std::optional<file_io::FileIdentity> {
    struct stat now {};
    if (::stat(path.c_str(), &now) != 0) return std::nullopt;
    return IdentityOf(now);
  };
  return FileLock(file_io::LockNamedFile(lock, namedNow, [](std::intptr_t fd) { ::close(int(fd)); }));
}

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
  const FileLock lock = FileLock::Acquire(path);
  return WriteFileDurably(path, bytes, lock);
}

WriteResult WriteFileDurably(const std::string& path, std::span<const std::uint8_t> bytes, const FileLock&) {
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
    if (IsForeignLinkInSharedFolder(path, link)) return Failed(path, kForeignLink);
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    if (!resolved) return Failed(path, errno);
    target = resolved.get();
  }

  // A rename would give the file a new inode and this user as its owner, and
  // would drop its access control list and other extended attributes.
  const bool keepIdentity = old.st_nlink > 1 || old.st_uid != ::geteuid() || HasExtendedAttributes(target);
  if (!keepIdentity) {
    ReplaceOutcome replaced = Replace(path, target, bytes, &old);
    if (!replaced.impossible) return std::move(replaced.result);
  }
  return WriteInPlace(path, target, bytes);
}

std::function<std::string(const std::string&)> StagedFolder::NameCheck(const std::string& folder) {
  // The folder may not be made yet: its nearest existing parent has its file system.
  std::string existing = folder.empty() ? "." : folder;
  struct stat st {};
  while (::stat(existing.c_str(), &st) != 0) {
    const std::size_t slash = existing.rfind('/');
    if (slash == std::string::npos) {
      existing = ".";
      break;
    }
    existing = slash == 0 ? "/" : existing.substr(0, slash);
  }
  const long longest = ::pathconf(existing.c_str(), _PC_NAME_MAX);
  return [longest](const std::string& name) -> std::string {
    if (longest <= 0 || name.size() <= std::size_t(longest)) return {};
    return "the name is " + std::to_string(name.size()) + " bytes long; the folder's file system takes at most " +
           std::to_string(longest);
  };
}

// Room for a batch of `files` unnamed files: each is kept open until it is
// named, and an existing file's lock is held while it is replaced. The soft
// limit of open files is raised as far as the hard one allows; no more files
// than this are kept, which the kernel holds in memory.
bool RoomForOpenFiles(std::size_t files) {
  constexpr std::size_t kMostOpenFiles = 65536;
  constexpr rlim_t kSpare = 64;  // for everything else the program opens
  if (files > kMostOpenFiles) return false;
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
  const rlim_t wanted = 2 * rlim_t(files) + kSpare;
  if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= wanted) return true;
  if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < wanted) return false;
  limit.rlim_cur = wanted;
  return ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

// Copies a staged file into the existing file `path`, written in place.
WriteResult WriteStagedInPlace(int staged, const std::string& path) {
  struct stat st {};
  if (staged < 0 || ::fstat(staged, &st) != 0) return Failed(path, errno);
  std::vector<std::uint8_t> bytes(std::size_t(st.st_size));
  std::size_t got = 0;
  if (const int err = ReadFully(staged, bytes, got); err != 0) return Failed(path, err);
  if (got != bytes.size()) return Failed(path, file_io::ShortRead(got, bytes.size()));
  return WriteInPlace(path, path, bytes);
}

struct StagedFolder::State {
  std::string path;
  std::unique_ptr<Descriptor> folder;  // declared first: the marker's removal needs it
  // Locked while the batch lives. Named only with named temporaries (FAT):
  // unnamed files, and a hidden folder, hold their own locks.
  std::unique_ptr<Temporary> marker;
  bool unnamed = false;      // staged as unnamed files, kept open in `files`
  bool hiddenNames = false;  // some of them have been given hidden names
  std::vector<int> files;    // -1 once named
  std::uint32_t staged = 0, named = 0;
  std::vector<bool> inPlace, existed;
  // A folder not made yet: `folder` is then where it goes, and the files are
  // gathered in a hidden folder there, renamed whole to `newFolder` at last.
  std::string newFolder;
  bool gathering = false;  // the hidden folder exists

  std::string Hidden(std::uint32_t index) const {
    file_io::TemporaryNameBuffer name;
    file_io::FormatTemporaryName(name, marker->series(), index);
    return name;
  }
  // The series of this batch's hidden names, watched for the signals that end
  // the program. With named temporaries the marker is named, so that a later
  // save knows them for those of a live writer.
  int NameMarker() {
    if (unnamed) {
      marker->WatchUnnamed();
      return 0;
    }
    return marker->unnamed() ? marker->NameHidden() : 0;
  }
  // A hidden name for the unnamed file `index`. 0 or the cause.
  int LinkHidden(std::uint32_t index);
  WriteResult NameUnnamed(const std::function<std::string()>& nextName);
  WriteResult GatherNewFolder(const std::function<std::string()>& nextName);
};

namespace {
// Makes the hidden folder `name` and locks it, so that a later save knows it
// for a live batch's. A save that finds it before it is locked takes it for a
// killed batch's and removes it: then it is made again. 0 or the cause;
// `exists` is set once the folder is this batch's to remove.
int MakeLockedFolder(int parent, const std::string& name, std::unique_ptr<Descriptor>& made, bool& exists) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Only a folder this batch made itself may still be there, on its way out.
    if (::mkdirat(parent, name.c_str(), 0777) != 0 && (errno != EEXIST || attempt == 0)) return errno;
    exists = true;
    file_io::Step("batch folder made");
    auto folder = std::make_unique<Descriptor>(OpenAt(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW));
    if (!folder->valid()) {
      if (errno == ENOENT) continue;
      return errno;
    }
    // Waits for a save that is removing it; a folder removed has no links.
    while (::flock(folder->get(), LOCK_EX) != 0) {
      if (errno != EINTR) return errno;
    }
    struct stat st {};
    if (::fstat(folder->get(), &st) != 0) return errno;
    if (st.st_nlink > 0) {
      made = std::move(folder);
      return 0;
    }
  }
  return EEXIST;
}
}  // namespace

// The new folder appears with every file or not at all: the files get their
// names in a hidden folder, which is flushed, then renamed to the folder's name.
WriteResult StagedFolder::State::GatherNewFolder(const std::function<std::string()>& nextName) {
  const int dir = folder->get();
  if (const int err = NameMarker(); err != 0) return Failed(path, err);
  const std::string hidden = Hidden(file_io::kFolderIndex);
  std::unique_ptr<Descriptor> made;
  if (const int err = MakeLockedFolder(dir, hidden, made, gathering); err != 0) return Failed(path, err);
  const Descriptor& gathered = *made;
  for (; named < staged; ++named) {
    const std::string name = nextName();
    int err = 0;
    if (unnamed)
      err = LinkUnnamed(files[named], gathered.get(), name.c_str());
    else if (::renameat(dir, Hidden(named).c_str(), gathered.get(), name.c_str()) != 0)
      err = errno;
    if (err == 0 && unnamed && ::close(std::exchange(files[named], -1)) != 0) err = errno;
    if (err != 0) return Failed(path + "/" + name, err);
  }
  if (const int err = Sync(gathered.get()); err != 0 && err != EINVAL)
    return Failed(path, file_io::FolderNotFlushed(Reason(err)));
  file_io::Step("batch folder gathered");
  // Fails rather than merge with a folder someone made meanwhile and filled.
  if (::renameat(dir, hidden.c_str(), dir, newFolder.c_str()) != 0) return Failed(path, errno);
  gathering = false;
  if (const int err = Sync(dir); err != 0 && err != EINVAL) return Failed(path, file_io::FolderNotFlushed(Reason(err)));
  return {true, {}};
}

int StagedFolder::State::LinkHidden(std::uint32_t index) {
  if (const int err = NameMarker(); err != 0) return err;
  hiddenNames = true;
  marker->guard().Cover(0, staged);
  return LinkUnnamed(files[index], folder->get(), Hidden(index).c_str());
}

// Everything that may wait or fail is done before the first name changes (the
// names read, the locks taken, hidden names made for files that replace
// others), so that the folder changes in one short run of links and renames.
// Files written in place follow.
WriteResult StagedFolder::State::NameUnnamed(const std::function<std::string()>& nextName) {
  const int dir = folder->get();
  std::vector<std::string> names(staged);
  std::vector<FileLock> locks;
  for (std::uint32_t i = 0; i < staged; ++i) {
    names[i] = nextName();
    // An existing file waits for a read-modify-write under way (set) to end.
    if (existed[i]) locks.push_back(FileLock::Acquire(path + "/" + names[i]));
  }
  // A link cannot replace a file: a file that replaces one is renamed over it.
  for (std::uint32_t i = 0; i < staged; ++i) {
    if (!existed[i] || inPlace[i]) continue;
    if (const int err = LinkHidden(i); err != 0) return Failed(path + "/" + names[i], err);
  }
  file_io::Step("batch ready to name");
  for (std::uint32_t i = 0; i < staged; ++i) {
    if (inPlace[i]) continue;
    bool overAFile = existed[i];
    int err = 0;
    if (!overAFile) {
      err = LinkUnnamed(files[i], dir, names[i].c_str());
      // A new name someone made meanwhile is replaced, as a rename replaces it.
      if (err == EEXIST) {
        overAFile = true;
        err = LinkHidden(i);
      }
    }
    if (err == 0 && overAFile && ::renameat(dir, Hidden(i).c_str(), dir, names[i].c_str()) != 0) err = errno;
    if (err != 0) return Failed(path + "/" + names[i], err);
  }
  for (std::uint32_t i = 0; i < staged; ++i) {
    if (!inPlace[i]) continue;
    if (WriteResult written = WriteStagedInPlace(files[i], path + "/" + names[i]); !written.ok) return written;
  }
  named = staged;
  for (int& fd : files)
    if (::close(std::exchange(fd, -1)) != 0) return Failed(path, errno);
  return {true, {}};
}

StagedFolder::StagedFolder() : state_(std::make_unique<State>()) {}

StagedFolder::~StagedFolder() {
  const State& s = *state_;
  for (const int fd : s.files)
    if (fd >= 0) ::close(fd);
  if (!s.marker) return;
  // Named files have hidden names from the start; unnamed ones once given them.
  if (!s.unnamed || s.hiddenNames)
    for (std::uint32_t i = s.named; i < s.staged; ++i) ::unlinkat(s.folder->get(), s.Hidden(i).c_str(), 0);
  if (s.gathering) RemoveHiddenFolder(s.folder->get(), s.Hidden(file_io::kFolderIndex).c_str());
}

WriteResult StagedFolder::Open(const std::string& folder, std::size_t files) {
  State& s = *state_;
  s.path = folder;
  std::string where = folder;
  while (where.size() > 1 && where.back() == '/') where.pop_back();
  struct stat st {};
  if (::stat(where.c_str(), &st) != 0 && errno == ENOENT) {
    const Place place = SplitPath(where);
    if (!place.name.empty() && place.name != "." && place.name != "..") {
      s.newFolder = place.name;
      where = place.folder;
    }
  }
  s.folder = std::make_unique<Descriptor>(OpenAt(AT_FDCWD, where, O_RDONLY | O_DIRECTORY));
  if (!s.folder->valid()) return Failed(folder, errno);
  RemoveStaleTemporaries(s.folder->get());
  // The files are made without names where the file system and the limit of
  // open files allow: a batch killed before it names them leaves nothing.
  // Otherwise under hidden names, which its marker tells from a live batch's.
  const bool unnamed = CanNameUnnamedFiles() && RoomForOpenFiles(files);
  s.marker = std::make_unique<Temporary>(s.folder->get());
  if (const int err = s.marker->Create(unnamed); err != 0) return Failed(folder, err);
  // Never empty once named, so that a save can tell a killed batch's marker.
  std::size_t done = 0;
  static constexpr std::uint8_t kMark[] = {'\n'};
  if (const int err = WriteFully(s.marker->fd(), kMark, done); err != 0) return Failed(folder, err);
  s.unnamed = unnamed && s.marker->unnamed();
  if (!s.unnamed) {
    if (const int err = s.NameMarker(); err != 0) return Failed(folder, err);
  }
  return {true, {}};
}

WriteResult StagedFolder::Stage(const std::string& name, std::span<const std::uint8_t> bytes) {
  State& s = *state_;
  const std::string path = s.path + "/" + name;
  const int folder = s.folder->get();
  struct stat old {};
  bool exists = true, inPlace = false;
  if (!s.newFolder.empty()) {
    exists = false;
  } else if (::fstatat(folder, name.c_str(), &old, 0) != 0) {
    if (errno != ENOENT) return Failed(path, errno);
    exists = false;
  } else {
    if (S_ISDIR(old.st_mode)) return Failed(path, EISDIR);
    if (!S_ISREG(old.st_mode)) return Failed(path, kNotARegularFile);
    struct stat link {};
    if (::fstatat(folder, name.c_str(), &link, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(link.st_mode)) {
      if (IsForeignLinkInSharedFolder(path, link)) return Failed(path, kForeignLink);
      inPlace = true;
    }
    inPlace = inPlace || old.st_nlink > 1 || old.st_uid != ::geteuid() || HasExtendedAttributes(path);
  }

  int fd = -1;
  if (s.unnamed) {
#ifdef O_TMPFILE
    fd = OpenAt(folder, ".", O_TMPFILE | O_RDWR, 0600);
#endif
    // Locked before it may get a hidden name, which a later save then knows
    // for a live batch's.
    if (const int err = fd >= 0 ? LockMarker(fd) : 0; err != 0) {
      ::close(fd);
      return Failed(path, err);
    }
  } else {
    s.marker->guard().Cover(0, s.staged + 1);
    fd = OpenAt(folder, s.Hidden(s.staged), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) ++s.staged;
  }
  if (fd < 0) return Failed(path, errno);
  Descriptor temp(fd);
  if (exists && !inPlace) {
    struct stat now {};
    if (::fstat(temp.get(), &now) != 0) return Failed(path, errno);
    // A group the user cannot give away: written in place, as a save would.
    if (now.st_gid != old.st_gid && ::fchown(temp.get(), uid_t(-1), old.st_gid) != 0) inPlace = true;
    if (!inPlace && ::fchmod(temp.get(), old.st_mode & 07777) != 0) return Failed(path, errno);
  }
  std::size_t done = 0;
  if (const int err = WriteFully(temp.get(), bytes, done); err != 0)
    return Failed(path, WriteFailure(err, done, bytes.size()));
  if (s.unnamed) {
    s.files.push_back(temp.Release());
    ++s.staged;
  } else if (const int err = temp.Close(); err != 0) {
    return Failed(path, err);
  }
  s.inPlace.push_back(inPlace);
  s.existed.push_back(exists);
  file_io::Step("batch file staged");
  return {true, {}};
}

WriteResult StagedFolder::Commit(const std::function<std::string()>& nextName) {
  State& s = *state_;
  const int folder = s.folder->get();
#ifdef __linux__
  // One flush of the whole file system: every staged file's data.
  if (::syncfs(folder) != 0) return Failed(s.path, errno);
#else
  ::sync();
#endif
  file_io::Step("batch flushed");
  if (!s.newFolder.empty()) return s.GatherNewFolder(nextName);
  if (s.unnamed) {
    if (WriteResult named = s.NameUnnamed(nextName); !named.ok) return named;
  }
  for (; s.named < s.staged; ++s.named) {
    const std::uint32_t i = s.named;
    const std::string name = nextName();
    const std::string path = s.path + "/" + name;
    // An existing file waits for a read-modify-write under way (set) to end.
    const FileLock lock = s.existed[i] ? FileLock::Acquire(path) : FileLock();
    if (s.inPlace[i]) {
      const Descriptor staged(OpenAt(folder, s.Hidden(i), O_RDONLY));
      if (WriteResult written = WriteStagedInPlace(staged.get(), path); !written.ok) return written;
      ::unlinkat(folder, s.Hidden(i).c_str(), 0);
    } else if (::renameat(folder, s.Hidden(i).c_str(), folder, name.c_str()) != 0) {
      return Failed(path, errno);
    }
  }
  if (const int err = Sync(folder); err != 0 && err != EINVAL)
    return Failed(s.path, file_io::FolderNotFlushed(Reason(err)));
  return {true, {}};
}

}  // namespace camtune
