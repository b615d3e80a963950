// Many files written into one folder all or nothing (camtune-cli batch):
// staged under hidden names, flushed once, then named; existing files keep
// their identity; a failure, a signal or a kill leaves the folder as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ChildProcess.h"
#include "ConfigFileTestSupport.h"
#include "config/ConfigFile.h"
#include "config/io/FileIoCommon.h"

namespace camtune {
namespace {

using namespace camtune::test;

const ConfigImage kNew = EncodeConfig(PatternRecord());

struct stat Stat(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st;
}

// Every way into the folder: a new file (0600: it may hold passwords), an own
// file replaced with its bits, a file with a second link and another user's
// file written in place (inode, owner kept). Nothing else is left, and nothing
// at all is in the folder before the commit when the files are made unnamed.
// Both ways: unnamed files, and hidden names as on a file system without them.
TEST_F(ConfigFileTest, StagedFilesAreNamedOnlyAtCommitAndKeepTheirIdentity) {
  for (const bool namedTemporaries : {false, true}) {
    SCOPED_TRACE(namedTemporaries ? "hidden names" : "unnamed files");
    ScratchDir dir;
    ASSERT_TRUE(dir.valid());
    WriteBytes(dir / "own.cfg", OldFile());
    ASSERT_EQ(::chmod((dir / "own.cfg").c_str(), 0640), 0);
    WriteBytes(dir / "linked.cfg", OldFile());
    ASSERT_EQ(::link((dir / "linked.cfg").c_str(), (dir / "other-name.cfg").c_str()), 0);
    WriteBytes(dir / "theirs.cfg", OldFile());
    const bool asRoot = ::geteuid() == 0;
    if (asRoot) {
      ASSERT_EQ(::chown((dir / "theirs.cfg").c_str(), kUnprivilegedId, kUnprivilegedId), 0);
    }
    const std::vector<std::string> names = {"new.cfg", "own.cfg", "linked.cfg", "theirs.cfg"};
    const std::set<std::string> before = Names(dir.path());
    const ino_t linkedInode = Stat(dir / "linked.cfg").st_ino, theirsInode = Stat(dir / "theirs.cfg").st_ino;

    const mode_t umaskBefore = ::umask(022);
    file_io::Hooks().namedTemporaries = namedTemporaries;
    {
      StagedFolder staged;
      ASSERT_TRUE(staged.Open(dir.path(), names.size()).ok);
      for (const std::string& n : names) ASSERT_TRUE(staged.Stage(n, kNew).ok) << n;
      EXPECT_EQ(Contents(ReadAll(dir / "own.cfg")), "the old file") << "nothing named before the commit";
      EXPECT_FALSE(fs::exists(dir / "new.cfg"));
      if (!namedTemporaries) {
        EXPECT_EQ(Names(dir.path()), before) << "no temporary has a name";
      }
      std::size_t next = 0;
      const WriteResult r = staged.Commit([&] { return names[next++]; });
      ASSERT_TRUE(r.ok) << r.error;
    }
    file_io::Hooks().namedTemporaries = false;
    ::umask(umaskBefore);

    EXPECT_EQ(Names(dir.path()),
              (std::set<std::string>{"new.cfg", "own.cfg", "linked.cfg", "other-name.cfg", "theirs.cfg"}));
    for (const std::string& n : names) EXPECT_EQ(Contents(ReadAll(dir / n)), "the new file") << n;
    EXPECT_EQ(Stat(dir / "new.cfg").st_mode & 07777, 0600u);
    EXPECT_EQ(Stat(dir / "own.cfg").st_mode & 07777, 0640u);
    EXPECT_EQ(Stat(dir / "linked.cfg").st_ino, linkedInode);
    EXPECT_EQ(Contents(ReadAll(dir / "other-name.cfg")), "the new file");
    EXPECT_EQ(Stat(dir / "theirs.cfg").st_ino, theirsInode);
    if (asRoot) {
      EXPECT_EQ(Stat(dir / "theirs.cfg").st_uid, kUnprivilegedId) << "the owner keeps the file";
    }
  }
}

const char* stopAt = nullptr;
int stopSignal = SIGKILL;
int stopCount = 0;
void StopHere(const char* where) {
  if (std::strcmp(where, stopAt) == 0 && --stopCount == 0) ::raise(stopSignal);
}

// A batch that fails on a row (a folder where a file should be), is killed, or
// is ended by a signal after staging two of three files leaves every old file
// as it was and no new one. Unnamed files leave nothing even when killed;
// hidden names stand in one hidden folder, which a signal removes at once and
// a kill leaves to the next save in the folder. Killed while it names them, after the file that replaces
// b.cfg got its hidden name, a batch of unnamed files leaves that name alone.
TEST_F(ConfigFileTest, ABatchThatStopsHalfWayChangesNothing) {
  struct Case {
    const char* what;
    int signal;  // 0: the third row fails
    bool namedTemporaries;
    std::size_t leftByTheStop;  // hidden files right after it
    bool whileNaming = false;   // a.cfg and b.cfg staged, stopped in the commit
  };
  const Case cases[] = {
      {"a row fails", 0, false, 0},
      {"killed", SIGKILL, false, 0},
      {"hidden names, killed", SIGKILL, true, 1},  // the hidden folder the two staged files are in
      {"hidden names, SIGTERM", SIGTERM, true, 0},
      {"killed while naming", SIGKILL, false, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    ASSERT_TRUE(dir.valid());
    WriteBytes(dir / "b.cfg", OldFile());
    ASSERT_EQ(::mkdir((dir / "c.cfg").c_str(), 0755), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      stopAt = c.whileNaming ? "batch ready to name" : "batch file staged";
      stopSignal = c.signal;
      stopCount = c.whileNaming ? 1 : 2;
      if (c.signal != 0) file_io::Hooks().step = StopHere;
      file_io::Hooks().namedTemporaries = c.namedTemporaries;
      const int code = [&] {
        StagedFolder staged;
        if (!staged.Open(dir.path(), 3).ok) return 3;
        const std::vector<std::string> rows = {"a.cfg", "b.cfg", "c.cfg"};
        for (std::size_t i = 0; i < (c.whileNaming ? 2 : 3); ++i)
          if (!staged.Stage(rows[i], kNew).ok) return 1;
        std::size_t next = 0;
        return c.whileNaming && staged.Commit([&] { return rows[next++]; }).ok ? 0 : 2;
      }();
      ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (c.signal == 0) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    } else {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal);
    }
    EXPECT_EQ(Contents(ReadAll(dir / "b.cfg")), "the old file");
    EXPECT_EQ(Names(dir.path()).size(), 2 + c.leftByTheStop);
    ASSERT_TRUE(SaveConfigFile(dir / "b.cfg", PatternRecord()).ok);
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"b.cfg", "c.cfg"})) << "the next save removed them";
  }
}

