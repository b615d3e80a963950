// A save stopped at each of its steps, files whose identity a replace would
// change, temporaries left by killed saves, the lock that keeps two writers
// apart, and links planted by another user in a shared folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "ConfigFileTestSupport.h"
#include "config/ConfigFile.h"
#include "config/io/FileIoCommon.h"

namespace camtune {
namespace {

using namespace camtune::test;

// The step at which the child ends itself, and with which signal.
const char* stopAt = nullptr;
int stopSignal = SIGKILL;

void StopHere(const char* where) {
  if (stopAt != nullptr && std::strcmp(where, stopAt) == 0) ::raise(stopSignal);
}

// Saves PatternRecord() to `target` in a forked child that ends itself by
// `signal` at `step`. True when it ended so.
bool SaveStoppedAt(const std::string& target, const char* step, int signal, bool namedTemporaries) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    stopAt = step;
    stopSignal = signal;
    file_io::Hooks().step = StopHere;
    file_io::Hooks().namedTemporaries = namedTemporaries;
    SaveConfigFile(target, PatternRecord());
    ::_exit(0);
  }
  int status = 0;
  return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == signal;
}

// A save killed at any step leaves the whole old record or the whole new one in
// the first 1792 bytes, no longer file than before and no temporary: a replace
// makes its file without a name until it is complete; a file written in place
// is cut before it is written; on a file system without unnamed files the
// hidden temporary goes with the signal that ends the program.
TEST_F(ConfigFileTest, SaveStoppedAtAnyStepLeavesAWholeRecordAndNoTemporary) {
  struct Case {
    const char* what;
    bool exists, secondLink, named;
    const char* step;
    int signal;
    const char* contents;  // nullptr: no file
  };
  const std::string oldRecord = OldFile().substr(0, 1792);
  // clang-format off
  const Case cases[] = {
      {"replace, killed before the name",     true,  false, false, "temporary written", SIGKILL, "the old file"},
      {"new file, killed before the name",    false, false, false, "temporary written", SIGKILL, nullptr},
      {"in place, killed after the cut",      true,  true,  false, "in place cut",      SIGKILL, "old record"},
      {"in place, killed after the write",    true,  true,  false, "in place written",  SIGKILL, "the new file"},
      {"named temporary, ended by SIGTERM",   true,  false, true,  "temporary written", SIGTERM, "the old file"},
      {"named temporary, ended by SIGINT",    false, false, true,  "temporary written", SIGINT,  nullptr},
      {"named temporary, ended as it is made", true, false, true, "temporary made",    SIGTERM, "the old file"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    ASSERT_TRUE(dir.valid());
    const std::string target = dir / "menu.cfg";
    std::set<std::string> names;
    if (c.exists) {
      WriteBytes(target, OldFile());
      names.insert("menu.cfg");
    }
    if (c.secondLink) {
      ASSERT_EQ(::link(target.c_str(), (dir / "other.cfg").c_str()), 0);
      names.insert("other.cfg");
    }
    ASSERT_TRUE(SaveStoppedAt(target, c.step, c.signal, c.named)) << "the save never reached " << c.step;
    EXPECT_EQ(Names(dir.path()), names) << "no temporary file left behind";
    if (c.contents != nullptr) {
      const std::string bytes = ReadAll(target);
      EXPECT_EQ(bytes == oldRecord ? "old record" : Contents(bytes), c.contents);
    }
  }
}

// A save that finds hidden temporaries of this program removes those its own
// user's killed writers left: a series whose marker (index ffffffff, named
// only once its writer holds it) nobody holds locked, empty or not, and a
// temporary without a marker (a batch's file or hidden folder, a marker being
// made, each locked by its writer) that nobody holds locked. It leaves a live writer's, another user's and other names.
TEST_F(ConfigFileTest, SaveRemovesTheTemporariesOfKilledWritersAndNothingElse) {
  enum class Kind { File, EmptyFolder, FullFolder };
  struct Left {
    const char* name;
    bool otherUser;
    int ageSeconds;
    bool removed;
    const char* contents = "password";
    Kind kind = Kind::File;
    bool held = false;  // locked, as a live writer holds it
  };
  // clang-format off
  const Left left[] = {
      {".camtune-0123456789abcdef.tmp", false, 3600, true},      // no marker, nobody holds it
      {".camtune-5555555500000001.tmp", false, 10, true},        // no marker, young, nobody holds it
      {".camtune-6666666600000002.tmp", false, 3600, false, "password", Kind::File, true},  // held
      {".camtune-11111111ffffffff.tmp", false, 10, true},        // a killed writer's marker
      {".camtune-1111111100000003.tmp", false, 10, true},        // and its file
      {".camtune-22222222ffffffff.tmp", false, 3600, false, "password", Kind::File, true},  // a live writer's marker
      {".camtune-2222222200000000.tmp", false, 3600, false},     // and its file
      {".camtune-33333333ffffffff.tmp", false, 10, true, ""},    // an empty marker nobody holds
      {".camtune-3333333300000000.tmp", false, 3600, true},      // and its file
      {".camtune-33333333fffffffd.tmp", false, 10, true, ""},    // a marker being made, nobody holds it
      {".camtune-44444444ffffffff.tmp", false, 3600, true, ""},  // an empty marker older than any save
      {".camtune-4444444400000000.tmp", false, 10, true},        // and its file
      {".camtune-77777777fffffffe.tmp", false, 10, true, "", Kind::EmptyFolder},  // a batch killed early
      {".camtune-88888888fffffffe.tmp", false, 3600, true, "", Kind::EmptyFolder},  // one left empty
      {".camtune-99999999fffffffe.tmp", false, 10, true, "", Kind::FullFolder},  // a killed batch's folder
      {".camtune-aaaaaaaafffffffe.tmp", false, 10, false, "", Kind::FullFolder, true},  // a live batch's
      {".camtune-fedcba9876543210.tmp", true, 3600, false},      // another user's
      {".camtune-notours.tmp", false, 3600, false},
      {"notes.tmp", false, 3600, false},
  };
  // clang-format on
  std::set<std::string> after{"menu.cfg"};
  std::vector<int> held;
  for (const Left& l : left) {
    const std::string path = Path(l.name);
    if (l.kind == Kind::File) {
      WriteBytes(path, l.contents);
    } else {
      ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
      if (l.kind == Kind::FullFolder) WriteBytes(path + "/a.cfg", OldFile());
    }
    if (l.otherUser) {
      ASSERT_EQ(::chown(path.c_str(), kUnprivilegedId, kUnprivilegedId), 0);
    }
    const timeval then{::time(nullptr) - l.ageSeconds, 0};
    const timeval times[2] = {then, then};
    ASSERT_EQ(::utimes(path.c_str(), times), 0);
    if (!l.removed) after.insert(l.name);
    if (l.held) {
      held.push_back(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
      ASSERT_EQ(::flock(held.back(), LOCK_EX), 0);
    }
  }
  ASSERT_TRUE(SaveConfigFile(Path("menu.cfg"), PatternRecord()).ok);
  for (const int fd : held) ::close(fd);
  EXPECT_EQ(Names(dir_.path()), after);
}

// A replace would drop an access control list (a user granted access by it
// would lose it) and any other extended attribute: such a file is written in
// place and keeps them.
TEST_F(ConfigFileTest, SaveKeepsAccessControlListsAndExtendedAttributes) {
  // A POSIX ACL as the kernel stores it: version 2, then (tag, rights, id)
  // entries: owner rw, user 65534 r, group r, mask r, others none.
  const auto acl = [] {
    std::string bytes("\x02\0\0\0", 4);
    const auto entry = [&](std::uint16_t tag, std::uint16_t perm, std::uint32_t id) {
      for (int i = 0; i < 2; ++i) bytes += char(tag >> (8 * i));
      for (int i = 0; i < 2; ++i) bytes += char(perm >> (8 * i));
      for (int i = 0; i < 4; ++i) bytes += char(id >> (8 * i));
    };
    entry(0x01, 6, 0xFFFFFFFF);
    entry(0x02, 4, kUnprivilegedId);
    entry(0x04, 4, 0xFFFFFFFF);
    entry(0x10, 4, 0xFFFFFFFF);
    entry(0x20, 0, 0xFFFFFFFF);
    return bytes;
  }();
  struct Case {
    const char* name;
    std::string value;
  };
  const Case cases[] = {{"system.posix_acl_access", acl}, {"user.camera", "north gate"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string target = Path("menu.cfg");
    WriteBytes(target, OldFile());
    if (::setxattr(target.c_str(), c.name, c.value.data(), c.value.size(), 0) != 0)
      GTEST_SKIP() << "this file system keeps no " << c.name << ": " << std::strerror(errno);
    struct stat before {};
    ASSERT_EQ(::stat(target.c_str(), &before), 0);

    ASSERT_TRUE(SaveConfigFile(target, PatternRecord()).ok);
    struct stat after {};
    ASSERT_EQ(::stat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "written in place";
    EXPECT_EQ(Contents(ReadAll(target)), "the new file");
    std::string kept(c.value.size() + 16, '\0');
    const ssize_t n = ::getxattr(target.c_str(), c.name, kept.data(), kept.size());
    ASSERT_GE(n, 0) << std::strerror(errno);
    kept.resize(std::size_t(n));
    EXPECT_EQ(kept, c.value);
    fs::remove(target);
  }
}

// The desktop program's save takes the same lock as camtune-cli's
// read-modify-write: while another holds it, the save waits (asking again
// between short sleeps) and
// writes nothing; once it is free, the save goes on.
TEST_F(ConfigFileTest, SaveWaitsForTheFilesLock) {
  const std::string target = Path("menu.cfg");
  WriteBytes(target, OldFile());
  // The child starts its save once the lock is held; forked before, it shares
  // no descriptor of the lock.
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    char byte = 0;
    ::close(go[1]);
    if (::read(go[0], &byte, 1) != 1) ::_exit(2);
    ::_exit(SaveConfigFile(target, PatternRecord()).ok ? 0 : 1);
  }
  ::close(go[0]);
  std::optional<FileLock> held = FileLock::Acquire(target);
  EXPECT_TRUE(held->held());
  EXPECT_EQ(::write(go[1], "x", 1), 1);
  ::close(go[1]);
  // Waits for a state, not for a time: the child either sleeps between its asks or ends.
  const BlockedWait wait = WaitUntilBlockedIn(child, SYS_clock_nanosleep);
  ASSERT_TRUE(wait.failure.empty()) << wait.failure;
  EXPECT_TRUE(wait.blocked) << "the save did not wait for the lock";
  EXPECT_EQ(Contents(ReadAll(target)), "the old file");
  held.reset();
  int status = wait.status;
  if (wait.blocked) {
    ASSERT_EQ(::waitpid(child, &status, 0), child);
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(Contents(ReadAll(target)), "the new file");
}

// In a sticky folder every user may write, a link that a third user planted is
// not followed (the kernel's protected_symlinks rule, which this machine may
// leave off); a link of the folder's owner or of the saving user is.
TEST_F(ConfigFileTest, SaveRefusesAnotherUsersLinkInASharedFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to plant a link owned by uid 65534";
  struct Case {
    const char* what;
    uid_t linkOwner, folderOwner;
    bool refused;
  };
  const Case cases[] = {
      {"a third user's link", kUnprivilegedId, 1, true},
      {"the folder owner's link", 1, 1, false},
      {"the user's own link", 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir outside, shared;
    ASSERT_TRUE(outside.valid() && shared.valid());
    ASSERT_EQ(::chown(shared.path().c_str(), c.folderOwner, c.folderOwner), 0);
    ASSERT_EQ(::chmod(shared.path().c_str(), 01777), 0);
    const std::string victim = outside / "victim.cfg";
    const std::string link = shared / "menu.cfg";
    WriteBytes(victim, OldFile());
    ASSERT_EQ(::symlink(victim.c_str(), link.c_str()), 0);
    ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);

    const SaveResult r = SaveConfigFile(link, PatternRecord());
    EXPECT_EQ(r.ok, !c.refused) << r.error;
    if (c.refused) {
      EXPECT_EQ(r.error, link +
                             ": a symbolic link of another user in a shared folder; it is not followed "
                             "(remove it or save elsewhere)");
    }
    EXPECT_EQ(Contents(ReadAll(victim)), c.refused ? "the old file" : "the new file");
  }
}

}  // namespace
}  // namespace camtune
