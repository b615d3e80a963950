// Files that cannot be loaded and saves that fail, as the user meets them: in the
// main window and in camtune-cli. Each case runs in a forked child, which may drop
// to an ordinary user or mount a small file system of its own without touching
// the test process, and reports what happened as text.
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ChildProcess.h"
#include "MainWindowFixture.h"
#include "config/io/FileIo.h"

namespace camtune::test {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

bool WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  return out.good();
}

// What the user had before a save: longer than a configuration file.
std::string OldFile() {
  std::string file(3000, '\0');
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = char(i % 251);
  return file;
}

std::string Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
  return out;
}

// camtune-cli's exit status and what it wrote on standard error.
std::string CliErrors(const std::string& args) {
  FILE* p = ::popen((CliForUnprivileged(CAMTUNE_CLI) + " " + args + " 2>&1 >/dev/null").c_str(), "r");
  if (p == nullptr) return "popen failed\n";
  std::string out;
  std::array<char, 512> buf{};
  for (std::size_t n = 0; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;) out.append(buf.data(), n);
  const int raw = ::pclose(p);
  return std::to_string(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1) + " " + out;
}

// Bytes this process has read so far, by any means (the kernel's count).
std::int64_t BytesRead() {
  std::ifstream io("/proc/self/io");
  std::string key;
  std::int64_t value = -1;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return -1;
}

const char* IconName(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::None: return "none";
    case MsgIcon::Information: return "information";
    case MsgIcon::Warning: return "warning";
    case MsgIcon::Question: return "question";
    case MsgIcon::Stop: return "stop";
  }
  return "?";
}

class FileFaultsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // An ordinary user must reach the scratch folder to meet the file's own rights.
    ASSERT_EQ(::chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
  }
  std::string Local(const QString& name) const { return Path(name).toStdString(); }

  // Every message box, one line each.
  std::string MessageLines() const {
    std::string out;
    for (const MessageRequest& m : host.Messages()) {
      out += "message: " + std::string(IconName(m.icon)) + " \"" + m.caption.toStdString() + "\" " +
             (m.owner == &dlg      ? "owned by the window"
              : m.owner == nullptr ? "no owner"
                                   : "other owner") +
             ": " + m.text.toStdString() + "\n";
    }
    return out.empty() ? "message: none\n" : out;
  }
};

