// What a single save and a batch do with each kind of file already at the
// name, links of other users anywhere on the path, a file another program
// holds, a name taken while a new file is made, and a failure after the
// bytes have landed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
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

const ConfigImage kNew = EncodeConfig(PatternRecord());

struct stat Lstat(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st;
}

WriteResult SaveByBatch(const std::string& folder, const std::string& name) {
  StagedFolder staged;
  if (WriteResult opened = staged.Open(folder, 1); !opened.ok) return opened;
  if (WriteResult r = staged.Stage(name, kNew); !r.ok) return r;
  return staged.Commit([&] { return name; });
}

enum class Outcome {
  Replaced,     // a new regular file has the name
  InPlace,      // the same file (inode) holds the new bytes
  ThroughLink,  // the name is still the link; the file it leads to holds the new bytes
  Refused,      // nothing changed; the error says why
};

// Each kind of existing file, run through both roads on real files: a single
// save follows a link to the file it leads to, a batch makes its files inside
// its folder and replaces a link there, never writing where it leads (a link
// to a file outside the folder leaves that file as it was).
TEST_F(ConfigFileTest, EachKindOfExistingFileThroughTheSingleSaveAndTheBatch) {
  struct Case {
    const char* what;
    std::function<bool(const ScratchDir& dir, const std::string& outside)> make;  // false: skip the case
    Outcome single, batch;
    const char* refusal = nullptr;
  };
  const auto plain = [](const ScratchDir& dir, const std::string&) {
    WriteBytes(dir / "menu.cfg", OldFile());
    return true;
  };
  const auto linkTo = [](const std::string& target, const ScratchDir& dir) {
    return ::symlink(target.c_str(), (dir / "menu.cfg").c_str()) == 0;
  };
  const Case cases[] = {
      {"a plain file", plain, Outcome::Replaced, Outcome::Replaced},
      {"a file with a second link",
       [&](const ScratchDir& dir, const std::string&) {
         plain(dir, {});
         return ::link((dir / "menu.cfg").c_str(), (dir / "second.cfg").c_str()) == 0;
       },
       Outcome::InPlace, Outcome::InPlace},
      {"another user's file",
       [&](const ScratchDir& dir, const std::string&) {
         plain(dir, {});
         return ::geteuid() == 0 && ::chown((dir / "menu.cfg").c_str(), kUnprivilegedId, kUnprivilegedId) == 0;
       },
       Outcome::InPlace, Outcome::InPlace},
      {"a file with an extended attribute",
       [&](const ScratchDir& dir, const std::string&) {
         plain(dir, {});
         return ::setxattr((dir / "menu.cfg").c_str(), "user.camera", "north", 5, 0) == 0;
       },
       Outcome::InPlace, Outcome::InPlace},
      {"a link to a file in the folder",
       [&](const ScratchDir& dir, const std::string&) {
         WriteBytes(dir / "real.cfg", OldFile());
         return linkTo("real.cfg", dir);
       },
       Outcome::ThroughLink, Outcome::Replaced},
      {"a link to a file outside the folder",
       [&](const ScratchDir& dir, const std::string& outside) {
         WriteBytes(outside, OldFile());
         return linkTo(outside, dir);
       },
       Outcome::ThroughLink, Outcome::Replaced},
      {"a link that leads nowhere",
       [&](const ScratchDir& dir, const std::string&) { return linkTo("missing.cfg", dir); }, Outcome::Replaced,
       Outcome::Replaced},
      {"a folder",
       [](const ScratchDir& dir, const std::string&) { return ::mkdir((dir / "menu.cfg").c_str(), 0755) == 0; },
       Outcome::Refused, Outcome::Refused, "Is a directory"},
      {"a named pipe",
       [](const ScratchDir& dir, const std::string&) { return ::mkfifo((dir / "menu.cfg").c_str(), 0644) == 0; },
       Outcome::Refused, Outcome::Refused, "not a regular file"},
  };
  for (const Case& c : cases) {
    for (const bool batch : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (batch ? ", batch" : ", single save"));
      ScratchDir dir, elsewhere;
      ASSERT_TRUE(dir.valid() && elsewhere.valid());
      const std::string name = dir / "menu.cfg", outside = elsewhere / "victim.cfg";
      if (!c.make(dir, outside)) {
        // Another owner needs root; an extended attribute, a file system that keeps them.
        std::cerr << "[  SKIPPED ] " << c.what << ": cannot be made here: " << std::strerror(errno) << "\n";
        continue;
      }
      const struct stat before = Lstat(name);
      const WriteResult r = batch ? SaveByBatch(dir.path(), "menu.cfg") : SaveConfigFile(name, PatternRecord());
      const Outcome expected = batch ? c.batch : c.single;
      if (expected == Outcome::Refused) {
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, name + ": " + c.refusal);
        EXPECT_EQ(Lstat(name).st_ino, before.st_ino);
        continue;
      }
      ASSERT_TRUE(r.ok) << r.error;
      const struct stat after = Lstat(name);
      EXPECT_EQ(Contents(ReadAll(name)), "the new file");
      switch (expected) {
        case Outcome::Replaced:
          EXPECT_TRUE(S_ISREG(after.st_mode));
          EXPECT_EQ(after.st_nlink, 1u);
          EXPECT_NE(after.st_ino, before.st_ino);
          break;
        case Outcome::InPlace: EXPECT_EQ(after.st_ino, before.st_ino); break;
        case Outcome::ThroughLink: EXPECT_TRUE(S_ISLNK(after.st_mode)); break;
        case Outcome::Refused: break;
      }
      // A file a link led to is written only by a save that followed it.
      if (S_ISLNK(before.st_mode) && ::access(outside.c_str(), F_OK) == 0) {
        EXPECT_EQ(Contents(ReadAll(outside)), expected == Outcome::ThroughLink ? "the new file" : "the old file");
      }
      std::set<std::string> left = Names(dir.path());
      EXPECT_TRUE(std::none_of(left.begin(), left.end(), [](const std::string& n) {
        return n.starts_with(".camtune-");
      })) << "no temporary left";
    }
  }
}