// Saves a file in `saveIn` at the step `stopAt`, once.
std::string saveIn;
void SaveOnce(const char* where) {
  if (std::strcmp(where, stopAt) == 0 && stopCount > 0 && --stopCount == 0)
    SaveConfigFile(saveIn + "/other.cfg", PatternRecord());
}

// A folder not made yet appears with every file or not at all: the files are
// gathered in a hidden folder beside it, renamed whole at the end. Killed just
// before that rename, the batch leaves its hidden folder alone, which the next
// save there removes; a folder of that name made and filled meanwhile is left
// as it is and the batch fails.
TEST_F(ConfigFileTest, ANewFolderAppearsWithEveryFileOrNotAtAll) {
  const std::vector<std::string> names = {"a.cfg", "b.cfg"};
  const auto batch = [&](const std::string& folder, const std::function<void()>& beforeCommit) {
    StagedFolder staged;
    if (!staged.Open(folder, names.size()).ok) return WriteResult{false, "not opened"};
    for (const std::string& n : names)
      if (WriteResult r = staged.Stage(n, kNew); !r.ok) return r;
    beforeCommit();
    std::size_t next = 0;
    return staged.Commit([&] { return names[next++]; });
  };
  for (const bool namedTemporaries : {false, true}) {
    SCOPED_TRACE(namedTemporaries ? "hidden names" : "unnamed files");
    ScratchDir dir;
    ASSERT_TRUE(dir.valid());
    file_io::Hooks().namedTemporaries = namedTemporaries;
    const WriteResult r = batch(dir / "cards/", [&] { EXPECT_FALSE(fs::exists(dir / "cards")); });
    file_io::Hooks().namedTemporaries = false;
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"cards"}));
    EXPECT_EQ(Names(dir / "cards"), (std::set<std::string>{"a.cfg", "b.cfg"}));
    for (const std::string& n : names) EXPECT_EQ(Contents(ReadAll(dir / ("cards/" + n))), "the new file") << n;
  }

  ScratchDir dir;
  ASSERT_TRUE(dir.valid());
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    stopAt = "batch folder gathered";
    stopSignal = SIGKILL;
    stopCount = 1;
    file_io::Hooks().step = StopHere;
    batch(dir / "cards", [] {});
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  EXPECT_EQ(Names(dir.path()).size(), 1u) << "the hidden folder alone";
  EXPECT_FALSE(fs::exists(dir / "cards"));
  ASSERT_TRUE(SaveConfigFile(dir / "menu.cfg", PatternRecord()).ok);
  EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"menu.cfg"})) << "the next save removed them";

  // A save in the folder right after the batch made its hidden folder, before
  // the batch locked it, takes it for a killed batch's and removes it; the
  // batch makes it again.
  stopAt = "batch folder made";
  stopCount = 1;
  saveIn = dir.path();
  file_io::Hooks().step = SaveOnce;
  const WriteResult raced = batch(dir / "raced", [] {});
  file_io::Hooks().step = nullptr;
  EXPECT_TRUE(raced.ok) << raced.error;
  EXPECT_EQ(stopCount, 0) << "the save ran";
  EXPECT_EQ(Names(dir / "raced"), (std::set<std::string>{"a.cfg", "b.cfg"}));
  fs::remove_all(dir / "raced");
  fs::remove(dir / "other.cfg");

  const WriteResult late = batch(dir / "cards", [&] {
    ASSERT_EQ(::mkdir((dir / "cards").c_str(), 0755), 0);
    WriteBytes(dir / "cards/theirs.cfg", OldFile());
  });
  EXPECT_FALSE(late.ok);
  EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"menu.cfg", "cards"}));
  EXPECT_EQ(Names(dir / "cards"), (std::set<std::string>{"theirs.cfg"}));
}