// A file the window cannot load: "No Config File!" or "File Size Error!", the
// record and the controls as they were; camtune-cli show and check end with
// status 2 and say why. Nothing that is not a regular file is read, so a pipe
// without a writer or an endless device returns at once. A huge sparse file
// loads from its first 1792 bytes without the rest being read.
TEST_F(FileFaultsTest, FilesThatCannotBeLoadedAreRefusedAtOnceAndChangeNothing) {
  const std::string folder = Local("folder.cfg");
  const std::string locked = Local("locked.cfg");
  const std::string vanished = Local("vanished.cfg");
  const std::string pipe = Local("pipe.cfg");
  const std::string sparse = Local("sparse.cfg");
  const std::string shortFile = Local("short.cfg");
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  ASSERT_TRUE(WriteAll(locked, std::string(1792, '\xFF')));
  ASSERT_EQ(::chmod(locked.c_str(), 0600), 0);  // root's own
  ASSERT_TRUE(WriteAll(vanished, std::string(1792, '\xFF')));
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  ASSERT_TRUE(WriteAll(shortFile, std::string(1791, '\xFF')));
  // 1 GiB, of which only the first 1792 bytes are written: every byte 0xFF, so
  // the record reads 0x01 throughout.
  ASSERT_TRUE(WriteAll(sparse, std::string(1792, '\xFF')));
  ASSERT_EQ(::truncate(sparse.c_str(), off_t(1) << 30), 0);
  if (::access(CAMTUNE_CLI, F_OK) != 0) GTEST_SKIP() << CAMTUNE_CLI << " is not built";

  const auto refused = [](const std::string& path, const std::string& cause) {
    const std::string cli = "2 error: cannot open " + path + ": " + cause + "\n";
    return "message: information \" \" no owner: No Config File!\nrecord: unchanged\nshown: 17\nshow: " + cli +
           "check: " + cli;
  };
  struct Case {
    const char* what;
    ChildRights rights;
    std::string path;
    std::string report;
  };
  const std::string large =
      "warning: " + sparse + " is 1073741824 bytes long; the camera reads only its first 1792 bytes\n";
  const Case cases[] = {
      {"a folder", ChildRights::AsTheTest, folder, refused(folder, "Is a directory")},
      {"no read permission", ChildRights::Unprivileged, locked, refused(locked, "Permission denied")},
      {"gone between choosing and opening", ChildRights::AsTheTest, vanished,
       refused(vanished, "No such file or directory")},
      {"a named pipe without a writer", ChildRights::AsTheTest, pipe, refused(pipe, "not a regular file")},
      {"/dev/zero", ChildRights::AsTheTest, "/dev/zero", refused("/dev/zero", "not a regular file")},
      {"/dev/urandom", ChildRights::AsTheTest, "/dev/urandom", refused("/dev/urandom", "not a regular file")},
      {"shorter than 1792 bytes", ChildRights::AsTheTest, shortFile,
       "message: information \" \" no owner: File Size Error!\nrecord: unchanged\nshown: 17\n"
       "show: 2 error: " +
           shortFile +
           " is 1791 bytes long; a configuration file has 1792 bytes\n"
           "check: 2 error: " +
           shortFile + " is 1791 bytes long; a configuration file has 1792 bytes\n"},
      {"a sparse file of 1 GiB", ChildRights::AsTheTest, sparse,
       "message: none\nrecord: every byte 0x01\nread: under 64 KiB\nshown: 16843009\n"
       "show: 0 " +
           large + "check: 1 " + large},
  };
  ASSERT_EQ(::unlink(vanished.c_str()), 0);  // chosen, then removed before the window opens it

  Type(IDC_EDIT_VIDEO_LENGTH, "17");  // an edit not yet collected
  const CameraConfig before = config;
  const std::string& cli = CliForUnprivileged(CAMTUNE_CLI);  // made here, not in a child
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host.ClearRecords();
    const auto run = RunInChild(c.rights, [&] {
      if (c.rights == ChildRights::Unprivileged && ::access(cli.c_str(), X_OK) != 0) return std::string("unreachable");
      const std::int64_t readBefore = BytesRead();
      Load(QString::fromStdString(c.path));
      const std::int64_t read = BytesRead() - readBefore;
      std::string report = MessageLines();
      CameraConfig ones;
      ones.Image().fill(0x01);
      report += "record: " +
                std::string(config == before ? "unchanged"
                            : config == ones ? "every byte 0x01"
                                             : "other") +
                "\n";
      if (host.Messages().empty())
        report +=
            "read: " + std::string(readBefore >= 0 && read < 65536 ? "under 64 KiB" : std::to_string(read) + " bytes") +
            "\n";
      report += "shown: " + Shown(IDC_EDIT_VIDEO_LENGTH).toStdString() + "\n";
      report += "show: " + CliErrors("show " + c.path);
      report += "check: " + CliErrors("check " + c.path);
      return report;
    });
    if (!run.skipReason.empty()) GTEST_SKIP() << run.skipReason;
    ASSERT_TRUE(run.ran) << run.failure;
    if (run.output == "unreachable") GTEST_SKIP() << "uid 65534 cannot run " << cli;
    EXPECT_EQ(run.output, c.report);
  }
}

// Where the new file goes, and what is in the way.
enum class Card {
  Folder,         // a plain folder
  Full,           // a small file system with no space left
  WriteProtected  // a small file system mounted read-only: the SD card's lock switch
};

// Mounts a 64 KiB file system on `folder`, seen by this process alone. "" or
// why it cannot be done here.
std::string MountSmallCard(const std::string& folder, bool forOrdinaryUser) {
  if (::unshare(CLONE_NEWNS) != 0) return "unshare(CLONE_NEWNS) refused: cannot make a private mount namespace";
  // Mounts made from here on must not show up outside this process.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return "cannot make the mounts private";
  const std::string options = forOrdinaryUser ? "size=64k,mode=0755,uid=65534,gid=65534" : "size=64k,mode=0755";
  if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) return "cannot mount a tmpfs here";
  return "";
}

// Writes until the file system says it is full.
bool FillUp(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const std::string chunk(4096, 'f');
  while (::write(fd, chunk.data(), chunk.size()) > 0) {
  }
  while (::write(fd, chunk.data(), 1) > 0) {
  }
  const bool full = errno == ENOSPC;
  ::close(fd);
  return full;
}

