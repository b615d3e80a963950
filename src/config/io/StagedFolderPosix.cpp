// StagedFolder over POSIX calls: a batch's files staged without their names,
// then named in one short run.
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "config/io/ExistingFilePosix.h"
#include "config/io/FileIo.h"
#include "config/io/FileIoCommon.h"
#include "config/io/SavePolicy.h"
#include "config/io/SignalCleanup.h"
#include "config/io/SingleSavePosix.h"
#include "config/io/StaleSweep.h"
#include "config/io/SysPosix.h"
#include "config/io/TemporaryPosix.h"

namespace camtune {

using namespace file_io;

namespace {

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
  if (got != bytes.size()) return Failed(path, ShortRead(got, bytes.size()));
  return WriteInPlace(path, path, bytes);
}

// Makes the hidden folder `name` and locks it, so that a later save knows it
// for a live batch's. A save that finds it before it is locked takes it for a
// killed batch's and removes it: then it is made again. 0 or the cause;
// `exists` is set once the folder is this batch's to remove.
int MakeLockedFolder(int parent, const std::string& name, std::unique_ptr<Descriptor>& made, bool& exists) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Only a folder this batch made itself may still be there, on its way out.
    if (::mkdirat(parent, name.c_str(), 0777) != 0 && (errno != EEXIST || attempt == 0)) return errno;
    exists = true;
    Step("batch folder made");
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

// A batch makes files inside its folder and nowhere else: every name reaches
// the system relative to the folder, as one part of a path.
constexpr const char* kNotAName = "not a file name in the folder (a name holds no / and is not . or ..)";
bool IsNameInFolder(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

struct StagedFolder::State {
  std::string path;
  std::unique_ptr<Descriptor> folder;  // declared first: the hidden names' removal needs it
  // Unnamed files (O_TMPFILE), kept open in `files`: a batch killed before it
  // names them leaves nothing. The marker is such a file too; it watches the
  // series of the hidden names some of them get.
  bool unnamed = false;
  std::unique_ptr<Temporary> marker;
  bool hiddenNames = false;  // some unnamed files have been given hidden names
  // Otherwise (a file system without unnamed files, more files than may stay
  // open) the files are staged under hidden names in one hidden folder of
  // their own, locked while the batch lives, which one sweep removes whole
  // after a kill and a signal removes at once.
  std::unique_ptr<Descriptor> staging;
  std::unique_ptr<TemporaryGuard> guard;
  std::uint32_t series = 0;
  std::uint32_t staged = 0, named = 0;
  struct File {
    int fd = -1;  // an unnamed file, open until named; -1 once named
    bool inPlace = false;
    bool overAName = false;              // a rename gives it its name over what has it
    std::optional<FileIdentity> locked;  // the existing regular file it writes, locked at Commit
  };
  std::vector<File> files;
  // A folder not made yet: `folder` is then where it goes, and the files are
  // gathered in the hidden folder there, renamed whole to `newFolder` at last.
  std::string newFolder;
  bool hiddenFolder = false;  // the hidden folder exists
  // SIGINT, SIGTERM and SIGHUP wait from the start of the last run of names
  // until its end, or until what it left is cleared away.
  std::optional<EndingSignalsHeld> signalsHeld;

  std::string Hidden(std::uint32_t index) const {
    TemporaryNameBuffer name;
    FormatTemporaryName(name, series, index);
    return name;
  }
  // Where the staged files have their hidden names.
  int StagedIn() const { return unnamed ? folder->get() : staging->get(); }
  // A hidden name for the unnamed file `index`. 0 or the cause.
  int LinkHidden(std::uint32_t index);
  WriteResult LockExisting(const std::vector<std::string>& names, std::vector<FileLock>& locks) const;
  WriteResult Name(const std::function<std::string()>& nextName);
  // The steps of Name. How each file got its name, and so how it gives it back.
  enum class How { Linked, Moved, Swapped, Replaced };
  using Named = std::vector<std::pair<std::uint32_t, How>>;
  WriteResult ReadyToName(std::vector<std::string>& names, const std::function<std::string()>& nextName,
                          std::vector<FileLock>& locks);
  int NameOne(std::uint32_t index, const std::string& name, int from, How& how);
  std::string GiveBack(const Named& done, const std::vector<std::string>& names, int from) const;
  WriteResult EndNaming(const Named& done, const std::vector<std::string>& names, int from);
  WriteResult GatherNewFolder(const std::function<std::string()>& nextName);
};

// The new folder appears with every file or not at all: the files get their
// names in the hidden folder, which is flushed, then renamed to the folder's name.
WriteResult StagedFolder::State::GatherNewFolder(const std::function<std::string()>& nextName) {
  const int dir = folder->get();
  // From its making to its rename the hidden folder is never left by a
  // signal: one that comes meanwhile waits until the folder is named or gone.
  signalsHeld.emplace();
  if (unnamed) {
    marker->WatchUnnamed();
    series = marker->series();
    if (const int err = MakeLockedFolder(dir, Hidden(kFolderIndex), staging, hiddenFolder); err != 0)
      return Failed(path, err);
  }
  const int gathered = staging->get();
  for (; named < staged; ++named) {
    const std::string name = nextName();
    if (!IsNameInFolder(name)) return Failed(path + "/" + name, kNotAName);
    File& file = files[named];
    int err = 0;
    if (unnamed)
      err = LinkUnnamed(file.fd, gathered, name.c_str());
    else if (::renameat(gathered, Hidden(named).c_str(), gathered, name.c_str()) != 0)
      err = errno;
    if (err == 0 && unnamed && ::close(std::exchange(file.fd, -1)) != 0) err = errno;
    if (err != 0) return Failed(path + "/" + name, err);
  }
  if (const int err = Injected("batch folder flush", SyncFolder(gathered)); err != 0)
    return Failed(path, FolderNotFlushed(Reason(err)));
  Step("batch folder gathered");
  // Fails rather than merge with a folder someone made meanwhile and filled.
  if (::renameat(dir, Hidden(kFolderIndex).c_str(), dir, newFolder.c_str()) != 0) return Failed(path, errno);
  hiddenFolder = false;
  guard.reset();
  return {true, {}};
}

int StagedFolder::State::LinkHidden(std::uint32_t index) {
  marker->WatchUnnamed();
  series = marker->series();
  hiddenNames = true;
  marker->guard().Cover(0, staged);
  return LinkUnnamed(files[index].fd, folder->get(), Hidden(index).c_str());
}

// Each existing file's lock, taken once and in one order (by device and
// inode), so that two batches listing the same files in other orders cannot
// wait for each other.
WriteResult StagedFolder::State::LockExisting(const std::vector<std::string>& names,
                                              std::vector<FileLock>& locks) const {
  std::map<FileIdentity, std::uint32_t> byIdentity;
  for (std::uint32_t i = 0; i < staged; ++i)
    if (files[i].locked) byIdentity.emplace(*files[i].locked, i);
  for (const auto& [identity, i] : byIdentity) {
    const std::string file = path + "/" + names[i];
    locks.push_back(FileLock::Acquire(file));
    if (locks.back().timedOut()) return LockTimedOut(file);
  }
  return {true, {}};
}

// Everything that may wait or fail is done before the first name changes (the
// names read, the locks taken, hidden names made), so that the folder changes
// in one short run, which no signal cuts in two. A file that replaces another
// swaps names with it, so that the old one stays under the hidden name until
// the run has ended; a step that fails puts back what the run changed, and
// where that fails too, says which files are new. Files written in place follow.
WriteResult StagedFolder::State::Name(const std::function<std::string()>& nextName) {
  std::vector<std::string> names(staged);
  std::vector<FileLock> locks;
  if (WriteResult ready = ReadyToName(names, nextName, locks); !ready.ok) return ready;
  Step("batch ready to name");
  signalsHeld.emplace();
  const int from = StagedIn();
  Named done;
  for (std::uint32_t i = named; i < staged; ++i) {
    if (files[i].inPlace) continue;
    How how = How::Moved;
    if (const int err = NameOne(i, names[i], from, how); err != 0) {
      const std::string stillNew = GiveBack(done, names, from);
      WriteResult failed = Failed(path + "/" + names[i], err);
      if (!done.empty())
        failed.error += stillNew.empty() ? "; the files named before it were put back"
                                         : "; these files are new, the others are as they were: " + stillNew;
      return failed;
    }
    done.emplace_back(i, how);
    Step("batch file named");
  }
  return EndNaming(done, names, from);
}

// The names read and checked, the existing files locked, and a hidden name for
// each unnamed file that replaces one (a link cannot replace a file).
WriteResult StagedFolder::State::ReadyToName(std::vector<std::string>& names,
                                             const std::function<std::string()>& nextName,
                                             std::vector<FileLock>& locks) {
  for (std::uint32_t i = named; i < staged; ++i) {
    names[i] = nextName();
    if (!IsNameInFolder(names[i])) return Failed(path + "/" + names[i], kNotAName);
  }
  if (WriteResult locked = LockExisting(names, locks); !locked.ok) return locked;
  for (std::uint32_t i = named; i < staged; ++i) {
    if (!unnamed || files[i].inPlace || !files[i].overAName) continue;
    if (const int err = LinkHidden(i); err != 0) return Failed(path + "/" + names[i], err);
  }
  return {true, {}};
}

// One file given its name; `how` says how, for putting it back.
int StagedFolder::State::NameOne(std::uint32_t index, const std::string& name, int from, How& how) {
  File& file = files[index];
  const int dir = folder->get();
  const std::string hidden = Hidden(index);
  int err = 0;
  how = How::Moved;
  if (unnamed && !file.overAName) {
    err = LinkUnnamed(file.fd, dir, name.c_str());
    how = How::Linked;
    // A new name someone made meanwhile is replaced, as a rename replaces it.
    if (err == EEXIST) {
      file.overAName = true;
      err = LinkHidden(index);
    }
  }
  if (err == 0 && file.overAName) {
    how = How::Swapped;
    err = SwapNames(from, hidden.c_str(), dir, name.c_str());
    if (err == ENOTSUP) {  // a file system that cannot swap: the old file goes at once
      how = How::Replaced;
      err = ::renameat(from, hidden.c_str(), dir, name.c_str()) == 0 ? 0 : errno;
    }
  } else if (err == 0 && how == How::Moved && ::renameat(from, hidden.c_str(), dir, name.c_str()) != 0) {
    err = errno;
  }
  return err;
}

// Puts back, last first, what the run named; the names it could not put back.
std::string StagedFolder::State::GiveBack(const Named& done, const std::vector<std::string>& names, int from) const {
  const int dir = folder->get();
  const auto giveBack = [&](std::uint32_t i, How how) {
    const char* name = names[i].c_str();
    switch (how) {
      case How::Linked: return ::unlinkat(dir, name, 0) == 0;
      case How::Moved: return ::renameat(dir, name, from, Hidden(i).c_str()) == 0;
      case How::Swapped: return SwapNames(from, Hidden(i).c_str(), dir, name) == 0;
      case How::Replaced: break;  // the old file is gone
    }
    return false;
  };
  std::string stillNew;
  for (auto j = done.rbegin(); j != done.rend(); ++j)
    if (!giveBack(j->first, j->second)) stillNew += (stillNew.empty() ? "" : ", ") + names[j->first];
  return stillNew;
}

// The run has ended: the old files it kept go, the files written in place are
// written, and the staged files are closed.
WriteResult StagedFolder::State::EndNaming(const Named& done, const std::vector<std::string>& names, int from) {
  for (const auto& [i, how] : done)
    if (how == How::Swapped) ::unlinkat(from, Hidden(i).c_str(), 0);
  for (std::uint32_t i = named; i < staged; ++i) {
    if (!files[i].inPlace) continue;
    const Descriptor hidden(unnamed ? -1 : OpenAt(from, Hidden(i), O_RDONLY));
    const int bytes = unnamed ? files[i].fd : hidden.get();
    if (WriteResult written = WriteStagedInPlace(bytes, path + "/" + names[i]); !written.ok) return written;
    if (!unnamed) ::unlinkat(from, Hidden(i).c_str(), 0);
  }
  named = staged;
  for (File& file : files)
    if (file.fd >= 0 && ::close(std::exchange(file.fd, -1)) != 0) return Unconfirmed(path, Reason(errno));
  if (!unnamed) {
    guard.reset();
    RemoveHiddenFolder(folder->get(), Hidden(kFolderIndex).c_str());
    hiddenFolder = false;
  }
  return {true, {}};
}

StagedFolder::StagedFolder() : state_(std::make_unique<State>()) {}

StagedFolder::~StagedFolder() {
  State& s = *state_;
  for (const State::File& file : s.files)
    if (file.fd >= 0) ::close(file.fd);
  if (s.hiddenNames)
    for (std::uint32_t i = s.named; i < s.staged; ++i) ::unlinkat(s.folder->get(), s.Hidden(i).c_str(), 0);
  if (s.hiddenFolder) RemoveHiddenFolder(s.folder->get(), s.Hidden(kFolderIndex).c_str());
  s.guard.reset();
  // A signal that waited arrives only now, with nothing left behind.
  s.signalsHeld.reset();
}

WriteResult StagedFolder::Open(const std::string& folder, std::size_t files) {
  State& s = *state_;
  s.path = folder;
  std::string where = folder;
  while (where.size() > 1 && where.back() == '/') where.pop_back();
  if (ForeignLinkOnPath(where)) return Failed(folder, RefusalReason(SaveRefusal::ForeignLink));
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
  // open files allow; the marker, made first, tells whether it does.
  if (CanNameUnnamedFiles() && RoomForOpenFiles(files)) {
    s.marker = std::make_unique<Temporary>(s.folder->get());
    if (const int err = s.marker->Create(true); err != 0) return Failed(folder, err);
    s.unnamed = s.marker->unnamed();
    if (s.unnamed) return {true, {}};
    s.marker.reset();
  }
  s.series = RandomSeries();
  if (const int err = MakeLockedFolder(s.folder->get(), s.Hidden(kFolderIndex), s.staging, s.hiddenFolder); err != 0)
    return Failed(folder, err);
  s.guard = std::make_unique<TemporaryGuard>(s.staging->get(), s.series, s.folder->get());
  return {true, {}};
}

WriteResult StagedFolder::Stage(const std::string& name, std::span<const std::uint8_t> bytes) {
  State& s = *state_;
  const std::string path = s.path + "/" + name;
  if (!IsNameInFolder(name)) return Failed(path, kNotAName);
  const int folder = s.folder->get();
  State::File file;
  ExistingFacts facts;
  if (s.newFolder.empty()) facts = LookUpInFolder(folder, name, path);
  if (facts.error != 0) return Failed(path, facts.error);
  const SaveDecision decision = ChooseSaveMethod(SaveRoad::Batch, facts.file);
  switch (decision.method) {
    case SaveMethod::Refuse: return Failed(path, RefusalReason(decision.refusal));
    case SaveMethod::InPlace: file.inPlace = true; break;
    case SaveMethod::Replace: file.overAName = facts.nameTaken; break;
  }
  const bool replacesAFile = facts.file.kind == ExistingFile::Kind::Regular;
  if (replacesAFile) file.locked = FileIdentity{std::uint64_t(facts.st.st_dev), std::uint64_t(facts.st.st_ino)};

  int fd = -1;
  if (s.unnamed) {
#ifdef O_TMPFILE
    fd = OpenAt(folder, ".", O_TMPFILE | O_RDWR, 0600);
#endif
    // Locked before it may get a hidden name, which a later save then knows
    // for a live batch's.
    if (const int err = fd >= 0 ? LockNow(fd) : 0; err != 0) {
      ::close(fd);
      return Failed(path, err);
    }
  } else {
    s.guard->Cover(0, s.staged + 1);
    fd = OpenAt(s.staging->get(), s.Hidden(s.staged), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) ++s.staged;
  }
  if (fd < 0) return Failed(path, errno);
  Descriptor temp(fd);
  if (replacesAFile && !file.inPlace) {
    // The replacement keeps the old file's group and bits; a group the user
    // cannot give away makes it a write in place, as for a single save.
    struct stat now {};
    if (::fstat(temp.get(), &now) != 0) return Failed(path, errno);
    if (now.st_gid != facts.st.st_gid && ::fchown(temp.get(), uid_t(-1), facts.st.st_gid) != 0) file.inPlace = true;
    if (!file.inPlace && ::fchmod(temp.get(), facts.st.st_mode & 07777) != 0) return Failed(path, errno);
  }
  std::size_t done = 0;
  if (const int err = WriteFully(temp.get(), bytes, done); err != 0)
    return Failed(path, WriteFailure(err, done, bytes.size()));
  if (s.unnamed) {
    file.fd = temp.Release();
    ++s.staged;
  } else if (const int err = temp.Close(); err != 0) {
    return Failed(path, err);
  }
  s.files.push_back(file);
  Step("batch file staged");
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
  Step("batch flushed");
  WriteResult result = s.newFolder.empty() ? s.Name(nextName) : s.GatherNewFolder(nextName);
  if (result.ok) {
    if (const int err = Injected("batch folder flush", SyncFolder(folder)); err != 0)
      result = Unconfirmed(s.path, FolderNotFlushed(Reason(err)));
    s.signalsHeld.reset();
  }
  return result;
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

}  // namespace camtune
