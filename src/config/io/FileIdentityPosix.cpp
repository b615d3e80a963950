#include <sys/stat.h>

#include "config/io/FileIdentity.h"

namespace camtune::file_io {

std::optional<FileIdentity> RegularFileIdentity(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return FileIdentity{std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)};
}

}  // namespace camtune::file_io