// A save that cannot be done: a message box with the stop icon that names the
// file and the cause, no "Save Config File OK!", the window still open, the old
// file byte for byte as before, no temporary left, and the record holding what
// the window collected. A read-only file system and a file-size limit stop root
// too; the write-protected card is also tried as an ordinary user.
TEST_F(FileFaultsTest, FailedSavesAreReportedAndKeepWhatTheUserHad) {
  struct Case {
    const char* what;
    Card where;
    bool ordinaryUser;
    bool sizeLimit;
    bool heldByAnother;   // another program holds the file's lock (a reader's shared flock)
    const char* oldName;  // the file holding OldFile() before the save, or nullptr
    const char* target;   // the chosen path, inside the card
    const char* cause;
    const char* names;  // what the card holds afterwards
  };
  // clang-format off
  const Case cases[] = {
      {"full disk", Card::Full, false, false, false, "menu.cfg", "menu.cfg", "No space left on device", "filler menu.cfg"},
      {"file-size limit", Card::Folder, false, true, false, "menu.cfg", "menu.cfg",
       "only 1000 of 1792 bytes could be written: File too large", "menu.cfg"},
      {"write-protected card", Card::WriteProtected, false, false, false, "menu.cfg", "menu.cfg", "Read-only file system",
       "menu.cfg"},
      {"write-protected card, ordinary user", Card::WriteProtected, true, false, false, "menu.cfg", "menu.cfg",
       "Read-only file system", "menu.cfg"},
      {"folder that does not exist", Card::Folder, false, false, false, nullptr, "missing/menu.cfg",
       "No such file or directory", ""},
      {"parent is a regular file", Card::Folder, false, false, false, "plain", "plain/menu.cfg", "Not a directory", "plain"},
      {"target is a folder", Card::Folder, false, false, false, nullptr, "menu.cfg", "Is a directory", "menu.cfg"},
      {"file held by another program", Card::Folder, false, false, true, "menu.cfg", "menu.cfg",
       "another program holds the file (gave up after 200 ms); nothing was written", "menu.cfg"},
  };
  // clang-format on

  Type(IDC_EDIT_VIDEO_LENGTH, "21");  // collected by the save, whatever becomes of the file
  Choose(IDC_LIST_GPS, 0);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host.ClearRecords();
    const std::string card = Local("card" + QString::number(n++));
    ASSERT_EQ(::mkdir(card.c_str(), 0755), 0);
    const std::string target = card + "/" + c.target;
    const auto run = RunInChild(ChildRights::AsTheTest, [&]() -> std::string {
      if (c.where != Card::Folder) {
        if (const std::string why = MountSmallCard(card, c.ordinaryUser); !why.empty()) return "skip: " + why;
      }
      if (c.oldName != nullptr) {
        const std::string old = card + "/" + c.oldName;
        if (!WriteAll(old, OldFile())) return "cannot write the old file";
        if (c.ordinaryUser && ::chown(old.c_str(), kUnprivilegedId, kUnprivilegedId) != 0) return "chown failed";
      } else if (std::string(c.cause) == "Is a directory" && ::mkdir(target.c_str(), 0755) != 0) {
        return "mkdir failed";
      }
      if (c.where == Card::Full && !FillUp(card + "/filler")) return "the card did not fill up";
      if (c.where == Card::WriteProtected &&
          ::mount(nullptr, card.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        return "skip: cannot remount the tmpfs read-only";
      if (c.sizeLimit) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return "setrlimit failed";
      }
      if (c.ordinaryUser && !DropToUnprivileged()) return "skip: cannot drop to uid/gid 65534";
      // A lock of another open file stands in the save's way as another program's would.
      if (c.heldByAnother) {
        const int reader = ::open((card + "/" + c.oldName).c_str(), O_RDONLY | O_CLOEXEC);
        if (reader < 0 || ::flock(reader, LOCK_SH) != 0) return "cannot lock the old file";
        SetLockWait(
            {.noticeAfter = std::chrono::milliseconds(0), .giveUpAfter = std::chrono::milliseconds(200), .notice = {}});
      }

      Save(QString::fromStdString(target));
      std::string report = MessageLines();
      report += std::string("window: ") + (dlg.Ended() ? "ended" : "open") + "\n";
      if (c.oldName != nullptr)
        report +=
            std::string("old file: ") + (ReadAll(card + "/" + c.oldName) == OldFile() ? "kept" : "changed") + "\n";
      report += "card: " + Names(card) + "\n";
      if (fs::is_directory(target)) report += "inside the target: " + Names(target) + "\n";
      report += "record: VideoLength " + std::to_string(config.Get(field::VideoLength)) + ", GpsSwitch " +
                std::to_string(config.Get(field::GpsSwitch)) + "\n";
      return report;
    });
    ASSERT_TRUE(run.ran) << run.failure;
    if (run.output.starts_with("skip: ")) GTEST_SKIP() << run.output.substr(6);

    std::string expected = "message: stop \"camtune\" owned by the window: 无法保存文件。\n" + target + ": " + c.cause +
                           "\nwindow: open\n";
    if (c.oldName != nullptr) expected += "old file: kept\n";
    expected += "card: " + std::string(c.names) + "\n";
    if (std::string(c.cause) == "Is a directory") expected += "inside the target: \n";
    expected += "record: VideoLength 21, GpsSwitch 0\n";
    EXPECT_EQ(run.output, expected);
  }
}

}  // namespace
}  // namespace camtune::test