// Runs a batch of `rows` over `folder` in a forked child and gives its wait
// status. The child ends itself after a minute, far longer than any batch of
// a few files takes, so that one that waits for itself fails the test rather
// than hang it.
int BatchInChild(const std::string& folder, const std::vector<std::string>& rows, void (*step)(const char*),
                 bool namedTemporaries = false) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    ::alarm(60);
    file_io::Hooks().step = step;
    file_io::Hooks().namedTemporaries = namedTemporaries;
    const int code = [&] {
      StagedFolder staged;
      if (!staged.Open(folder, rows.size()).ok) return 3;
      for (const std::string& row : rows)
        if (!staged.Stage(row, kNew).ok) return 1;
      std::size_t next = 0;
      return staged.Commit([&] { return rows[next++]; }).ok ? 0 : 2;
    }();
    ::_exit(code);
  }
  int status = 0;
  return ::waitpid(child, &status, 0) == child ? status : -1;
}

// Each existing file's lock is taken once, in one order: two names of one
// file (hard links) do not make a batch wait for itself, and two batches
// naming the same files in opposite orders, each pausing once it holds its
// first lock until the other holds one too (or a while has passed), both end.
TEST_F(ConfigFileTest, ABatchLocksEachFileOnceAndInOneOrder) {
  WriteBytes(Path("a.cfg"), OldFile());
  ASSERT_EQ(::link(Path("a.cfg").c_str(), Path("also-a.cfg").c_str()), 0);
  const int self = BatchInChild(dir_.path(), {"a.cfg", "also-a.cfg"}, nullptr);
  EXPECT_TRUE(WIFEXITED(self) && WEXITSTATUS(self) == 0) << "status " << self;
  EXPECT_EQ(Contents(ReadAll(Path("also-a.cfg"))), "the new file");

  WriteBytes(Path("b.cfg"), OldFile());
  static int toOther[2], fromOther[2];
  ASSERT_EQ(::pipe(toOther), 0);
  ASSERT_EQ(::pipe(fromOther), 0);
  static bool first = true;
  // Tells the other batch it holds a lock, then waits up to 2 s for the same word.
  const auto meet = [](int tell, int hear) {
    if (!std::exchange(first, false)) return;
    if (::write(tell, "x", 1) != 1) ::_exit(4);
    pollfd other{hear, POLLIN, 0};
    ::poll(&other, 1, 2000);
  };
  static void (*meetPointer)(int, int);
  meetPointer = meet;
  const pid_t one = ::fork();
  ASSERT_GE(one, 0);
  if (one == 0) {
    ::_exit(WEXITSTATUS(BatchInChild(dir_.path(), {"a.cfg", "b.cfg"}, [](const char* where) {
      if (std::strcmp(where, "file locked") == 0) meetPointer(toOther[1], fromOther[0]);
    })));
  }
  const int two = BatchInChild(dir_.path(), {"b.cfg", "a.cfg"}, [](const char* where) {
    if (std::strcmp(where, "file locked") == 0) meetPointer(fromOther[1], toOther[0]);
  });
  int oneStatus = 0;
  ASSERT_EQ(::waitpid(one, &oneStatus, 0), one);
  EXPECT_TRUE(WIFEXITED(oneStatus) && WEXITSTATUS(oneStatus) == 0) << "status " << oneStatus;
  EXPECT_TRUE(WIFEXITED(two) && WEXITSTATUS(two) == 0) << "status " << two;
  for (const int fd : {toOther[0], toOther[1], fromOther[0], fromOther[1]}) ::close(fd);
  EXPECT_EQ(Contents(ReadAll(Path("b.cfg"))), "the new file");
}

