// The configuration file on Windows: UTF-16 names, folders, read-only files,
// hard links and files that another program holds open.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "ConfigFileTestSupport.h"
#include "config/ConfigFile.h"

namespace camtune {
namespace {

using namespace camtune::test;

std::wstring Wide(const std::string& utf8) { return NativePath(utf8).wstring(); }

// The system's text for an error, as a failure ends with it: UTF-8, without the
// closing full stop and line break.
std::string SystemText(DWORD err) {
  wchar_t* buffer = nullptr;
  const DWORD n =
      ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, err, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text(buffer, n);
  ::LocalFree(buffer);
  text.erase(text.find_last_not_of(L"\r\n .\x3002") + 1);
  return Utf8Path(fs::path(text));
}

// Another program's open handle on a file, with the sharing it allows.
class HeldOpen {
 public:
  HeldOpen(const std::string& path, DWORD share)
      : h_(::CreateFileW(Wide(path).c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                         nullptr)) {}
  ~HeldOpen() {
    if (h_ != INVALID_HANDLE_VALUE) ::CloseHandle(h_);
  }
  HeldOpen(const HeldOpen&) = delete;
  HeldOpen& operator=(const HeldOpen&) = delete;
  bool valid() const { return h_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE h_;
};

enum class Before { Nothing, OldFile, Folder, ReadOnly, SecondLink, HeldSharingWrites, HeldSharingReadsOnly };

// One save each: what was at the target before, what the save answers
// (nullptr: success) and what the target holds afterwards. No temporary file is
// ever left behind.
TEST_F(ConfigFileTest, SaveOnWindows) {
  struct Case {
    const char* what;
    std::string name;  // under the scratch folder, UTF-8
    Before before;
    std::string error;     // the reason after "<path>: ", empty for success
    const char* contents;  // what the target holds afterwards, nullptr: no file
  };
  const std::string readOnly = "the file is read-only";
  const std::string folder = "this is a folder, not a file";
  // clang-format off
  const Case cases[] = {
      {"new file in a folder with a Chinese name and a space",
       "相机/card 1/menu.cfg", Before::Nothing, "", "the new file"},
      {"replace in that folder", "相机/card 1/menu.cfg", Before::OldFile, "", "the new file"},
      {"a Chinese file name", "相机/菜单.cfg", Before::OldFile, "", "the new file"},
      {"the target is a folder", "menu.cfg", Before::Folder, folder, nullptr},
      {"a folder on the way is missing", "missing/menu.cfg", Before::Nothing,
       SystemText(ERROR_PATH_NOT_FOUND), nullptr},
      {"a read-only file is left alone", "menu.cfg", Before::ReadOnly, readOnly, "the old file"},
      {"a file with a second hard link is written in place", "menu.cfg", Before::SecondLink, "", "the new file"},
      {"held open by a program that lets others write but not rename: written in place",
       "menu.cfg", Before::HeldSharingWrites, "", "the new file"},
      {"held open by a program that lets others only read",
       "menu.cfg", Before::HeldSharingReadsOnly, SystemText(ERROR_SHARING_VIOLATION), "the old file"},
  };
  // clang-format on
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string caseDir = Path("case" + std::to_string(n++));
    const std::string target = caseDir + "/" + c.name;
    const std::string targetDir = Utf8Path(NativePath(target).parent_path());
    if (c.before != Before::Nothing || c.error.empty())
      fs::create_directories(NativePath(targetDir));
    else
      fs::create_directories(NativePath(caseDir));
    if (c.before == Before::Folder) {
      fs::create_directory(NativePath(target));
    } else if (c.before != Before::Nothing) {
      WriteBytes(target, OldFile());
    }
    if (c.before == Before::ReadOnly) {
      ASSERT_TRUE(::SetFileAttributesW(Wide(target).c_str(), FILE_ATTRIBUTE_READONLY));
    }
    const std::string other = targetDir + "/other.cfg";
    if (c.before == Before::SecondLink) {
      ASSERT_TRUE(::CreateHardLinkW(Wide(other).c_str(), Wide(target).c_str(), nullptr));
    }
    std::set<std::string> names;
    if (fs::exists(NativePath(targetDir))) names = Names(targetDir);
    if (c.contents != nullptr) names.insert(Utf8Path(NativePath(target).filename()));

    SaveResult r;
    {
      std::optional<HeldOpen> holder;
      if (c.before == Before::HeldSharingWrites) holder.emplace(target, FILE_SHARE_READ | FILE_SHARE_WRITE);
      if (c.before == Before::HeldSharingReadsOnly) holder.emplace(target, FILE_SHARE_READ);
      if (holder) {
        ASSERT_TRUE(holder->valid());
      }
      r = SaveConfigFile(target, PatternRecord());
    }
    EXPECT_EQ(r.ok, c.error.empty());
    EXPECT_EQ(r.error, c.error.empty() ? "" : target + ": " + c.error);
    if (c.contents != nullptr) {
      EXPECT_EQ(Contents(ReadAll(target)), c.contents);
    }
    if (fs::exists(NativePath(targetDir))) {
      EXPECT_EQ(Names(targetDir), names) << "no temporary file left behind";
    }
    if (c.before == Before::SecondLink) {
      EXPECT_EQ(Contents(ReadAll(other)), "the new file");
    }
    if (c.before == Before::ReadOnly) ::SetFileAttributesW(Wide(target).c_str(), FILE_ATTRIBUTE_NORMAL);
  }
}

// The file's lock for a read-modify-write: while held, no other handle gets
// it, yet the record itself may be read and saved over; once released it is
// free again.
TEST_F(ConfigFileTest, TheFilesLockOnWindows) {
  const std::string target = Path("menu.cfg");
  WriteBytes(target, OldFile());
  std::optional<FileLock> lock = FileLock::Acquire(target);
  ASSERT_TRUE(lock->held());
  EXPECT_FALSE(OthersCanLock(target));
  EXPECT_TRUE(CanLockRange(target, 0, kConfigSize)) << "the record itself stays free";
  EXPECT_EQ(ReadAll(target), OldFile());
  const SaveResult saved = SaveConfigFile(target, PatternRecord(), *lock);
  EXPECT_TRUE(saved.ok) << saved.error;
  EXPECT_EQ(Contents(ReadAll(target)), "the new file");
  EXPECT_EQ(Names(dir_.path()), std::set<std::string>{"menu.cfg"});
  lock.reset();
  EXPECT_TRUE(OthersCanLock(target));
  EXPECT_FALSE(FileLock::Acquire(Path("missing.cfg")).held()) << "a new file has nothing to lock";
}

// A load reads through the same UTF-16 names, and refuses what is no file at
// once, leaving the record as it was.
TEST_F(ConfigFileTest, LoadOnWindows) {
  const std::string saved = Path("相机/card 1/menu.cfg");
  fs::create_directories(NativePath(Path("相机/card 1")));
  WriteBytes(saved, PatternFile());
  CameraConfig config;
  ASSERT_TRUE(LoadConfigFile(saved, config).ok());
  EXPECT_EQ(config, PatternRecord());

  struct Case {
    std::string path, reason;
  };
  const Case cases[] = {
      {Path("相机"), "this is a folder, not a file"},
      {Path("missing.cfg"), SystemText(ERROR_FILE_NOT_FOUND)},
      {"NUL", "not a regular file"},
      {Path("bad\xFF.cfg"), "the name is not valid UTF-8"},
  };
  const CameraConfig before = config;
  for (const Case& c : cases) {
    const LoadResult r = LoadConfigFile(c.path, config);
    EXPECT_EQ(r.status, LoadStatus::CannotOpen) << c.path;
    EXPECT_EQ(r.error, c.path + ": " + c.reason);
    EXPECT_EQ(config, before);
  }
  const std::string bad = Path("bad\xC3.cfg");
  EXPECT_EQ(SaveConfigFile(bad, config).error, bad + ": the name is not valid UTF-8");
  EXPECT_EQ(Names(dir_.path()), std::set<std::string>{"相机"});
}

// A batch: every file staged (a new one and an old one), nothing named before
// the commit, then all named; a folder where a file should go is refused; a
// name too long for Windows is found by the check.
TEST_F(ConfigFileTest, StagedFilesAreNamedAtCommitOnWindows) {
  const std::string folder = Path("相机");
  fs::create_directory(NativePath(folder));
  WriteBytes(folder + "/b.cfg", OldFile());
  const ConfigImage bytes = EncodeConfig(PatternRecord());
  {
    StagedFolder staged;
    ASSERT_TRUE(staged.Open(folder, 2).ok);
    for (const char* name : {"a.cfg", "b.cfg"}) {
      const WriteResult r = staged.Stage(name, bytes);
      EXPECT_TRUE(r.ok) << r.error;
    }
    EXPECT_EQ(Contents(ReadAll(folder + "/b.cfg")), "the old file");
    const char* names[] = {"a.cfg", "b.cfg"};
    int next = 0;
    const WriteResult committed = staged.Commit([&] { return std::string(names[next++]); });
    EXPECT_TRUE(committed.ok) << committed.error;
  }
  for (const char* name : {"a.cfg", "b.cfg"}) EXPECT_EQ(Contents(ReadAll(folder + "/" + name)), "the new file");
  EXPECT_EQ(Names(folder), (std::set<std::string>{"a.cfg", "b.cfg"}));

  StagedFolder staged;
  ASSERT_TRUE(staged.Open(dir_.path(), 1).ok);
  EXPECT_EQ(staged.Stage("相机", bytes).error, dir_.path() + "/相机: this is a folder, not a file");
  EXPECT_EQ(StagedFolder::NameCheck(folder)(std::string(256, 'n')),
            "the name is 256 characters long; Windows takes at most 255");
}

}  // namespace
}  // namespace camtune
