// ReadFileHead over POSIX calls.
#include <cerrno>

#include "config/io/FileIo.h"
#include "config/io/FileIoCommon.h"
#include "config/io/SysPosix.h"

namespace camtune {

FileHead ReadFileHead(const std::string& path, std::span<std::uint8_t> buffer) {
  using namespace file_io;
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
  if (head.got < buffer.size()) return fail(ShortRead(head.got, buffer.size()));
  return head;
}

}  // namespace camtune
