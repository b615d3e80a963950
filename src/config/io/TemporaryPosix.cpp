#include "config/io/TemporaryPosix.h"

#include <unistd.h>

#include <cerrno>

#include "config/io/FileIoCommon.h"

namespace camtune::file_io {

Temporary::~Temporary() {
  if (!named_.empty()) ::unlinkat(folder_, named_.c_str(), 0);
}

int Temporary::Create(bool unnamed) {
#ifdef O_TMPFILE
  if (unnamed && !Hooks().namedTemporaries) {
    const int fd = OpenAt(folder_, ".", O_TMPFILE | O_RDWR, 0600);
    if (fd >= 0) {
      fd_ = std::make_unique<Descriptor>(fd);
      return LockNow(fd);
    }
    // A file system without unnamed files; anything else is the answer.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
  }
#else
  (void)unnamed;
#endif
  return CreateNamed();
}

// The file is made and locked under a name of its own first, and takes the
// marker's name only then: a marker nobody holds is always a killed writer's.
// One killed before it locked the file leaves a temporary without a marker,
// which a later save finds unlocked and removes.
int Temporary::CreateNamed() {
  for (int attempt = 0; attempt < 100; ++attempt) {
    Watch(RandomSeries());
    TemporaryNameBuffer making, marker;
    FormatTemporaryName(making, series_, kMakingIndex);
    FormatTemporaryName(marker, series_, kMarkerIndex);
    guard_->Cover(kMakingIndex, 1);
    const int fd = OpenAt(folder_, making, O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return errno;
    }
    fd_ = std::make_unique<Descriptor>(fd);
    Step("temporary made");
    int err = LockNow(fd);
    if (err == 0) err = RenameNoReplace(folder_, making, marker);
    guard_->Cover(0, 0);
    if (err == 0) {
      named_ = marker;
      return 0;
    }
    ::unlinkat(folder_, making, 0);
    fd_.reset();
    // A later save removed it before it was locked: it is made again.
    if (err != EEXIST && err != ENOENT && err != EWOULDBLOCK) return err;
  }
  return EEXIST;
}

void Temporary::WatchUnnamed() {
  if (!guard_) Watch(RandomSeries());
}

int Temporary::NameHidden() {
  for (int attempt = 0; attempt < 100; ++attempt) {
    Watch(RandomSeries());
    TemporaryNameBuffer hidden;
    FormatTemporaryName(hidden, series_, kMarkerIndex);
    const int err = LinkUnnamed(fd(), folder_, hidden);
    if (err == EEXIST) continue;
    if (err != 0) return err;
    named_ = hidden;
    return 0;
  }
  return EEXIST;
}

int Temporary::Publish(const std::string& name, Naming naming) {
  if (naming == Naming::CreateOnly) {
    const int err =
        unnamed() ? LinkUnnamed(fd(), folder_, name.c_str()) : RenameNoReplace(folder_, named_.c_str(), name.c_str());
    if (err == 0) named_.clear();
    return err;
  }
  if (naming == Naming::New && unnamed()) {
    const int err = LinkUnnamed(fd(), folder_, name.c_str());
    if (err != EEXIST) {
      if (err == 0) named_.clear();
      return err;
    }
  }
  if (unnamed()) {
    // A name cannot be given over an existing file: the file gets a hidden
    // name first, then replaces the old one by a rename.
    if (const int err = NameHidden(); err != 0) return err;
    Step("temporary named");
  }
  if (::renameat(folder_, named_.c_str(), folder_, name.c_str()) != 0) return errno;
  named_.clear();
  return 0;
}

void Temporary::Watch(std::uint32_t series) {
  guard_.reset();
  series_ = series;
  guard_ = std::make_unique<TemporaryGuard>(folder_, series);
}

}  // namespace camtune::file_io
