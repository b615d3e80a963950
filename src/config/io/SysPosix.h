// The POSIX calls the file layer is made of, each retried where the system
// was interrupted, and answering 0 or the cause (an errno value).
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "config/io/FileIo.h"

namespace camtune::file_io {

std::string Reason(int err);

// "<path>: <reason>".
WriteResult Failed(const std::string& path, const std::string& reason);
WriteResult Failed(const std::string& path, int err);

// A file with no write access, or a folder that takes no new name: a replace
// that meets it may still write the existing file in place.
bool DeniedByPermissions(int err);

// One open descriptor, closed on every way out. Close() says what close(2)
// said: some file systems report a failed write only there.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor();
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // 0 or the cause. Not retried on EINTR: the descriptor is released either way.
  int Close();
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// openat with O_CLOEXEC and O_NOCTTY: the descriptor, or -1 and errno.
int OpenAt(int folder, const std::string& path, int flags, mode_t mode = 0);

// Fills the buffer from offset 0 until it is full or the file ends; `got`
// says how far it came.
int ReadFully(int fd, std::span<std::uint8_t> buffer, std::size_t& got);

// Writes every byte from offset 0. A write that moves nothing and gives no
// reason is taken for a full device.
int WriteFully(int fd, std::span<const std::uint8_t> bytes, std::size_t& done);
std::string WriteFailure(int err, std::size_t done, std::size_t total);

// Until this returns 0 the bytes may still sit in memory.
int Sync(int fd);
// A folder's flush. Some file systems cannot flush a folder at all (EINVAL);
// there the files' own flushes are all there is.
int SyncFolder(int fd);
int Truncate(int fd, off_t size);

// The lock (flock) a live writer holds on its file, taken at once or not at all.
int LockNow(int fd);

struct Place {
  std::string folder, name;
};
Place SplitPath(const std::string& path);

// Names the unnamed (O_TMPFILE) file `fd` `name` in `folder`; the link fails
// rather than replace what has the name. 0, EEXIST, another cause, or ENOTSUP
// where this process cannot name such files.
int LinkUnnamed(int fd, int folder, const char* name);
// Whether LinkUnnamed can work here at all, asked before files are made that
// only it could name.
bool CanNameUnnamedFiles();

// Renames `from` to `to` in one folder only if nothing has the name `to`.
int RenameNoReplace(int folder, const char* from, const char* to);

// Gives `a` in `aFolder` the file named `b` in `bFolder` and `b` the file
// named `a`, at once (both must exist). ENOTSUP where the file system cannot.
int SwapNames(int aFolder, const char* a, int bFolder, const char* b);

}  // namespace camtune::file_io
