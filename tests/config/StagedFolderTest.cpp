// Many files written into one folder all or nothing (camtune-cli batch):
// staged under hidden names, flushed once, then named; existing files keep
// their identity; a failure, a signal or a kill leaves the folder as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "ConfigFileTestSupport.h"
#include "config/ConfigFile.h"
#include "config/FileIoCommon.h"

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
// file written in place (inode, owner kept). Nothing else is left.
TEST_F(ConfigFileTest, StagedFilesAreNamedOnlyAtCommitAndKeepTheirIdentity) {
  WriteBytes(Path("own.cfg"), OldFile());
  ASSERT_EQ(::chmod(Path("own.cfg").c_str(), 0640), 0);
  WriteBytes(Path("linked.cfg"), OldFile());
  ASSERT_EQ(::link(Path("linked.cfg").c_str(), Path("other-name.cfg").c_str()), 0);
  WriteBytes(Path("theirs.cfg"), OldFile());
  const bool asRoot = ::geteuid() == 0;
  if (asRoot) {
    ASSERT_EQ(::chown(Path("theirs.cfg").c_str(), kUnprivilegedId, kUnprivilegedId), 0);
  }
  const std::vector<std::string> names = {"new.cfg", "own.cfg", "linked.cfg", "theirs.cfg"};
  const ino_t linkedInode = Stat(Path("linked.cfg")).st_ino, theirsInode = Stat(Path("theirs.cfg")).st_ino;

  const mode_t umaskBefore = ::umask(022);
  {
    StagedFolder staged;
    ASSERT_TRUE(staged.Open(dir_.path()).ok);
    for (const std::string& n : names) ASSERT_TRUE(staged.Stage(n, kNew).ok) << n;
    EXPECT_EQ(Contents(ReadAll(Path("own.cfg"))), "the old file") << "nothing named before the commit";
    EXPECT_FALSE(fs::exists(Path("new.cfg")));
    std::size_t next = 0;
    const WriteResult r = staged.Commit([&] { return names[next++]; });
    ASSERT_TRUE(r.ok) << r.error;
  }
  ::umask(umaskBefore);

  EXPECT_EQ(Names(dir_.path()),
            (std::set<std::string>{"new.cfg", "own.cfg", "linked.cfg", "other-name.cfg", "theirs.cfg"}));
  for (const std::string& n : names) EXPECT_EQ(Contents(ReadAll(Path(n))), "the new file") << n;
  EXPECT_EQ(Stat(Path("new.cfg")).st_mode & 07777, 0600u);
  EXPECT_EQ(Stat(Path("own.cfg")).st_mode & 07777, 0640u);
  EXPECT_EQ(Stat(Path("linked.cfg")).st_ino, linkedInode);
  EXPECT_EQ(Contents(ReadAll(Path("other-name.cfg"))), "the new file");
  EXPECT_EQ(Stat(Path("theirs.cfg")).st_ino, theirsInode);
  if (asRoot) {
    EXPECT_EQ(Stat(Path("theirs.cfg")).st_uid, kUnprivilegedId) << "the owner keeps the file";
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
// as it was and no new one. A signal removes its temporaries at once; a kill
// leaves them to the next save in the folder.
TEST_F(ConfigFileTest, ABatchThatStopsHalfWayChangesNothing) {
  struct Case {
    const char* what;
    int signal;  // 0: the third row fails
  };
  const Case cases[] = {{"a row fails", 0}, {"killed", SIGKILL}, {"SIGTERM", SIGTERM}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    ASSERT_TRUE(dir.valid());
    WriteBytes(dir / "b.cfg", OldFile());
    ASSERT_EQ(::mkdir((dir / "c.cfg").c_str(), 0755), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      stopAt = "batch file staged";
      stopSignal = c.signal;
      stopCount = 2;
      if (c.signal != 0) file_io::Hooks().step = StopHere;
      const int code = [&] {
        StagedFolder staged;
        if (!staged.Open(dir.path()).ok) return 3;
        for (const char* n : {"a.cfg", "b.cfg", "c.cfg"})
          if (!staged.Stage(n, kNew).ok) return 1;
        return 0;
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
    if (c.signal != SIGKILL) {
      EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"b.cfg", "c.cfg"}));
      continue;
    }
    EXPECT_EQ(Names(dir.path()).size(), 5u) << "two staged files and the marker";
    ASSERT_TRUE(SaveConfigFile(dir / "b.cfg", PatternRecord()).ok);
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"b.cfg", "c.cfg"})) << "the next save removed them";
  }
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
