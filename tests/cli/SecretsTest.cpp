// The parameter access password and the passwords a record holds stay out of
// what the build makes and what camtune-cli prints, unless --reveal asks.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Known to the tests alone; CAMTUNE_TEST_HASH is its hash, built into
// CAMTUNE_TEST_HASH_PROGRAM exactly as a deployment builds its own.
constexpr const char* kPassword = CAMTUNE_TEST_PASSWORD;

// A file that can't be opened gives an empty string and no error, so a caller that searches the
// bytes must first check that there are some.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Everything a command printed, standard output and standard error together.
struct Printed {
  // Stays -1 when the command could not be started or did not end by exiting, for instance through
  // a signal, so a check against 0 fails then too.
  int status = -1;
  std::string out;
};
// The shell parses the command, and the redirection added at its end folds error output into the
// same pipe, so a secret in an error message is seen as well.
Printed RunCommand(const std::string& command) {
  Printed r;
  FILE* p = ::popen((command + " 2>&1").c_str(), "r");
  if (p == nullptr) return r;
  std::array<char, 4096> buf{};
  // Appends by count because the buffer has no terminator. Reading goes on until fread gives 0, so
  // output longer than 4096 bytes arrives whole.
  for (std::size_t n = 0; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;) r.out.append(buf.data(), n);
  // pclose waits for the command and returns a wait status, not the exit code, hence the decoding
  // on the next line.
  const int raw = ::pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

TEST(Secrets, TheBuildKeepsOnlyTheHashOfTheParameterAccessPassword) {
  struct Case {
    const char* binary;
    bool holdsTheHash;
  };
  const Case cases[] = {{CAMTUNE_TEST_HASH_PROGRAM, true}, {CAMTUNE_PROGRAM, false}, {CAMTUNE_CLI, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.binary);
    const std::string bytes = ReadAll(c.binary);
    // An empty read would satisfy every "not found" check below, so it has to stop the test here.
    ASSERT_GT(bytes.size(), 0u);
    // The hash is found where it was built in: the search itself works.
    EXPECT_EQ(bytes.find(CAMTUNE_TEST_HASH) != std::string::npos, c.holdsTheHash);
    // Holds for all three programs, including the one built with the hash: knowing the hash must
    // not bring the plain password along.
    EXPECT_EQ(bytes.find(kPassword), std::string::npos);
  }
}

// A file whose five secret fields hold values: show prints every field and
// hides exactly those five; JSON gives null for them. Only --reveal prints them.
TEST(Secrets, ShowHidesTheFiveSecretFields) {
  // Zero is its own negation, so the bytes not set below are still zero in the file and show as 0,
  // an empty text or the choice numbered 0.
  std::vector<std::uint8_t> record(1792, 0);
  // Sets the lowest byte of each little-endian number, which gives the value 1 that the expected
  // text shows as "Off (1)".
  for (std::size_t off : {0x110, 0x114, 0x118, 0x11C, 0x120, 0x124, 0x128, 0x12C}) record[off] = 1;  // Off flags
  const std::string password = kPassword;
  for (std::size_t off : {0x4BC, 0x569, 0x659, 0x6A8})  // MmsPassword, SmtpPassword, DataPassword, FtpPassword
    std::copy(password.begin(), password.end(), record.begin() + std::ptrdiff_t(off));
  // Digits are stored as the values 9, 8, 7, 6 and not as characters, yet they print as 9876, the
  // string searched for below.
  const std::uint8_t digits[] = {9, 8, 7, 6};  // CameraPassword
  std::copy(std::begin(digits), std::end(digits), record.begin() + 0x46C);
  // Must come after all fields are filled in. A 1 becomes 0xFF and a 9 becomes 0xF7.
  for (auto& b : record) b = std::uint8_t(0u - b);  // the file holds each byte negated
  // The process id keeps test runs going on at the same time from sharing a file.
  const fs::path file = fs::temp_directory_path() / ("camtune-secrets-" + std::to_string(::getpid()) + ".cfg");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the commands read it.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(record.data()), 1792);

  const std::string cli = std::string(CAMTUNE_CLI) + " ";
  const Printed text = RunCommand(cli + "show " + file.string());
  const Printed json = RunCommand(cli + "show --json " + file.string());
  const Printed check = RunCommand(cli + "check " + file.string());
  const Printed revealed = RunCommand(cli + "show --reveal " + file.string());
  fs::remove(file);

  EXPECT_EQ(text.status, 0);
  const std::string expected =
      "ImageSize        12M 4032x3024 (0)\n"
      "DateStamp        Off (0)\n"
      "ShotNumber       1 Photo (0)\n"
      "VideoSize        FHD 1920x1080 (0)\n"
      "RecordAudio      Off (0)\n"
      "Fixed0C0         0\n"
      "Language         English (0)\n"
      "CaptureMode      Picture (0)\n"
      "PirSensitivity   High (0)\n"
      "Timer1Off        Off (1)\n"
      "Timer2Off        Off (1)\n"
      "Timer3Off        Off (1)\n"
      "PasswordOff      Off (1)\n"
      "SerialNoOff      Off (1)\n"
      "TimeLapseOff     Off (1)\n"
      "SmsCtrlOff       Off (1)\n"
      "OrgNameOff       Off (1)\n"
      "SdCycle          On (0)\n"
      "Fixed134         0\n"
      "MmsOption        VGA (0)\n"
      "Fixed13C         0\n"
      "DataOption       SMTP (0)\n"
      "ShotNumber2      1 Photo (0)\n"
      "GpsSwitch        On (0)\n"
      "Fixed34C         0\n"
      "FtpDirectory     \"\"\n"
      "VideoLength      0 sec\n"
      "CaptureInterval  0 sec\n"
      "TimeLapseTime    0:00:00\n"
      "SmsCtrlInterval  0:00\n"
      "Timer1Start      0:00\n"
      "Timer2Start      0:00\n"
      "Timer3Start      0:00\n"
      "Timer1Stop       0:00\n"
      "Timer2Stop       0:00\n"
      "Timer3Stop       0:00\n"
      "CameraPassword   <hidden>\n"
      "SerialNumber     0000\n"
      "OrgName          \"\"\n"
      "MmsApn           \"\"\n"
      "MmsAccount       \"\"\n"
      "MmsPassword      <hidden>\n"
      "MmscUrl          \"\"\n"
      "MmsProxy         \"\"\n"
      "MmsPort          \"\"\n"
      "SmtpType         0 (Other)\n"
      "SmtpEncrypt      No SSL (0)\n"
      "SmtpServer       \"\"\n"
      "SmtpPort         \"\"\n"
      "SmtpEmail        \"\"\n"
      "SmtpPassword     <hidden>\n"
      "Phone1           \"\"\n"
      "Phone2           \"\"\n"
      "Phone3           \"\"\n"
      "Mailbox1         \"\"\n"
      "Mailbox2         \"\"\n"
      "Mailbox3         \"\"\n"
      "DataApn          \"\"\n"
      "DataAccount      \"\"\n"
      "DataPassword     <hidden>\n"
      "ApnMode          Auto (0)\n"
      "CountryIndex     0 (America)\n"
      "CarrierIndex     0 (AT&T)\n"
      "Fixed67C         0\n"
      "FtpAccount       \"\"\n"
      "FtpPassword      <hidden>\n"
      "FtpServer        \"\"\n"
      "FtpPort          \"\"\n"
      "Reserved spans with non-zero bytes: none\n";
  // Comparing the whole output also catches a field that is added, dropped or reordered, and any
  // error message, since both streams are joined.
  EXPECT_EQ(text.out, expected);
  // The --reveal output is left out here because it must contain both secrets.
  for (const Printed* p : {&text, &json, &check}) {
    EXPECT_EQ(p->out.find(kPassword), std::string::npos) << p->out;
    EXPECT_EQ(p->out.find("9876"), std::string::npos) << p->out;
  }
  EXPECT_EQ(json.status, 0);
  // The key has to be present with null, so a field dropped from the JSON altogether fails too.
  for (const char* field : {"CameraPassword", "MmsPassword", "SmtpPassword", "DataPassword", "FtpPassword"})
    EXPECT_NE(json.out.find("\"" + std::string(field) + "\": null"), std::string::npos) << field;
  // Shows that the secrets really were in the file and readable, so their absence above comes from
  // hiding them. Text is printed in quotes, the digit code without.
  EXPECT_NE(revealed.out.find("SmtpPassword     \"" + password + "\"\n"), std::string::npos) << revealed.out;
  EXPECT_NE(revealed.out.find("CameraPassword   9876\n"), std::string::npos) << revealed.out;
}

}  // namespace
