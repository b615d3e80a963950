// Which file a name in a folder is, without following a symbolic link: two
// names with one identity are one file (hard links; on Windows also two
// spellings of one name).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace camtune::file_io {

// The device and inode on POSIX systems, the volume's serial number and the
// file's index on Windows.
struct FileIdentity {
  std::uint64_t volume = 0, file = 0;
  bool operator==(const FileIdentity&) const = default;
  auto operator<=>(const FileIdentity&) const = default;
};

// The identity of the regular file `path` names itself (a symbolic link is
// not followed: it names no regular file), or nothing where it names none.
std::optional<FileIdentity> RegularFileIdentity(const std::string& path);

}  // namespace camtune::file_io
