#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "ChildProcess.h"
#include "config/ConfigCodec.h"
#include "config/ConfigFile.h"

namespace camtune {
namespace {

namespace fs = std::filesystem;
using test::ChildRights;
using test::kUnprivilegedId;
using test::RunInChild;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

// The names in a folder: shows a temporary left behind.
std::set<std::string> Names(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

struct stat Lstat(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st;
}

// A record whose neighbouring bytes all differ, and the file a save of it must
// give: each byte negated.
CameraConfig PatternRecord() {
  CameraConfig config;
  for (std::size_t i = 0; i < kConfigSize; ++i) config.Image()[i] = std::uint8_t(i * 7 + 1);
  return config;
}
std::string PatternFile() {
  std::string file(1792, '\0');
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = char(std::uint8_t(0u - std::uint8_t(i * 7 + 1)));
  return file;
}

// What was there before a save: longer than a configuration file.
std::string OldFile() {
  std::string file(3000, '\0');
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = char(i % 251);
  return file;
}

// Names what a file holds, so that a failure reads short.
std::string Contents(const std::string& bytes) {
  if (bytes == PatternFile()) return "the new file";
  if (bytes == OldFile()) return "the old file";
  return "something else, " + std::to_string(bytes.size()) + " bytes";
}

// A scratch folder that every user may enter, so that a child running as
// another user reaches what the test prepared.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "camtune-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr && ::chmod(pattern.c_str(), 0755) == 0) path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  bool valid() const { return !path_.empty(); }
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

class ConfigFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.valid()); }
  std::string Path(const std::string& name) const { return dir_ / name; }
  ScratchDir dir_;
};

TEST(ConfigCodec, NegatesEveryByteAndIsItsOwnInverse) {
  ConfigImage image{};
  image[0] = 0x00;
  image[1] = 0x80;
  image[2] = 0x01;
  image[3] = 0x02;
  image[4] = 0x20;
  image[1789] = 0x61;  // "abc" at the very end
  image[1790] = 0x62;
  image[1791] = 0x63;
  const ConfigImage original = image;
  ConfigCodec(image);
  const std::uint8_t expected[] = {0x00, 0x80, 0xFF, 0xFE, 0xE0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(image[i], expected[i]) << i;
  EXPECT_EQ(image[1789], 0x9F);
  EXPECT_EQ(image[1790], 0x9E);
  EXPECT_EQ(image[1791], 0x9D);
  ConfigCodec(image);
  EXPECT_EQ(image, original);
}

TEST_F(ConfigFileTest, FactoryDefaultFileHasTheKnownBytes) {
  ASSERT_TRUE(SaveConfigFile(Path("menu.cfg"), FactoryDefaultConfig()).ok);
  const std::string file = ReadAll(Path("menu.cfg"));
  ASSERT_EQ(file.size(), 1792u);
  EXPECT_EQ(file.substr(4, 4), std::string("\xFE\x00\x00\x00", 4));      // ImageSize 2
  EXPECT_EQ(file.substr(0x474, 8), std::string(8, '\xE0'));              // OrgName, spaces
  EXPECT_EQ(file.substr(0x420, 32), std::string(32, '\0'));              // FtpDirectory, zeros
  EXPECT_EQ(file.substr(0x444, 4), std::string("\xE2\x00\x00\x00", 4));  // VideoLength 30

  // Saving the same record again gives the same file.
  ASSERT_TRUE(SaveConfigFile(Path("again.cfg"), FactoryDefaultConfig()).ok);
  EXPECT_EQ(ReadAll(Path("again.cfg")), file);
}

TEST_F(ConfigFileTest, LoadChecksTheSizeAndUsesOnlyTheFirst1792Bytes) {
  struct Case {
    int size;
    LoadStatus status;
  };
  for (const Case c : {Case{0, LoadStatus::TooShort}, Case{1791, LoadStatus::TooShort}, Case{1792, LoadStatus::Ok},
                       Case{4096, LoadStatus::Ok}}) {
    std::string bytes(std::size_t(c.size), '\0');
    for (int i = 0; i < c.size; ++i) bytes[std::size_t(i)] = char(i * 7 + 1);
    WriteBytes(Path("in.cfg"), bytes);

    CameraConfig config;
    config.Image().fill(0x5A);
    const CameraConfig before = config;
    const LoadResult r = LoadConfigFile(Path("in.cfg"), config);
    EXPECT_EQ(r.status, c.status) << c.size;
    EXPECT_EQ(r.fileSize, c.size);
    if (c.status != LoadStatus::Ok) {
      EXPECT_EQ(config, before) << c.size;
      continue;
    }
    EXPECT_EQ(r.hasTrailingBytes(), c.size > 1792);
    for (int i = 0; i < 1792; ++i)
      ASSERT_EQ(config.Image()[std::size_t(i)], std::uint8_t(0u - std::uint8_t(i * 7 + 1)))
          << "size " << c.size << " byte " << i;
  }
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

TEST_F(ConfigFileTest, SaveReplacesALongerFileWithExactly1792Bytes) {
  WriteBytes(Path("menu.cfg"), std::string(5000, 'x'));
  CameraConfig config = FactoryDefaultConfig();
  config.Image()[0] = 0x01;  // a reserved byte goes out as it is, negated
  ASSERT_TRUE(SaveConfigFile(Path("menu.cfg"), config).ok);
  const std::string file = ReadAll(Path("menu.cfg"));
  ASSERT_EQ(file.size(), 1792u);
  EXPECT_EQ(std::uint8_t(file[0]), 0xFF);
  EXPECT_EQ(config.Image()[0], 0x01) << "the record itself is never encoded";

  CameraConfig back;
  ASSERT_TRUE(LoadConfigFile(Path("menu.cfg"), back).ok());
  EXPECT_EQ(back, config);
  EXPECT_EQ(Names(dir_.path()), std::set<std::string>{"menu.cfg"});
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
// first 1000 bytes show, but the failure is never reported as success. Root
// ignores permission bits, so the limit is what makes the write fail.
TEST_F(ConfigFileTest, SaveThatHitsTheFileSizeLimitIsReportedAndLeavesNoTemporary) {
  struct Case {
    const char* what;
    bool secondLink;
    const char* contents;
  };
  const Case cases[] = {{"replace", false, "the old file"}, {"in place", true, "something else, 3000 bytes"}};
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
      {"new file: 0666 less the umask 027",
       kUserFolder, std::nullopt,                 false, nullptr, false, {kUser, kUser, 0640}},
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
