// The configuration file on Windows: UTF-16 names, folders, read-only files,
// hard links and files that another program holds open.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ConfigFileTestSupport.h"
#include "config/ConfigFile.h"
#include "config/io/FileIoCommon.h"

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

const ConfigImage kNew = EncodeConfig(PatternRecord());

// Another program's lock: every byte past the record, where the file's lock lies.
class HeldLock {
 public:
  explicit HeldLock(const std::string& path)
      : h_(::CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {
    OVERLAPPED where{};
    where.Offset = DWORD(kConfigSize);
    const std::uint64_t length = ~std::uint64_t(0) - kConfigSize;
    locked_ = h_ != INVALID_HANDLE_VALUE && ::LockFileEx(h_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                                                         DWORD(length), DWORD(length >> 32), &where);
  }
  ~HeldLock() { Release(); }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  bool locked() const { return locked_; }
  void Release() {
    if (h_ != INVALID_HANDLE_VALUE) ::CloseHandle(h_);
    h_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE h_;
  bool locked_ = false;
};

// A batch of the given names in `folder`, staged and committed as camtune-cli
// batch does: the first failure.
WriteResult Batch(const std::string& folder, const std::vector<std::string>& names) {
  StagedFolder staged;
  if (WriteResult r = staged.Open(folder, names.size()); !r.ok) return r;
  for (const std::string& name : names)
    if (WriteResult r = staged.Stage(name, kNew); !r.ok) return r;
  std::size_t next = 0;
  return staged.Commit([&] { return names[next++]; });
}

// The Unix name of a Windows path, where the program runs under wine.
std::optional<std::string> UnixName(const std::string& path) {
  using UnixNameOf = char*(CDECL*)(LPCWSTR);
  const auto unixNameOf = reinterpret_cast<UnixNameOf>(  // NOLINT: the export's own type
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
  if (unixNameOf == nullptr) return std::nullopt;
  char* name = unixNameOf(Wide(path).c_str());
  if (name == nullptr) return std::nullopt;
  std::string unixName(name);
  ::HeapFree(::GetProcessHeap(), 0, name);
  return unixName;
}

// A symbolic link at `link` to the file `target`: Windows' own where the user
// may make one; under wine, whose CreateSymbolicLinkW makes none, one of the
// Unix side (made by ln, which wine starts as it would a Windows program),
// which wine shows as the file it leads to. Empty, or why none could be made.
std::string MakeLink(const std::string& link, const std::string& target) {
  if (::CreateSymbolicLinkW(Wide(link).c_str(), Wide(target).c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
      fs::exists(NativePath(link)))
    return {};
  const std::optional<std::string> unixLink = UnixName(link), unixTarget = UnixName(target);
  if (!unixLink || !unixTarget) return "CreateSymbolicLinkW made no link: " + SystemText(::GetLastError());
  std::wstring command = Wide("Z:\\bin\\ln -s \"" + *unixTarget + "\" \"" + *unixLink + "\"");
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return "wine could not start ln: " + SystemText(::GetLastError());
  // wine does not wait for a Unix program: the link is looked for a while.
  ::WaitForSingleObject(process.hProcess, 60000);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  for (int tries = 0; tries < 600 && !fs::exists(NativePath(link)); ++tries) ::Sleep(50);
  return fs::exists(NativePath(link)) ? "" : "ln made no link";
}

enum class Kind { Plain, SecondLink, ReadOnly, Folder, LinkToFile };

// What one road does with one kind of existing file: the failure's reason
// (empty: success), what menu.cfg then holds, and what the file beside it
// holds (the second hard link, or the file the link leads to, outside the
// folder). nullptr: not looked at.
struct Outcome {
  std::string error;
  const char* contents;
  const char* other;
};
struct KindCase {
  const char* what;
  Kind kind;
  Outcome single, batch;
};

// Runs each case through the single save and through the batch, each in a
// folder of its own. Nothing but what was there and menu.cfg is left in the
// folder. False where no symbolic link could be made (linkRefused says why).
std::string linkRefused;
bool RunKinds(const std::string& scratch, const KindCase* begin, const KindCase* end) {
  int n = 0;
  for (const KindCase* c = begin; c != end; ++c) {
    for (const bool batch : {false, true}) {
      SCOPED_TRACE(std::string(c->what) + (batch ? ", batch" : ", single save"));
      const std::string dir = scratch + "/kind" + std::to_string(n++);
      const std::string outside = dir + "-outside";
      fs::create_directories(NativePath(dir));
      fs::create_directories(NativePath(outside));
      const std::string target = dir + "/menu.cfg";
      std::string other;
      switch (c->kind) {
        case Kind::Plain: WriteBytes(target, OldFile()); break;
        case Kind::SecondLink:
          WriteBytes(target, OldFile());
          other = dir + "/other.cfg";
          EXPECT_TRUE(::CreateHardLinkW(Wide(other).c_str(), Wide(target).c_str(), nullptr));
          break;
        case Kind::ReadOnly:
          WriteBytes(target, OldFile());
          EXPECT_TRUE(::SetFileAttributesW(Wide(target).c_str(), FILE_ATTRIBUTE_READONLY));
          break;
        case Kind::Folder: fs::create_directory(NativePath(target)); break;
        case Kind::LinkToFile: {
          other = outside + "/victim.cfg";
          WriteBytes(other, OldFile());
          linkRefused = MakeLink(target, other);
          if (!linkRefused.empty()) return false;
          break;
        }
      }
      std::set<std::string> names = Names(dir);
      names.insert("menu.cfg");

      const WriteResult r = batch ? Batch(dir, {"menu.cfg"}) : WriteFileDurably(target, kNew);
      const Outcome& want = batch ? c->batch : c->single;
      EXPECT_EQ(r.error, want.error.empty() ? "" : target + ": " + want.error);
      EXPECT_EQ(r.ok, want.error.empty());
      if (want.contents != nullptr) {
        EXPECT_EQ(Contents(ReadAll(target)), want.contents);
      }
      if (want.other != nullptr) {
        EXPECT_EQ(Contents(ReadAll(other)), want.other);
      }
      EXPECT_EQ(Names(dir), names) << "nothing left behind";
      ::SetFileAttributesW(Wide(target).c_str(), FILE_ATTRIBUTE_NORMAL);
    }
  }
  return true;
}

// The single save and the batch answer alike for every kind of existing
// file: the save policy decides for both.
TEST_F(ConfigFileTest, EveryKindOfExistingFileThroughTheSaveAndTheBatch) {
  const std::string readOnly = "the file is read-only", folder = "this is a folder, not a file";
  const KindCase cases[] = {
      {"a plain file", Kind::Plain, {"", "the new file", nullptr}, {"", "the new file", nullptr}},
      {"a file with a second hard link: written in place, both names see it",
       Kind::SecondLink,
       {"", "the new file", "the new file"},
       {"", "the new file", "the new file"}},
      {"a read-only file is left alone",
       Kind::ReadOnly,
       {readOnly, "the old file", nullptr},
       {readOnly, "the old file", nullptr}},
      {"a folder", Kind::Folder, {folder, nullptr, nullptr}, {folder, nullptr, nullptr}},
  };
  ASSERT_TRUE(RunKinds(dir_.path(), std::begin(cases), std::end(cases)));
}

// A single save writes the file a link leads to; a batch makes files inside
// its folder, so it replaces the link and leaves whatever it leads to alone.
TEST_F(ConfigFileTest, ABatchReplacesASymbolicLinkInItsFolderAndNeverFollowsIt) {
  const KindCase cases[] = {
      {"a link to a file elsewhere",
       Kind::LinkToFile,
       {"", "the new file", "the new file"},
       {"", "the new file", "the old file"}},
  };
  if (!RunKinds(dir_.path(), std::begin(cases), std::end(cases)))
    GTEST_SKIP() << "no symbolic link could be made here: " << linkRefused;
}

// Sets the process's lock wait for one test, and puts the default back.
class LockWaitFor {
 public:
  explicit LockWaitFor(LockWait wait) { SetLockWait(std::move(wait)); }
  ~LockWaitFor() { SetLockWait({}); }
  LockWaitFor(const LockWaitFor&) = delete;
  LockWaitFor& operator=(const LockWaitFor&) = delete;
};

// A file another program keeps locked: the save, the lock itself and the
// batch say once which file they wait for, give up after the wait and write
// nothing. A lock released during the wait lets the save go on.
TEST_F(ConfigFileTest, ASaveGivesUpOnAFileAnotherProgramKeepsLocked) {
  const std::string target = Path("menu.cfg");
  WriteBytes(target, OldFile());
  std::vector<std::string> notices;
  const LockWaitFor wait({std::chrono::milliseconds(50), std::chrono::milliseconds(200),
                          [&](const std::string& path) { notices.push_back(path); }});
  const std::string gaveUp = target + ": another program holds the file (gave up after 200 ms); nothing was written";
  {
    HeldLock held(target);
    ASSERT_TRUE(held.locked());
    const WriteResult single = WriteFileDurably(target, kNew);
    EXPECT_TRUE(single.lockTimedOut);
    EXPECT_EQ(single.error, gaveUp);
    const FileLock lock = FileLock::Acquire(target);
    EXPECT_TRUE(lock.timedOut());
    EXPECT_FALSE(lock.held());
    const WriteResult batch = Batch(dir_.path(), {"new.cfg", "menu.cfg"});
    EXPECT_TRUE(batch.lockTimedOut);
    EXPECT_EQ(batch.error, gaveUp);
  }
  EXPECT_EQ(notices, std::vector<std::string>(3, target));
  EXPECT_EQ(Contents(ReadAll(target)), "the old file");
  EXPECT_EQ(Names(dir_.path()), std::set<std::string>{"menu.cfg"});

  const LockWaitFor patient({std::chrono::milliseconds(1000), std::chrono::milliseconds(60000), nullptr});
  HeldLock held(target);
  ASSERT_TRUE(held.locked());
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    held.Release();
  });
  const WriteResult saved = WriteFileDurably(target, kNew);
  release.join();
  EXPECT_TRUE(saved.ok) << saved.error;
  EXPECT_EQ(Contents(ReadAll(target)), "the new file");
}

// Two names of one file in a batch: its lock is taken once, so the batch
// does not wait for itself (a short wait makes such a fault fail, not hang).
TEST_F(ConfigFileTest, ABatchTakesAFilesLockOnceForAllItsNames) {
  WriteBytes(Path("a.cfg"), OldFile());
  ASSERT_TRUE(::CreateHardLinkW(Wide(Path("b.cfg")).c_str(), Wide(Path("a.cfg")).c_str(), nullptr));
  const LockWaitFor wait({std::chrono::milliseconds(100), std::chrono::milliseconds(2000), nullptr});
  const WriteResult r = Batch(dir_.path(), {"b.cfg", "a.cfg"});
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(Contents(ReadAll(Path("a.cfg"))), "the new file");
  EXPECT_EQ(Contents(ReadAll(Path("b.cfg"))), "the new file");
  EXPECT_EQ(Names(dir_.path()), (std::set<std::string>{"a.cfg", "b.cfg"}));
}

std::string* gMadeMeanwhile = nullptr;
void MakeTheFileMeanwhile(const char* where) {
  if (gMadeMeanwhile != nullptr && std::string_view(where) == "temporary written")
    WriteBytes(*gMadeMeanwhile, OldFile());
}

// A new file gets its name only while nothing has it: an existing file, a
// folder or a file another program made while this one was written stays.
TEST_F(ConfigFileTest, CreatingAFileNeverReplacesOne) {
  enum class There { Nothing, OldFile, Folder, MadeMeanwhile };
  struct Case {
    const char* what;
    There there;
    bool created;
    const char* contents;  // nullptr: a folder
  };
  const Case cases[] = {
      {"a free name", There::Nothing, true, "the new file"},
      {"a file is there", There::OldFile, false, "the old file"},
      {"a folder is there", There::Folder, false, nullptr},
      {"another program made the file meanwhile", There::MadeMeanwhile, false, "the old file"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dir = Path("create" + std::to_string(n++));
    fs::create_directory(NativePath(dir));
    std::string target = dir + "/menu.cfg";
    if (c.there == There::OldFile) WriteBytes(target, OldFile());
    if (c.there == There::Folder) fs::create_directory(NativePath(target));
    if (c.there == There::MadeMeanwhile) {
      gMadeMeanwhile = &target;
      file_io::Hooks().step = MakeTheFileMeanwhile;
    }
    const WriteResult r = CreateFileDurably(target, kNew);
    file_io::Hooks().step = nullptr;
    gMadeMeanwhile = nullptr;
    EXPECT_EQ(r.ok, c.created) << r.error;
    EXPECT_EQ(r.alreadyExists, !c.created);
    if (!c.created) {
      EXPECT_EQ(r.error, target + ": " + SystemText(ERROR_ALREADY_EXISTS));
    }
    if (c.contents != nullptr) {
      EXPECT_EQ(Contents(ReadAll(target)), c.contents);
    }
    EXPECT_EQ(Names(dir), std::set<std::string>{"menu.cfg"}) << "no temporary left behind";
  }
}

// While a batch names its files another program opens the first one, so that
// it cannot be put back.
std::string* gFirstFile = nullptr;
std::optional<HeldOpen>* gFirstHeld = nullptr;
int gNamingSteps = 0;
void HoldTheFirstFileWhenTheLastIsNamed(const char* where) {
  if (std::string_view(where) == "batch naming" && ++gNamingSteps == 3)
    gFirstHeld->emplace(*gFirstFile, FILE_SHARE_READ);
}

// A batch whose last file cannot be named (another program holds it open and
// lets others only read): every file named before it is put back; where even
// that is refused, the failure names the files that hold the new settings and
// where the old one is kept.
TEST_F(ConfigFileTest, ABatchThatFailsWhileNamingPutsBackWhatItNamed) {
  for (const bool putBackRefused : {false, true}) {
    SCOPED_TRACE(putBackRefused ? "the first file held open meanwhile" : "nothing else in the way");
    const std::string dir = Path(putBackRefused ? "refused" : "put-back");
    fs::create_directory(NativePath(dir));
    std::string first = dir + "/a.cfg";
    const std::string fresh = dir + "/n.cfg", last = dir + "/z.cfg";
    WriteBytes(first, OldFile());
    WriteBytes(last, OldFile());
    std::optional<HeldOpen> firstHeld;
    gFirstFile = &first;
    gFirstHeld = &firstHeld;
    gNamingSteps = 0;
    if (putBackRefused) file_io::Hooks().step = HoldTheFirstFileWhenTheLastIsNamed;
    WriteResult r;
    {
      const HeldOpen lastHeld(last, FILE_SHARE_READ);
      ASSERT_TRUE(lastHeld.valid());
      r = Batch(dir, {"a.cfg", "n.cfg", "z.cfg"});
    }
    file_io::Hooks().step = nullptr;
    firstHeld.reset();
    EXPECT_FALSE(r.ok);
    const std::string refused = last + ": " + SystemText(ERROR_SHARING_VIOLATION);
    EXPECT_EQ(Contents(ReadAll(last)), "the old file");
    EXPECT_FALSE(fs::exists(NativePath(fresh))) << "a new name goes again";
    if (!putBackRefused) {
      EXPECT_EQ(r.error, refused + "; the files named before it were put back: the folder is as it was");
      EXPECT_EQ(Contents(ReadAll(first)), "the old file");
      EXPECT_EQ(Names(dir), (std::set<std::string>{"a.cfg", "z.cfg"}));
      continue;
    }
    const std::string keptAs = "; the old " + first + " is kept as ";
    const std::string told = refused + "; these files hold the new settings and could not be put back: " + first;
    ASSERT_EQ(r.error.substr(0, told.size() + keptAs.size()), told + keptAs);
    const std::string kept = r.error.substr(told.size() + keptAs.size());
    EXPECT_EQ(Contents(ReadAll(first)), "the new file");
    EXPECT_EQ(Contents(ReadAll(kept)), "the old file");
    EXPECT_EQ(Names(dir), (std::set<std::string>{"a.cfg", "z.cfg", Utf8Path(NativePath(kept).filename())}));
  }
}

}  // namespace
}  // namespace camtune
