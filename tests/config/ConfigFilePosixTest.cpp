// The configuration file on POSIX systems: the system's own reasons, symbolic
// links, a file-size limit and the rights of an ordinary user (forked children).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "ChildProcess.h"
#include "ConfigFileTestSupport.h"
#include "config/ConfigFile.h"

namespace camtune {
namespace {

using namespace camtune::test;

struct stat Lstat(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st;
}

TEST_F(ConfigFileTest, LoadOfSomethingThatIsNotAFileNamesItAndLeavesTheRecordAlone) {
  CameraConfig config = FactoryDefaultConfig();
  const CameraConfig before = config;
  struct Case {
    std::string path, error;
  };
  const Case cases[] = {
      {Path("missing.cfg"), Path("missing.cfg") + ": No such file or directory"},
      {dir_.path(), dir_.path() + ": Is a directory"},
      {"", ": No such file or directory"},
  };
  for (const Case& c : cases) {
    const LoadResult r = LoadConfigFile(c.path, config);
    EXPECT_EQ(r.status, LoadStatus::CannotOpen) << c.path;
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(config, before);
  }
}

TEST_F(ConfigFileTest, FailedSaveNamesTheFileAndTheCauseAndLeavesNothingBehind) {
  WriteBytes(Path("plain"), "not a folder");
  fs::create_directory(Path("folder.cfg"));
  struct Case {
    std::string target, cause;
  };
  const Case cases[] = {
      {Path("plain/menu.cfg"), "Not a directory"},
      {Path("folder.cfg"), "Is a directory"},
      {Path("missing/menu.cfg"), "No such file or directory"},
  };
  for (const Case& c : cases) {
    const SaveResult r = SaveConfigFile(c.target, FactoryDefaultConfig());
    EXPECT_FALSE(r.ok) << c.target;
    EXPECT_EQ(r.error, c.target + ": " + c.cause);
  }
  EXPECT_EQ(ReadAll(Path("plain")), "not a folder");
  EXPECT_EQ(Names(dir_.path()), (std::set<std::string>{"folder.cfg", "plain"}));
  EXPECT_TRUE(Names(Path("folder.cfg")).empty());
}

TEST_F(ConfigFileTest, SaveThroughASymbolicLinkWritesTheFileItLeadsTo) {
  if (kNoFileSaves) GTEST_SKIP() << kNoFileSavesReason;
  WriteBytes(Path("real.cfg"), OldFile());
  ASSERT_EQ(::symlink("real.cfg", Path("menu.cfg").c_str()), 0);
  ASSERT_TRUE(SaveConfigFile(Path("menu.cfg"), PatternRecord()).ok);
  EXPECT_TRUE(S_ISLNK(Lstat(Path("menu.cfg")).st_mode)) << "the link stays a link";
  EXPECT_EQ(Contents(ReadAll(Path("real.cfg"))), "the new file");
  EXPECT_EQ(Names(dir_.path()), (std::set<std::string>{"menu.cfg", "real.cfg"}));
}

// A write that runs into the file-size limit (as on a full disk) is reported
// with the file and the cause. A replace keeps the old file byte for byte; a
// file written in place (here: one with a second hard link) cannot, as its
// first 1000 bytes show (it was cut to 1792 before the write), but the failure
// is never reported as success. Root
// ignores permission bits, so the limit is what makes the write fail.
TEST_F(ConfigFileTest, SaveThatHitsTheFileSizeLimitIsReportedAndLeavesNoTemporary) {
  if (kNoFileSaves) GTEST_SKIP() << kNoFileSavesReason;
  struct Case {
    const char* what;
    bool secondLink;
    const char* contents;
  };
  const Case cases[] = {{"replace", false, "the old file"}, {"in place", true, "something else, 1792 bytes"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    ASSERT_TRUE(dir.valid());
    const std::string target = dir / "menu.cfg";
    WriteBytes(target, OldFile());
    std::set<std::string> names{"menu.cfg"};
    if (c.secondLink) {
      ASSERT_EQ(::link(target.c_str(), (dir / "other.cfg").c_str()), 0);
      names.insert("other.cfg");
    }

    const auto run = RunInChild(ChildRights::AsTheTest, [&] {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{1000, 1000};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("setrlimit failed");
      const SaveResult r = SaveConfigFile(target, PatternRecord());
      return r.ok ? std::string("saved") : r.error;
    });
    ASSERT_TRUE(run.ran) << run.failure;
    EXPECT_EQ(run.output, target + ": only 1000 of 1792 bytes could be written: File too large");
    EXPECT_EQ(Contents(ReadAll(target)), c.contents);
    EXPECT_EQ(Names(dir.path()), names) << "no temporary file left behind";
  }
}

// A save as an ordinary user: a plain overwrite must work wherever the user may
// write the file, and the file keeps its inode, links, owner and group wherever
// a replace would change them. Where the user may write neither folder nor file,
// the save is refused and the old file stays as it was.
TEST_F(ConfigFileTest, SaveAsAnOrdinaryUserKeepsTheFilesIdentityAndWritesInPlaceWhereItMust) {
  if (kNoFileSaves) GTEST_SKIP() << kNoFileSavesReason;
  constexpr uid_t kRoot = 0;
  constexpr uid_t kUser = kUnprivilegedId;
  struct Identity {
    uid_t owner;
    gid_t group;
    mode_t mode;
  };
  struct Case {
    const char* what;
    Identity folder;
    std::optional<Identity> file;  // menu.cfg before the save, holding OldFile()
    bool secondLink;               // other.cfg, a hard link to menu.cfg
    const char* refusal;           // the cause when the save must fail, else nullptr
    bool sameInode;                // written in place
    Identity after;                // menu.cfg afterwards
  };
  constexpr Identity kUserFolder{kUser, kUser, 0755}, kRootFolder{kRoot, kRoot, 0755};
  // clang-format off
  const Case cases[] = {
      {"own file in own folder: replaced, mode kept",
       kUserFolder, Identity{kUser, kUser, 0604}, false, nullptr, false, {kUser, kUser, 0604}},
      {"new file: 0600 less the umask 027, as it may hold passwords",
       kUserFolder, std::nullopt,                 false, nullptr, false, {kUser, kUser, 0600}},
      {"own file in a folder the user cannot write",
       kRootFolder, Identity{kUser, kUser, 0644}, false, nullptr, true,  {kUser, kUser, 0644}},
      {"another user's writable file in a sticky folder",
       {kRoot, kRoot, 01777}, Identity{kRoot, kRoot, 0666}, false, nullptr, true, {kRoot, kRoot, 0666}},
      {"another user's writable file in the user's folder",
       kUserFolder, Identity{kRoot, kRoot, 0666}, false, nullptr, true,  {kRoot, kRoot, 0666}},
      {"a file with a second hard link",
       kUserFolder, Identity{kUser, kUser, 0644}, true,  nullptr, true,  {kUser, kUser, 0644}},
      {"own file of a group the user is not in",
       kUserFolder, Identity{kUser, kRoot, 0664}, false, nullptr, true,  {kUser, kRoot, 0664}},
      {"neither folder nor file writable",
       kRootFolder, Identity{kRoot, kRoot, 0644}, false, "Permission denied", true, {kRoot, kRoot, 0644}},
      {"new file in a folder the user cannot write",
       kRootFolder, std::nullopt,                 false, "Permission denied", false, {}},
  };
  // clang-format on
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string folder = Path("case" + std::to_string(n++));
    const std::string target = folder + "/menu.cfg";
    const std::string other = folder + "/other.cfg";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    std::set<std::string> names;
    struct stat before {};
    if (c.file) {
      WriteBytes(target, OldFile());
      ASSERT_EQ(::chown(target.c_str(), c.file->owner, c.file->group), 0);
      ASSERT_EQ(::chmod(target.c_str(), c.file->mode), 0);
      before = Lstat(target);
      names.insert("menu.cfg");
      if (c.secondLink) {
        ASSERT_EQ(::link(target.c_str(), other.c_str()), 0);
        names.insert("other.cfg");
      }
    } else if (!c.refusal) {
      names.insert("menu.cfg");
    }
    ASSERT_EQ(::chown(folder.c_str(), c.folder.owner, c.folder.group), 0);
    ASSERT_EQ(::chmod(folder.c_str(), c.folder.mode), 0);

    const auto run = RunInChild(ChildRights::Unprivileged, [&] {
      if (::access(folder.c_str(), X_OK) != 0) return std::string("unreachable");
      ::umask(027);
      const SaveResult r = SaveConfigFile(target, PatternRecord());
      return r.ok ? std::string("saved") : r.error;
    });
    if (!run.skipReason.empty()) GTEST_SKIP() << run.skipReason;
    ASSERT_TRUE(run.ran) << run.failure;
    if (run.output == "unreachable") GTEST_SKIP() << "uid 65534 cannot reach the scratch folder " << folder;

    EXPECT_EQ(run.output, c.refusal ? target + ": " + c.refusal : "saved");
    EXPECT_EQ(Names(folder), names) << "no temporary file left behind";
    if (!c.refusal || c.file) {
      EXPECT_EQ(Contents(ReadAll(target)), c.refusal ? "the old file" : "the new file");
      const struct stat after = Lstat(target);
      EXPECT_EQ(after.st_uid, c.after.owner);
      EXPECT_EQ(after.st_gid, c.after.group);
      EXPECT_EQ(after.st_mode & 07777, c.after.mode);
      if (c.file) {
        EXPECT_EQ(after.st_ino == before.st_ino, c.sameInode);
      }
    }
    if (c.secondLink) {
      EXPECT_EQ(Contents(ReadAll(other)), "the new file") << "the other name sees the new bytes";
      EXPECT_EQ(Lstat(other).st_ino, before.st_ino);
    }
  }
}

}  // namespace
}  // namespace camtune