// The last run of names is all or nothing: a rename that fails there (here
// the second file's hidden name is gone) puts back the file already named,
// and a SIGTERM that comes in the run, or while a new folder is filled, waits
// until it has ended, then ends the program with every file new. None leaves
// a hidden file or folder.
TEST_F(ConfigFileTest, TheLastRunOfNamesIsAllOrNothing) {
  static std::string folder;
  struct Case {
    const char* what;
    bool namedTemporaries;
    void (*step)(const char*);
    bool signalled;
    const char* contents;
    const char* newFolder = nullptr;  // the batch makes this folder
  };
  // After the first file is named, the hidden file that holds the second's
  // new bytes is removed (beside the folder's files, or in the batch's
  // hidden folder).
  const auto removeSecond = [](const char* where) {
    if (std::strcmp(where, "batch file named") != 0) return;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(".camtune-") && entry.is_regular_file() &&
          ReadAll(entry.path().string()) == std::string(kNew.begin(), kNew.end()))
        ::unlink(entry.path().c_str());
    }
  };
  const auto terminate = [](const char* where) {
    if (std::strcmp(where, "batch file named") == 0) ::raise(SIGTERM);
  };
  const auto terminateInTheFolder = [](const char* where) {
    if (std::strcmp(where, "batch folder gathered") == 0) ::raise(SIGTERM);
  };
  const Case cases[] = {
      {"a rename fails", false, removeSecond, false, "the old file"},
      {"a rename fails, hidden names", true, removeSecond, false, "the old file"},
      {"SIGTERM in the run", false, terminate, true, "the new file"},
      {"SIGTERM in the run, hidden names", true, terminate, true, "the new file"},
      {"SIGTERM while a new folder is filled", false, terminateInTheFolder, true, "the new file", "cards"},
      {"SIGTERM while a new folder is filled, hidden names", true, terminateInTheFolder, true, "the new file", "cards"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    ASSERT_TRUE(dir.valid());
    folder = dir.path();
    WriteBytes(dir / "a.cfg", OldFile());
    WriteBytes(dir / "b.cfg", OldFile());
    const std::string into = c.newFolder != nullptr ? dir / c.newFolder : dir.path();
    const int status = BatchInChild(into, {"a.cfg", "b.cfg"}, c.step, c.namedTemporaries);
    if (c.signalled) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << "status " << status;
    }
    for (const char* name : {"a.cfg", "b.cfg"}) EXPECT_EQ(Contents(ReadAll(into + "/" + name)), c.contents) << name;
    EXPECT_EQ(Names(into), (std::set<std::string>{"a.cfg", "b.cfg"}));
    if (c.newFolder != nullptr) {
      EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"a.cfg", "b.cfg", c.newFolder}));
    }
  }
}

