#include "config/io/StaleSweep.h"

#include <dirent.h>
#include <unistd.h>

#include <ctime>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/io/FileIoCommon.h"
#include "config/io/SysPosix.h"

namespace camtune::file_io {
namespace {

// A temporary without a marker and older than any save takes is left over.
constexpr time_t kStaleAfterSeconds = time_t{10} * 60;

// By series: its marker is held by a live writer, left by a killed one, or missing.
enum class Writer { Live, Killed, Unknown };

// The writer of a temporary without a marker: a batch's unnamed files and its
// hidden folder are locked (flock) by it before they hold anything, and a
// marker before it gets its name. Killed: `held` then holds the lock, kept
// while the temporary is removed, so that a writer that has just made it, and
// locks it only now, finds it gone and makes it again.
Writer WriterByOwnLock(int folder, const char* name, bool isFolder, int& held) {
  const int flags = isFolder ? O_RDONLY | O_DIRECTORY | O_NOFOLLOW : O_RDONLY | O_NOFOLLOW | O_NONBLOCK;
  Descriptor entry(OpenAt(folder, name, flags));
  if (!entry.valid()) return Writer::Unknown;
  if (LockNow(entry.get()) != 0) return Writer::Live;
  held = entry.Release();
  return Writer::Killed;
}

// A marker gets its name only once it is locked (see TemporaryPosix), so one
// that nobody holds belongs to a writer that was killed.
Writer WriterByMarker(int folder, std::uint32_t series) {
  TemporaryNameBuffer marker;
  FormatTemporaryName(marker, series, kMarkerIndex);
  const Descriptor held(OpenAt(folder, marker, O_RDONLY | O_NOFOLLOW | O_NONBLOCK));
  if (!held.valid()) return Writer::Unknown;
  return LockNow(held.get()) == 0 ? Writer::Killed : Writer::Live;
}

}  // namespace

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
    if (!ParseTemporaryName(entry->d_name, series, index)) continue;
    struct stat st {};
    if (::fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    const bool ours = S_ISREG(st.st_mode) || (S_ISDIR(st.st_mode) && index == kFolderIndex);
    if (ours && st.st_uid == ::geteuid()) found.push_back({entry->d_name, series, st.st_mtime, S_ISDIR(st.st_mode)});
  }
  ::closedir(dir);

  const time_t now = ::time(nullptr);
  std::map<std::uint32_t, Writer> writers;
  for (const Found& f : found) {
    const auto known = writers.find(f.series);
    Writer writer = known != writers.end() ? known->second : writers[f.series] = WriterByMarker(folder, f.series);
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

}  // namespace camtune::file_io
