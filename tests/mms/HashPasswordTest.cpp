// camtune-cli hash-password run as a process: from a pipe as scripts run it,
// and from a terminal as a deployer types the password.
#include <gtest/gtest.h>
#include <poll.h>
#include <sodium.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __APPLE__
#include <util.h>  // forkpty
#else
#include <pty.h>
#endif

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "RunCommand.h"

namespace {

namespace fs = std::filesystem;
using camtune::test::CliRun;
using camtune::test::RunCommand;

// The hash of libsodium's interactive limits: 64 MiB, two passes, one lane.
constexpr const char* kInteractivePrefix = "$argon2id$v=19$m=65536,t=2,p=1$";

// The hash string carries its own salt and limits, so the password alone is enough to recompute
// it; libsodium returns 0 on a match.
bool Verifies(const std::string& hash, const std::string& password) {
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

class HashPasswordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // sodium_init returns 1 when the library is already initialized, as for later tests in the
    // same process; only a negative result is a failure.
    ASSERT_GE(sodium_init(), 0);
    // Process id and test name keep tests that run at the same time from overwriting each other's
    // stdin.txt and stderr.txt.
    dir_ = fs::temp_directory_path() / ("camtune-hash-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs `camtune-cli hash-password` with `input` as its standard input.
  CliRun HashFromPipe(const std::string& input) {
    const fs::path in = dir_ / "stdin.txt";
    // Binary mode keeps CR LF and non-ASCII bytes as given. The temporary stream closes at the end
    // of this statement, so the file is complete before the command reads it.
    std::ofstream(in, std::ios::binary) << input;
    return RunCommand(std::string(CAMTUNE_CLI) + " hash-password <" + in.string(), dir_ / "stderr.txt");
  }

  fs::path dir_;
};

TEST_F(HashPasswordTest, RefusesAnythingButSixteenPrintableAsciiCharacters) {
  // Each length row appends the count it expects, so the number reported is checked too.
  const std::string length = "error: the password must be exactly 16 characters long; it has ";
  const std::string ascii =
      "error: the password may hold only printable ASCII characters: letters, digits, punctuation and inner "
      "spaces\n";
  const std::string ends = "error: the password must not begin or end with a space\n";
  const struct {
    const char* name;
    // The rows for spaces, the tab and the non-ASCII letter are sixteen bytes long without the
    // newline, so they pass a byte count and reach the rule they are meant for. The letter takes
    // two of those bytes. The 2000-character row shows that a long line is counted to its end, not
    // cut.
    std::string input;
    std::string err;
  } cases[] = {
      {"15 characters", "Kq7#pX2!mR9$vL4\n", length + "15\n"},
      {"17 characters", "Kq7#pX2!mR9$vL4@x\n", length + "17\n"},
      {"no input", "", length + "0\n"},
      {"leading space", " q7#pX2!mR9$vL4@\n", ends},
      {"trailing space", "Kq7#pX2!mR9$vL4 \n", ends},
      {"non-ASCII letter", "Kq7#pX2!mR9$vL\xC3\xA9\n", ascii},
      {"tab inside", "Kq7#pX2!\tR9$vL4@\n", ascii},
      {"2000 characters", std::string(2000, 'a') + "\n", length + "2000\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun r = HashFromPipe(c.input);
    EXPECT_EQ(r.status, 2);
    // Nothing may reach standard output on a refusal, so a script that captures it cannot mistake
    // an error for a hash.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
}

TEST_F(HashPasswordTest, PrintsAnInteractiveArgon2idHashOfTheLine) {
  const struct {
    const char* name;
    std::string input;
    // What must have been hashed: the line without its ending, whether that is LF, CR LF or
    // absent.
    std::string password;
  } cases[] = {
      {"inner space", "Kq7#pX2! R9$vL4@\n", "Kq7#pX2! R9$vL4@"},
      {"CR LF line end, no other line", "Kq7#pX2!mR9$vL4@\r\n", "Kq7#pX2!mR9$vL4@"},
      {"last line without newline", "Kq7#pX2!mR9$vL4@", "Kq7#pX2!mR9$vL4@"},
  };
  bool first = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun r = HashFromPipe(c.input);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Passing it also means the output is not empty, which back() below needs.
    ASSERT_EQ(r.out.rfind(kInteractivePrefix, 0), 0u) << r.out;
    ASSERT_EQ(r.out.back(), '\n');
    const std::string hash = r.out.substr(0, r.out.size() - 1);
    // With the final newline cut off, another one would mean that more than the hash was printed.
    EXPECT_EQ(hash.find('\n'), std::string::npos);
    EXPECT_TRUE(Verifies(hash, c.password));
    // std::exchange yields true in the first round only and leaves false for the later ones.
    if (std::exchange(first, false)) {  // each check takes a while: once is enough
      std::string other = c.password;
      other[1] = 'Q';  // one letter's case
      EXPECT_FALSE(Verifies(hash, other));
    }
  }
}

// Reads what the program writes to its terminal until `what` has appeared (or
// the program has ended, when `what` is empty). The poll limit only keeps a
// broken program from hanging the suite.
bool ReadUntil(int terminal, std::string& seen, const std::string& what) {
  std::array<char, 256> buf{};
  // `seen` grows over several calls, because a prompt may arrive in pieces or together with other
  // output. Text that is already in it ends the wait without another read.
  while (what.empty() || seen.find(what) == std::string::npos) {
    pollfd p{terminal, POLLIN, 0};
    // The minute applies to each wait for output, not to the whole call; a timeout and a poll
    // error both give up.
    if (::poll(&p, 1, 60'000) <= 0) return false;
    const ssize_t n = ::read(terminal, buf.data(), buf.size());
    // An end of output is success only for a caller that waited for it; before an expected prompt
    // it is a failure.
    if (n <= 0) return what.empty();  // EIO: the program has ended
    seen.append(buf.data(), std::size_t(n));
  }
  return true;
}

TEST_F(HashPasswordTest, OnATerminalAsksTwiceWithoutEcho) {
  const std::string password = "Kq7#pX2!mR9$vL4@";
  const struct {
    const char* name;
    // The second entry. In the differing row it is also sixteen printable characters and only the
    // last one changes, so the comparison of the two is what must refuse it.
    std::string again;
    int status;
  } cases[] = {
      {"same twice", password, 0},
      {"second differs", "Kq7#pX2!mR9$vL4#", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int terminal = -1;
    // The child gets the new terminal as its standard input, output and error; the parent keeps
    // the other end in `terminal`, to type and to read.
    const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child < 0) GTEST_SKIP() << "no pseudo-terminal available";
    if (child == 0) {
      ::execl(CAMTUNE_CLI, CAMTUNE_CLI, "hash-password", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    std::string seen;
    // The prompt must appear before anything is typed: input sent earlier could arrive while the
    // terminal still echoes, and the echo check below would fail.
    ASSERT_TRUE(ReadUntil(terminal, seen, "Parameter access password: ")) << seen;
    ASSERT_EQ(::write(terminal, (password + "\n").data(), password.size() + 1), ssize_t(password.size() + 1));
    // This has to be the second prompt's own text, since the first one is still in `seen` and
    // would match at once.
    ASSERT_TRUE(ReadUntil(terminal, seen, "The same password again: ")) << seen;
    ASSERT_EQ(::write(terminal, (c.again + "\n").data(), c.again.size() + 1), ssize_t(c.again.size() + 1));
    // Reads on until the program ends, so the hash or the error is complete in `seen` before the
    // terminal is closed.
    ASSERT_TRUE(ReadUntil(terminal, seen, ""));
    ::close(terminal);
    int raw = 0;
    ASSERT_EQ(::waitpid(child, &raw, 0), child);
    // The exit status below has a meaning only if the program ended by itself and not by a signal.
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), c.status) << seen;

    // Both entries begin with these four characters, so an echo of either is found. An encoded
    // Argon2 hash contains no '#', so the hash itself cannot match.
    EXPECT_EQ(seen.find("Kq7#"), std::string::npos) << "the terminal echoed the password: " << seen;
    const std::size_t at = seen.find("$argon2id$");
    if (c.status != 0) {
      EXPECT_EQ(at, std::string::npos);
      EXPECT_NE(seen.find("error: the two entries differ; nothing was hashed"), std::string::npos) << seen;
      continue;
    }
    ASSERT_NE(at, std::string::npos) << seen;
    // A terminal usually turns the newline into CR LF, so the hash ends at whichever of the two
    // comes first.
    const std::string hash = seen.substr(at, seen.find_first_of("\r\n", at) - at);
    EXPECT_EQ(hash.rfind(kInteractivePrefix, 0), 0u) << hash;
    EXPECT_TRUE(Verifies(hash, password));
  }
}

}  // namespace