// In a sticky folder every user may write, a link of a third user is not
// followed wherever it stands on the path: not by a save, nor by the making
// of a new file, nor by a batch into a folder below it. The link is the
// attack: root follows uid 65534's link to a folder of root's.
TEST_F(ConfigFileTest, AnotherUsersLinkAnywhereOnThePathInASharedFolderIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to plant a link owned by uid 65534";
  ScratchDir shared, target;
  ASSERT_TRUE(shared.valid() && target.valid());
  ASSERT_EQ(::chown(shared.path().c_str(), 1, 1), 0);
  ASSERT_EQ(::chmod(shared.path().c_str(), 01777), 0);
  ASSERT_EQ(::symlink(target.path().c_str(), (shared / "cards").c_str()), 0);
  ASSERT_EQ(::lchown((shared / "cards").c_str(), kUnprivilegedId, kUnprivilegedId), 0);
  WriteBytes(target / "menu.cfg", OldFile());
  ASSERT_EQ(::mkdir((target / "sub").c_str(), 0755), 0);
  WriteBytes(target / "sub/menu.cfg", OldFile());
  const std::string refusal =
      ": a symbolic link of another user in a shared folder; it is not followed (remove it or save elsewhere)";
  struct Case {
    const char* what;
    std::string path;
    std::function<WriteResult(const std::string&)> save;
  };
  const Case cases[] = {
      {"a save of a file below the link", shared / "cards/menu.cfg",
       [](const std::string& p) { return SaveConfigFile(p, PatternRecord()); }},
      {"a new file below the link", shared / "cards/new.cfg",
       [](const std::string& p) { return CreateConfigFile(p, PatternRecord()); }},
      {"a save two folders below the link", shared / "cards/sub/menu.cfg",
       [](const std::string& p) { return SaveConfigFile(p, PatternRecord()); }},
      {"a batch into the folder the link leads to", shared / "cards",
       [](const std::string& p) { return SaveByBatch(p, "menu.cfg"); }},
      {"a batch into a new folder below the link", shared / "cards/new",
       [](const std::string& p) { return SaveByBatch(p, "menu.cfg"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WriteResult r = c.save(c.path);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, c.path + refusal);
  }
  EXPECT_EQ(Names(target.path()), (std::set<std::string>{"menu.cfg", "sub"}));
  EXPECT_EQ(Contents(ReadAll(target / "menu.cfg")), "the old file");
  EXPECT_EQ(Contents(ReadAll(target / "sub/menu.cfg")), "the old file");
}

// A reader holds off writers with a shared lock: a save waits a bounded time,
// says once which file is held, then gives up and writes nothing, on either
// road.
TEST_F(ConfigFileTest, AFileAnotherProgramHoldsIsGivenUpAfterTheWait) {
  const std::string target = Path("menu.cfg");
  WriteBytes(target, OldFile());
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const int fd = ::open(target.c_str(), O_RDONLY);
    if (fd < 0 || ::flock(fd, LOCK_SH) != 0) ::_exit(1);
    if (::write(ready[1], "x", 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  static std::vector<std::string> notices;
  notices.clear();
  SetLockWait({.noticeAfter = std::chrono::milliseconds(20),
               .giveUpAfter = std::chrono::milliseconds(200),
               .notice = [](const std::string& path) { notices.push_back(path); }});
  struct Case {
    const char* what;
    std::function<WriteResult()> save;
  };
  const Case cases[] = {
      {"single save", [&] { return SaveConfigFile(target, PatternRecord()); }},
      {"batch", [&] { return SaveByBatch(dir_.path(), "menu.cfg"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    notices.clear();
    const WriteResult r = c.save();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.lockTimedOut);
    EXPECT_EQ(r.error, target + ": another program holds the file (gave up after 200 ms); nothing was written");
    EXPECT_EQ(notices, std::vector<std::string>{target}) << "the notice came once";
    EXPECT_EQ(Contents(ReadAll(target)), "the old file");
    EXPECT_EQ(Names(dir_.path()), (std::set<std::string>{"menu.cfg"}));
  }
  SetLockWait({});
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
}

// Of two programs making one new file, one fails: a file that takes the name
// after the check, while the new one is written, is kept (with hidden names,
// as on FAT, too).
TEST_F(ConfigFileTest, ANewFileNeverReplacesOneMadeMeanwhile) {
  static std::string target;
  target = Path("new.cfg");
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named ? "hidden names" : "unnamed file");
    std::filesystem::remove(target);
    file_io::Hooks().namedTemporaries = named;
    file_io::Hooks().step = [](const char* where) {
      if (std::strcmp(where, "temporary written") == 0) WriteBytes(target, OldFile());
    };
    const WriteResult r = CreateConfigFile(target, PatternRecord());
    file_io::Hooks() = {};
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.alreadyExists);
    EXPECT_EQ(Contents(ReadAll(target)), "the old file");
    EXPECT_EQ(Names(dir_.path()), (std::set<std::string>{"new.cfg"}));
  }
  const WriteResult again = CreateConfigFile(target, PatternRecord());
  EXPECT_TRUE(again.alreadyExists) << "a name already taken";
  EXPECT_EQ(Contents(ReadAll(target)), "the old file");
}

// A step that fails once the new bytes are in the file says so: the file was
// written but not confirmed; a step before the name changed leaves the old
// file and says it could not be written.
TEST_F(ConfigFileTest, AFailureAfterTheBytesLandedSaysTheyWereWritten) {
  struct Case {
    const char* what;
    bool inPlace, batch;
    const char* failing;
    bool unconfirmed;
    std::string text;
  };
  const std::string target = Path("menu.cfg");
  const Case cases[] = {
      {"the temporary's flush", false, false, "temporary flush", false,
       "cannot write " + target + ": Input/output error"},
      {"the folder's flush", false, false, "folder flush", true,
       target + " was written, but the system did not confirm it reached the disk: "
                "the folder could not be flushed: Input/output error"},
      {"the flush in place", true, false, "in place flush", true,
       target + " was written, but the system did not confirm it reached the disk: Input/output error"},
      {"the batch's folder flush", false, true, "batch folder flush", true,
       dir_.path() + " was written, but the system did not confirm it reached the disk: "
                     "the folder could not be flushed: Input/output error"},
  };
  static const char* failing = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(target, OldFile());
    std::filesystem::remove(Path("second.cfg"));
    if (c.inPlace) {
      ASSERT_EQ(::link(target.c_str(), Path("second.cfg").c_str()), 0);
    }
    failing = c.failing;
    file_io::Hooks().fail = [](const char* where) { return std::strcmp(where, failing) == 0 ? EIO : 0; };
    const WriteResult r = c.batch ? SaveByBatch(dir_.path(), "menu.cfg") : SaveConfigFile(target, PatternRecord());
    file_io::Hooks() = {};
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.unconfirmed, c.unconfirmed);
    EXPECT_EQ(WriteFailureText(r), c.text);
    EXPECT_EQ(Contents(ReadAll(target)), c.unconfirmed ? "the new file" : "the old file");
  }
}

}  // namespace
}  // namespace camtune
