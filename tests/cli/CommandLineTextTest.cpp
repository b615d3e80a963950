// Text on the command line and the standard streams: file names in any
// script, and on Windows the UTF-16 command line and the bytes of standard
// input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CliFixture.h"

#ifdef _WIN32
#include <sodium.h>
#endif

namespace {

using camtune::test::CliRun;
using camtune::test::CliTest;
using camtune::test::Slurp;
using camtune::test::Utf8;
namespace fs = std::filesystem;

// A folder name outside ASCII reaches the file as typed: the file is made
// under that name, shown like any other, and named in messages byte for byte.
// "📷" is one character of four UTF-8 bytes (a surrogate pair in UTF-16).
TEST_F(CliTest, FileNamesOutsideAsciiReachTheFileAsTyped) {
  const fs::path plain = dir_ / "plain.cfg";
  ASSERT_EQ(Cli("new " + Utf8(plain)).status, 0);
  const CliRun plainShow = Cli("show " + Utf8(plain));
  ASSERT_EQ(plainShow.status, 0) << plainShow.err;

  for (const char8_t* folder : {u8"相机 1", u8"Kamera \U0001F4F7", u8"caf\u00E9"}) {
    const fs::path file = dir_ / fs::path(folder) / "menu.cfg";
    const std::string name = Utf8(file);
    SCOPED_TRACE(name);
    ASSERT_TRUE(fs::create_directory(file.parent_path()));

    const CliRun made = Cli("new \"" + name + "\"");
    EXPECT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(Slurp(file), Slurp(plain));

    const CliRun show = Cli("show \"" + name + "\"");
    EXPECT_EQ(show.status, 0) << show.err;
    EXPECT_EQ(show.out, plainShow.out);
    EXPECT_EQ(Cli("check \"" + name + "\"").status, 0);

    const CliRun again = Cli("new \"" + name + "\"");
    EXPECT_EQ(again.status, 2);
    EXPECT_EQ(again.err, "error: " + name + " already exists (use --force to replace it)\n");
  }
}

#ifdef _WIN32

// Windows keeps the command line in UTF-16, where a surrogate may stand alone;
// such a word has no UTF-8 form and is refused as a wrong command line.
TEST_F(CliTest, AWordWithALoneSurrogateIsAWrongCommandLine) {
  const std::wstring program = CliProgram().wstring();
  const struct {
    std::wstring args;
    std::string err;
  } cases[] = {
      {L"show a\xD800.cfg",
       "error: argument 2 is not valid text: its character 2 is U+D800, half of a UTF-16 surrogate pair without the "
       "other half\n"},
      {L"show \xDC00",
       "error: argument 2 is not valid text: its character 1 is U+DC00, half of a UTF-16 surrogate pair without the "
       "other half\n"},
      {L"check --x x\xDC00\xD83D",
       "error: argument 3 is not valid text: its character 2 is U+DC00, half of a UTF-16 surrogate pair without the "
       "other half\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    const CliRun r = camtune::test::RunCommandLine(L"\"" + program + L"\" " + c.args, dir_ / "stderr.txt");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
}

// hash-password reads standard input as bytes when it is not a console: a CR
// before the line end is dropped, and Ctrl+Z (0x1A) is a character like any
// other, not the end of the input as in the C runtime's text mode.
TEST_F(CliTest, HashPasswordReadsStandardInputAsBytes) {
  ASSERT_GE(sodium_init(), 0);
  const std::string password = "Kq7#pX2!mR9$vL4@";
  const struct {
    std::string input;
    int status;
    std::string err;
  } cases[] = {
      {password + "\r\n", 0, ""},
      {password + "\n", 0, ""},
      {"Kq7#pX2!mR9$vL4\r\n", 2, "error: the password must be exactly 16 characters long; it has 15\n"},
      {"Kq7#pX2!mR9$vL4\x1A\r\n", 2,
       "error: the password may hold only printable ASCII characters: letters, digits, punctuation and inner "
       "spaces\n"},
  };
  const fs::path input = dir_ / "stdin.txt";
  const std::string program = Utf8(CliProgram());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    std::ofstream(input, std::ios::binary | std::ios::trunc) << c.input;
    const CliRun r = camtune::test::RunCommandLine("\"" + program + "\" hash-password", dir_ / "stderr.txt", {}, input);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.err);
    if (c.status != 0) {
      EXPECT_EQ(r.out, "");
      continue;
    }
    ASSERT_EQ(r.out.substr(0, 31), "$argon2id$v=19$m=65536,t=2,p=1$");
    ASSERT_EQ(r.out.back(), '\n') << "one line ending in a bare LF";
    const std::string hash = r.out.substr(0, r.out.size() - 1);
    EXPECT_EQ(hash.find('\r'), std::string::npos);
    EXPECT_EQ(crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()), 0);
  }
}

#endif

}  // namespace
