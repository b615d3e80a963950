// camtune-cli where the system gets in the way: output that cannot be written,
// inputs that cannot be read, two writers at once, secrets kept off the
// command line, and batches that fail half-way.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ChildProcess.h"
#include "CliFixture.h"
#include "cli/BatchCommand.h"
#include "config/ConfigFile.h"
#include "config/io/FileIoCommon.h"

namespace camtune::test {
namespace {

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

class ReliabilityTest : public CliTest {
 protected:
  fs::path NewFile(const std::string& name, const std::string& settings = "") {
    fs::path p = dir_ / name;
    const CliRun r = Cli("set --new " + p.string() + " " + settings);
    EXPECT_EQ(r.status, 0) << r.err;
    return p;
  }

  // Starts camtune-cli with `args` (no shell), standard input from `input`
  // (-1: /dev/null) and standard output to `output` (-1: a file). The child's pid.
  pid_t Start(const std::vector<std::string>& args, int input = -1, int output = -1, bool ignorePipe = false) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(input >= 0 ? input : null, 0);
    ::dup2(output >= 0 ? output : ::open((dir_ / "stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
    ::dup2(::open((dir_ / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
    if (ignorePipe) std::signal(SIGPIPE, SIG_IGN);
    std::vector<char*> argv{const_cast<char*>(CAMTUNE_CLI)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(CAMTUNE_CLI, argv.data());
    ::_exit(127);
  }
};

// Output that cannot be written (a full disk: /dev/full) is exit status 2 with
// a message, never success with an empty file; a reader that went away (a
// closed pipe, SIGPIPE ignored) ends the program quietly, by SIGPIPE.
TEST_F(ReliabilityTest, OutputThatCannotBeWrittenIsNeverSuccess) {
  const std::string a = NewFile("a.cfg").string(), b = NewFile("b.cfg", "ImageSize=1").string();
  const fs::path bad = WriteRecord("bad.cfg", [] {
    auto r = SoundRecord();
    r[0x004] = 4;  // ImageSize out of its list
    return r;
  }());
  const std::string commands[] = {"show " + a,
                                  "show --json --reveal " + a,
                                  "check " + bad.string(),
                                  "diff " + a + " " + b,
                                  "carriers",
                                  "presets --json",
                                  "--help"};
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    const CliRun full = Cli(command + " >/dev/full");
    EXPECT_EQ(full.status, 2);
    EXPECT_EQ(full.err, "error: cannot write standard output: No space left on device\n");
  }

  int channel[2];
  ASSERT_EQ(::pipe(channel), 0);
  ::close(channel[0]);
  const pid_t child = Start({"show", "--json", "--reveal", a}, -1, channel[1], true);
  ::close(channel[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << status;
  EXPECT_EQ(Slurp(dir_ / "stderr.txt"), "");
}

// A table or JSON file that cannot be read as one (a folder, a device that
// never ends) is a message naming it and exit status 2, never an abort.
TEST_F(ReliabilityTest, UnreadableTablesAndJsonFilesAreNamedNotACrash) {
  const std::string f = NewFile("a.cfg").string();
  fs::create_directory(dir_ / "folder");
  const std::string folder = (dir_ / "folder").string(), out = (dir_ / "out").string();
  const struct {
    std::string args, err;
  } cases[] = {
      {"batch " + f + " " + folder + " " + out, "error: cannot read " + folder + ": it is a folder, not a table\n"},
      {"batch " + f + " /dev/zero " + out, "error: cannot read /dev/zero: not a regular file or a pipe\n"},
      {"set " + f + " --from-json " + folder, "error: cannot read " + folder + ": it is a folder\n"},
      {"set " + f + " --from-json /dev/zero", "error: cannot read /dev/zero: longer than 1048576 bytes\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const CliRun r = Cli(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, c.err);
  }
}

// Two writers of one file: set holds the file's lock from its read to its
// write, so a change made meanwhile (here by the desktop program's save) is
// neither lost nor lost to: set waits, then reads the file anew.
TEST_F(ReliabilityTest, SetWaitsForTheLockSoNoUpdateIsLost) {
  const fs::path f = NewFile("a.cfg");
  std::optional<FileLock> lock = FileLock::Acquire(f.string());
  ASSERT_TRUE(lock->held());
  const pid_t child = Start({"set", f.string(), "SerialNumber=1234"});
  const BlockedWait wait = WaitUntilBlockedIn(child, SYS_clock_nanosleep);
  ASSERT_TRUE(wait.failure.empty()) << wait.failure;
  EXPECT_TRUE(wait.blocked) << "set did not wait for the lock";
  CameraConfig config;
  ASSERT_TRUE(LoadConfigFile(f.string(), config).ok());
  config.SetText(field::OrgName, u"RACE");
  ASSERT_TRUE(SaveConfigFile(f.string(), config, *lock).ok);
  lock.reset();
  int status = wait.status;
  if (wait.blocked) {
    ASSERT_EQ(::waitpid(child, &status, 0), child);
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Slurp(dir_ / "stderr.txt");
  ASSERT_TRUE(LoadConfigFile(f.string(), config).ok());
  EXPECT_EQ(config.Text(field::OrgName), u"RACE");
  EXPECT_EQ(config.Get(field::SerialNumber), (DigitCode{1, 2, 3, 4}));
}

// set reads every input before it takes the file's lock: while it waits for
// its JSON on standard input, another writer saves at once (its wait is set
// short here, so that a lock held would show as a give-up); then set goes on.
TEST_F(ReliabilityTest, SetHoldsNoLockWhileItReadsStandardInput) {
  const fs::path f = NewFile("a.cfg");
  const CliRun shown = Cli("show --json --reveal " + f.string());
  ASSERT_EQ(shown.status, 0) << shown.err;
  // Close-on-exec: the child must not hold the write end itself.
  int input[2];
  ASSERT_EQ(::pipe2(input, O_CLOEXEC), 0);
  const pid_t child = Start({"set", f.string(), "--from-json", "-", "SerialNumber=1234"}, input[0]);
  ::close(input[0]);
  const BlockedWait wait = WaitUntilBlockedIn(child, SYS_read);
  ASSERT_TRUE(wait.failure.empty()) << wait.failure;
  EXPECT_TRUE(wait.blocked) << "set did not wait for its input";

  SetLockWait(
      {.noticeAfter = std::chrono::milliseconds(0), .giveUpAfter = std::chrono::milliseconds(200), .notice = {}});
  CameraConfig config;
  ASSERT_TRUE(LoadConfigFile(f.string(), config).ok());
  config.SetText(field::OrgName, u"MEANWHILE");
  const SaveResult saved = SaveConfigFile(f.string(), config);
  SetLockWait({});
  EXPECT_TRUE(saved.ok) << saved.error;

  ASSERT_EQ(::write(input[1], shown.out.data(), shown.out.size()), ssize_t(shown.out.size()));
  ::close(input[1]);
  int status = wait.status;
  if (wait.blocked) {
    ASSERT_EQ(::waitpid(child, &status, 0), child);
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Slurp(dir_ / "stderr.txt");
  ASSERT_TRUE(LoadConfigFile(f.string(), config).ok());
  EXPECT_EQ(config.Get(field::SerialNumber), (DigitCode{1, 2, 3, 4}));
}

// A warning that cannot be written (standard error on a full disk) does not
// turn a complete save into a failure.
TEST_F(ReliabilityTest, AWarningThatCannotBeWrittenFailsNoSave) {
  const fs::path f = NewFile("long.cfg");
  { std::ofstream(f, std::ios::app) << "trailing bytes"; }
  const CliRun r = Cli("set " + f.string() + " SerialNumber=1234 2>/dev/full");
  EXPECT_EQ(r.status, 0);
  CameraConfig config;
  ASSERT_TRUE(LoadConfigFile(f.string(), config).ok());
  EXPECT_EQ(config.Get(field::SerialNumber), (DigitCode{1, 2, 3, 4}));
}

// Secrets need not stand on the command line, where every user sees them:
// NAME=@FILE takes FILE's first line, NAME=@- a line of standard input, and
// NAME=@@... is the value "@..." itself.
TEST_F(ReliabilityTest, SecretsComeFromAFileOrStandardInput) {
  const fs::path f = NewFile("a.cfg");
  std::ofstream(dir_ / "pin.txt") << "4321\r\nignored\n";
  std::ofstream(dir_ / "input.txt") << "s3cret mail\n";
  const CliRun r = Cli("set " + f.string() + " PasswordOff=On CameraPassword=@" + (dir_ / "pin.txt").string() +
                       " DataOption=SMTP SmtpPassword=@- OrgName=@@at <" + (dir_ / "input.txt").string());
  ASSERT_EQ(r.status, 0) << r.err;
  const CliRun shown = Cli("show --reveal " + f.string());
  EXPECT_NE(shown.out.find("CameraPassword   4321\n"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("SmtpPassword     \"s3cret mail\"\n"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("OrgName          \"@at\"\n"), std::string::npos) << shown.out;

  const CliRun twice = Cli("set " + f.string() + " SmtpPassword=@- OrgName=@- </dev/null");
  EXPECT_EQ(twice.status, 2);
  EXPECT_EQ(twice.err, "error: SmtpPassword=@-: standard input ended before a line\n");
}

// Input that never ends (a device, a writer that goes on for ever, a line
// without its end) is read up to its limit, then refused: the command ends
// with a message and the file keeps its bytes. The run is bounded by the
// system (timeout), so that a command that reads for ever fails the test
// rather than hangs it; two minutes is far more than any machine needs.
TEST_F(ReliabilityTest, EndlessInputIsRefusedAtItsLimit) {
  const std::string f = NewFile("a.cfg", "DataOption=SMTP").string(), cli = CAMTUNE_CLI;
  const std::string before = Slurp(f);
  const std::string endlessLine = "while printf %s xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx; do :; done | ";
  const std::string tooLong = "the input line is longer than 65536 bytes\n";
  const struct {
    std::string command, err;
  } cases[] = {
      {cli + " hash-password </dev/zero", "error: " + tooLong},
      {endlessLine + cli + " hash-password", "error: " + tooLong},
      {"yes | " + cli + " hash-password", "error: the password must be exactly 16 characters long; it has 1\n"},
      {cli + " set " + f + " SmtpPassword=@- </dev/zero", "error: SmtpPassword=@-: " + tooLong},
      {endlessLine + cli + " set " + f + " SmtpPassword=@-", "error: SmtpPassword=@-: " + tooLong},
      {cli + " set " + f + " SmtpPassword=@/dev/zero", "error: cannot read /dev/zero: longer than 65536 bytes\n"},
      {endlessLine + cli + " set " + f + " --from-json -", "error: cannot read -: longer than 1048576 bytes\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const CliRun r = RunCommand("timeout -s KILL 120 sh -c '" + c.command + "'", dir_ / "stderr.txt");
    EXPECT_NE(r.status, 128 + SIGKILL) << "still reading after two minutes";
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(Slurp(f), before);
  }
}

// A JSON text nested about as deep as its size allows, a key given twice at
// the bottom: found and named within a 1 GiB address space, where a cost that
// grew with the square of the depth would run out of memory (or, bounded by
// the system as above, out of time).
TEST_F(ReliabilityTest, ADuplicateKeyDeepInsideJsonIsFoundInBoundedMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit leaves";
#endif
  const std::string f = NewFile("a.cfg").string(), json = (dir_ / "deep.json").string();
  constexpr std::size_t kDepth = 200000;
  std::ofstream(json, std::ios::binary) << std::string(kDepth, '[') << R"({"k": 1, "k": 2})"
                                        << std::string(kDepth, ']');
  const CliRun r = RunCommand(
      "ulimit -v 1048576 && timeout -s KILL 120 " + std::string(CAMTUNE_CLI) + " set " + f + " --from-json " + json,
      dir_ / "stderr.txt");
  EXPECT_NE(r.status, 128 + SIGKILL) << "still reading after two minutes";
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "error: " + json + ": the key \"k\" appears twice in the object nested 200001 levels deep\n");
}

// NAME=@- on a terminal: the prompt comes once echo is off, the typed line
// never shows, and the terminal is as before afterwards. The process, which
// holds the secret, is not dumpable: /proc gives the private files of such a
// process (its environment) to root, while an ordinary one's belong to its
// user (the child runs as uid 65534).
TEST_F(ReliabilityTest, SecretsTypedOnATerminalAreNotShownAndTheProcessIsNotDumpable) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to run camtune-cli as uid 65534";
  const fs::path folder = dir_ / "user";
  fs::create_directories(folder);
  const fs::path f = NewFile("user/a.cfg", "DataOption=SMTP");
  for (const fs::path& p : {folder, f}) ASSERT_EQ(::chown(p.c_str(), kUnprivilegedId, kUnprivilegedId), 0);

  const std::string& cli = CliForUnprivileged(CAMTUNE_CLI);
  int terminal = -1;
  const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (!DropToUnprivileged()) ::_exit(126);
    ::execl(cli.c_str(), cli.c_str(), "set", f.c_str(), "SmtpPassword=@-", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // What the terminal shows, read until `until` has appeared or the program
  // has closed it. Bounded, so that a program that never asks fails the test.
  std::string shown;
  const auto readUntil = [&](const std::string& until) {
    for (int waits = 0; waits < 600 && (until.empty() || shown.find(until) == std::string::npos); ++waits) {
      pollfd ready{terminal, POLLIN, 0};
      if (::poll(&ready, 1, 100) <= 0) continue;
      char block[256];
      const ssize_t n = ::read(terminal, block, sizeof block);
      if (n <= 0) return;  // EIO: the program has ended
      shown.append(block, std::size_t(n));
    }
  };
  readUntil("SmtpPassword: ");
  termios asking{};
  ASSERT_EQ(::tcgetattr(terminal, &asking), 0);
  EXPECT_EQ(asking.c_lflag & ECHO, 0u) << "echo is off while the secret is typed";
  struct stat process {};
  ASSERT_EQ(::stat(("/proc/" + std::to_string(child) + "/environ").c_str(), &process), 0);
  EXPECT_EQ(process.st_uid, 0u) << "a dumpable process would belong to uid 65534";

  const std::string typed = "s3cret mail\n";
  ASSERT_EQ(::write(terminal, typed.data(), typed.size()), ssize_t(typed.size()));
  readUntil("");
  termios after{};
  ASSERT_EQ(::tcgetattr(terminal, &after), 0);
  ::close(terminal);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << shown;
  EXPECT_EQ(shown, "SmtpPassword: \r\n");
  EXPECT_NE(after.c_lflag & ECHO, 0u) << "echo is back on";
  const CliRun shownFile = Cli("show --reveal " + f.string());
  EXPECT_NE(shownFile.out.find("SmtpPassword     \"s3cret mail\"\n"), std::string::npos) << shownFile.out;
}

// A batch makes its files inside OUTDIR: a row whose name is another user's
// link there to a file of root's outside gets a new file in the link's place;
// the file the link led to stays as it was.
TEST_F(ReliabilityTest, ABatchReplacesALinkInItsFolderAndNeverWritesWhereItLeads) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to plant a link owned by uid 65534";
  const fs::path templ = NewFile("tpl.cfg");
  fs::create_directories(dir_ / "shared");
  fs::create_directories(dir_ / "victim");
  ASSERT_EQ(::chown((dir_ / "shared").c_str(), 0, kUnprivilegedId), 0);
  ASSERT_EQ(::chmod((dir_ / "shared").c_str(), 02775), 0);
  const fs::path victim = dir_ / "victim/root-only.conf", link = dir_ / "shared/north.cfg";
  std::ofstream(victim) << "root's settings\n";
  ASSERT_EQ(::chmod(victim.c_str(), 0600), 0);
  ASSERT_EQ(::symlink(victim.c_str(), link.c_str()), 0);
  ASSERT_EQ(::lchown(link.c_str(), kUnprivilegedId, kUnprivilegedId), 0);
  std::ofstream(dir_ / "one.csv") << "File,OrgName\nnorth.cfg,NORTH\n";

  const CliRun r = Cli("batch " + templ.string() + " one.csv shared", dir_);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Slurp(victim), "root's settings\n");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(link)));
  EXPECT_EQ(fs::file_size(link), 1792u);
  EXPECT_EQ(Names(dir_ / "shared"), (std::set<std::string>{"north.cfg"}));
}

// A batch writes every file or none: a name the folder's file system cannot
// take is found while checking; a row that fails while writing (a folder
// where its file should go) leaves no earlier row's file behind. New files are
// 0600; an existing file of another user keeps its owner.
TEST_F(ReliabilityTest, BatchWritesEveryFileOrNoneAndKeepsOwnersAndSecretsPrivate) {
  const fs::path templ = NewFile("template.cfg");
  const fs::path out = dir_ / "out";
  fs::create_directory(out);
  const std::string tooLong(300, 'n');
  const auto run = [&](const std::string& table) {
    std::ofstream(dir_ / "T", std::ios::binary | std::ios::trunc) << table;
    return Cli("batch " + templ.string() + " T " + out.string(), dir_);
  };

  CliRun r = run("File,SerialNumber\na.cfg,0001\n" + tooLong + ",0002\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "error: T:3: File: \"" + tooLong +
                       "\": the name is 300 bytes long; the folder's file system takes at most 255\n"
                       "nothing was written\n");

  fs::create_directory(out / "c.cfg");
  r = run("File,SerialNumber\na.cfg,0001\nb.cfg,0002\nc.cfg,0003\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "error: cannot write " + (out / "c.cfg").string() + ": Is a directory; nothing was written\n");
  EXPECT_EQ(Names(out), (std::set<std::string>{"c.cfg"})) << "no file and no temporary";

  fs::remove(out / "c.cfg");
  std::ofstream(out / "theirs.cfg") << "old";
  const bool asRoot = ::geteuid() == 0;
  if (asRoot) {
    ASSERT_EQ(::chown((out / "theirs.cfg").c_str(), kUnprivilegedId, kUnprivilegedId), 0);
  }
  r = run("File,SerialNumber\na.cfg,0001\ntheirs.cfg,0002\n");
  ASSERT_EQ(r.status, 0) << r.err;
  struct stat st {};
  ASSERT_EQ(::stat((out / "a.cfg").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat((out / "theirs.cfg").c_str(), &st), 0);
  EXPECT_EQ(st.st_size, 1792);
  if (asRoot) {
    EXPECT_EQ(st.st_uid, kUnprivilegedId);
  }
}

// The table is read as a stream: a line longer than 64 KiB is refused, and a
// table from a pipe is read like a file.
TEST_F(ReliabilityTest, BatchStreamsItsTableFromAFileOrAPipe) {
  const fs::path templ = NewFile("template.cfg");
  std::ofstream(dir_ / "T", std::ios::binary) << "File,OrgName\na.cfg," << std::string(70000, 'x') << "\n";
  CliRun r = Cli("batch " + templ.string() + " T out", dir_);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "error: T: line 2: longer than 65536 bytes\n");

  std::ofstream(dir_ / "T2", std::ios::binary) << "File,SerialNumber\np.cfg,0007\n";

  r = Cli("batch " + templ.string() + " /dev/stdin out < T2", dir_);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(fs::file_size(dir_ / "out" / "p.cfg"), 1792u);

  // A pipe is copied to the temporary folder so that it can be read again, up
  // to a bound: a pipe that never ends is refused, and where the copy cannot be
  // made or filled (a file-size limit here), the message names that folder.
  const std::string batch = std::string(CAMTUNE_CLI) + " batch " + templ.string() + " /dev/stdin out";
  const std::string missing = (dir_ / "missing").string();
  const struct {
    std::string command, err;
  } piped[] = {
      {"yes | " + batch,
       "error: cannot read /dev/stdin: a piped table is limited to 64 MiB; save it to a file and name that\n"},
      {"printf 'File\\n' | TMPDIR=" + missing + " " + batch,
       "error: cannot copy the piped table into the temporary folder " + missing + ": No such file or directory\n"},
      {"trap '' XFSZ; ulimit -f 1; yes | TMPDIR=" + dir_.string() + " " + batch,
       "error: cannot copy the piped table into the temporary folder " + dir_.string() + ": File too large\n"},
  };
  for (const auto& c : piped) {
    SCOPED_TRACE(c.command);
    r = RunCommand("cd '" + dir_.string() + "' && " + c.command, dir_ / "stderr.txt");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, c.err);
  }
  EXPECT_EQ(Names(dir_ / "out"), (std::set<std::string>{"p.cfg"}));
}

// Two names of one existing file (hard links) in two rows would have the batch
// write one file twice: refused while checking, with both rows' lines, and
// nothing is written. A row that repeats a name is refused for that alone.
TEST_F(ReliabilityTest, BatchRefusesTwoRowsThatNameOneFile) {
  const fs::path templ = NewFile("template.cfg");
  const fs::path out = dir_ / "out";
  fs::create_directory(out);
  std::ofstream(out / "a.cfg") << "old";
  ASSERT_EQ(::link((out / "a.cfg").c_str(), (out / "b.cfg").c_str()), 0);
  std::ofstream(dir_ / "T") << "File,SerialNumber\na.cfg,0001\nc.cfg,0002\nb.cfg,0003\na.cfg,0004\nb.cfg,0005\n";
  const CliRun r = Cli("batch " + templ.string() + " T " + out.string(), dir_);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "error: T:4: File: \"b.cfg\" is the same file as \"a.cfg\" on line 2\n"
            "error: T:5: File: \"a.cfg\" is named by an earlier row\n"
            "error: T:6: File: \"b.cfg\" is named by an earlier row\n"
            "nothing was written\n");
  EXPECT_EQ(Names(out), (std::set<std::string>{"a.cfg", "b.cfg"}));
  EXPECT_EQ(Slurp(out / "a.cfg"), "old");
}

// Someone who may write the table rewrites it in place while the batch stages
// its files, its rows now naming a file outside OUTDIR. Rows read after the
// rewrite are not the rows checked: the batch stops and writes nothing. Once
// every row was read, the rewrite changes nothing: OUTDIR gets the names
// checked. No file outside OUTDIR is touched either way.
struct TableRewrite {
  fs::path table;
  std::string text;
  int afterStaged = 0;  // the number of staged files after which it happens
};
TableRewrite rewrite;

void RewriteTable(const char* where) {
  if (std::string_view(where) == "batch file staged" && --rewrite.afterStaged == 0)
    std::ofstream(rewrite.table, std::ios::binary | std::ios::trunc) << rewrite.text;
}

TEST_F(ReliabilityTest, BatchNamesTheFilesItCheckedThoughItsTableIsRewritten) {
  const fs::path templ = NewFile("template.cfg");
  const fs::path out = dir_ / "out", victim = dir_ / "victim.cfg";
  std::ofstream(victim) << "theirs";
  const std::string header = "File,SerialNumber\n", first = "a.cfg,0001\n", second = "b.cfg,0002\n";
  // Empty lines, which the reader skips: before the second row they put it far
  // past what the batch has read when it stages the first; at the end they
  // make the old table longer than the new, whose end the batch then finds.
  const std::string empty(200000, '\n');
  for (const std::string& elsewhere : {victim.string(), std::string("../victim.cfg")}) {
    const struct {
      const char* when;
      std::string before, after;
      int afterStaged, status;
      std::set<std::string> written;
    } cases[] = {
        {"before the second row is read",
         header + first + empty + second,
         header + first + empty + elsewhere + ",0002\n",
         1,
         2,
         {}},
        {"after every row was read",
         header + first + second + empty,
         header + first + elsewhere + ",0002\n",
         2,
         0,
         {"a.cfg", "b.cfg"}},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(elsewhere + ", " + c.when);
      fs::remove_all(out);
      fs::create_directory(out);
      rewrite = {dir_ / "T", c.after, c.afterStaged};
      std::ofstream(rewrite.table, std::ios::binary | std::ios::trunc) << c.before;
      file_io::Hooks().step = RewriteTable;
      ::testing::internal::CaptureStderr();
      const int status = cli::RunBatch(templ.string(), rewrite.table.string(), out.string());
      const std::string err = ::testing::internal::GetCapturedStderr();
      file_io::Hooks().step = nullptr;
      EXPECT_EQ(rewrite.afterStaged, 0) << "the table was rewritten";
      EXPECT_EQ(status, c.status);
      EXPECT_EQ(err, c.status == 0
                         ? ""
                         : "error: " + rewrite.table.string() + " changed while it was read; nothing was written\n");
      EXPECT_EQ(Names(out), c.written);
      EXPECT_TRUE(Slurp(victim) == "theirs") << "the file outside OUTDIR was written";
    }
  }
  EXPECT_EQ(Names(dir_), (std::set<std::string>{"T", "out", "stderr.txt", "template.cfg", "victim.cfg"}));
}

}  // namespace
}  // namespace camtune::test