// Every name stays inside the folder: one that holds a / or leads out of it
// is refused when it is staged, and when Commit is given it, before any name
// changes; the file outside is never written.
TEST_F(ConfigFileTest, ABatchWritesNothingOutsideItsFolder) {
  ScratchDir outside;
  ASSERT_TRUE(outside.valid());
  const std::string victim = outside / "victim.cfg";
  WriteBytes(victim, OldFile());
  WriteBytes(Path("a.cfg"), OldFile());
  const std::string refusal = ": not a file name in the folder (a name holds no / and is not . or ..)";
  for (const std::string& bad : {victim, std::string("../victim.cfg"), std::string(".."), std::string("sub/a.cfg")}) {
    SCOPED_TRACE(bad);
    StagedFolder staged;
    ASSERT_TRUE(staged.Open(dir_.path(), 2).ok);
    const WriteResult r = staged.Stage(bad, kNew);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, dir_.path() + "/" + bad + refusal);
  }
  for (const bool newFolder : {false, true}) {
    SCOPED_TRACE(newFolder ? "a new folder" : "an existing folder");
    const std::string folder = newFolder ? Path("cards") : dir_.path();
    StagedFolder staged;
    ASSERT_TRUE(staged.Open(folder, 2).ok);
    ASSERT_TRUE(staged.Stage("a.cfg", kNew).ok);
    ASSERT_TRUE(staged.Stage("b.cfg", kNew).ok);
    const std::vector<std::string> given = {"a.cfg", victim};
    std::size_t next = 0;
    const WriteResult r = staged.Commit([&] { return given[next++]; });
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, folder + "/" + victim + refusal);
  }
  EXPECT_EQ(Contents(ReadAll(victim)), "the old file");
  EXPECT_EQ(Contents(ReadAll(Path("a.cfg"))), "the old file");
  EXPECT_EQ(Names(dir_.path()), (std::set<std::string>{"a.cfg"}));
}

// A name longer than the folder's file system takes is found before anything
// is written, in a folder not made yet too.
TEST_F(ConfigFileTest, NamesAreCheckedAgainstTheFolderFileSystem) {
  const long longest = ::pathconf(dir_.path().c_str(), _PC_NAME_MAX);
  if (longest <= 0) GTEST_SKIP() << "this file system names no longest file name";
  const std::string fits(std::size_t(longest), 'a');
  const std::string tooLong(std::size_t(longest) + 1, 'a');
  for (const std::string& folder : {dir_.path(), Path("not/made/yet")}) {
    const auto check = StagedFolder::NameCheck(folder);
    EXPECT_EQ(check(fits), "");
    EXPECT_EQ(check(tooLong), "the name is " + std::to_string(longest + 1) +
                                  " bytes long; the folder's file system takes at most " + std::to_string(longest));
  }
}

}  // namespace
}  // namespace camtune
