// camtune-cli run as a process, the way scripts use it.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CliFixture.h"
#ifndef _WIN32
#include "ChildProcess.h"
#endif

namespace {

using camtune::test::CliRun;
using camtune::test::CliTest;
using camtune::test::Slurp;
namespace fs = std::filesystem;

// The new file is checked twice, first as raw bytes and then through show, so that an error made
// alike in writing and reading cannot hide.
TEST_F(CliTest, NewThenShowPrintsTheFactoryDefaults) {
  const fs::path file = dir_ / "menu.cfg";
  ASSERT_EQ(Cli("new " + file.string()).status, 0);
  const std::string bytes = Slurp(file);
  ASSERT_EQ(bytes.size(), 1792u);
  // Each byte is stored negated: ImageSize 2 is 02 00 00 00 in the record, and 256 - 2 gives FE in
  // the file, while zeros stay zero. The length argument is needed because the text would
  // otherwise end at its first zero byte.
  EXPECT_EQ(bytes.substr(4, 4), std::string("\xFE\0\0\0", 4));
  // These are the eight bytes of OrgName, filled with spaces: 256 - 0x20 = 0xE0. show prints them
  // as an empty text further down.
  EXPECT_EQ(bytes.substr(0x474, 8), std::string(8, '\xE0'));

  const CliRun show = Cli("show " + file.string());
  ASSERT_EQ(show.status, 0) << show.err;
  // Each expected line includes its padding and its newline, so the column of the value is fixed
  // and nothing may follow it.
  for (const char* line :
       {"ImageSize        5M  2592x1944 (2)\n", "CaptureMode      Picture (0)\n", "PirSensitivity   Medium (1)\n",
        "DateStamp        Date/Time (2)\n", "RecordAudio      On (1)\n", "SdCycle          Off (1)\n",
        "GpsSwitch        Off (1)\n", "ShotNumber2      1 Photo (0)\n", "VideoLength      30 sec\n",
        "CaptureInterval  10 sec\n", "PasswordOff      Off (1)\n", "TimeLapseTime    0:00:00\n",
        "Timer1Start      0:00\n", "SerialNumber     0000\n", "OrgName          \"\"\n", "CameraPassword   <hidden>\n",
        "Fixed0C0         3\n", "Reserved spans with non-zero bytes: none\n"})
    EXPECT_NE(show.out.find(line), std::string::npos) << line << "\n---\n" << show.out;
  EXPECT_EQ(show.out.find("Reserved000"), std::string::npos) << "reserved spans are not listed one by one";
}

TEST_F(CliTest, NewDoesNotReplaceAFileUnlessForced) {
  const fs::path file = dir_ / "menu.cfg";
  // The temporary stream is closed at the end of the statement, so the contents are on disk before
  // the tool starts.
  std::ofstream(file) << "mine";
  const CliRun r = Cli("new " + file.string());
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("--force"), std::string::npos);
  EXPECT_EQ(Slurp(file), "mine");
  EXPECT_EQ(Cli("new --force " + file.string()).status, 0);
  EXPECT_EQ(Slurp(file).size(), 1792u);
}

#ifndef _WIN32
// `new --force` saves through the same code as the desktop program. As an
// ordinary user, in a folder that user cannot write: a file the user may write
// is overwritten in place; one the user may not write is refused with its name
// and the cause, and stays as it was.
TEST_F(CliTest, NewForceAsAnOrdinaryUserOverwritesInPlaceOrNamesTheCause) {
  struct Case {
    // The file belongs to root and the tool runs as another user, so the last digit decides: 6
    // lets it write, 4 only lets it read.
    mode_t mode;
    std::string result;  // exit status, then what the tool printed
    std::string contents;
  };
  const fs::path file = dir_ / "menu.cfg";
  const Case cases[] = {
      {0666, "0\n", "1792 bytes"},
      {0644, "2\nerror: cannot write " + file.string() + ": Permission denied\n", "old"},
  };
  // The program may have to be run from another path than CAMTUNE_CLI for the ordinary user, so
  // the child and the skip message both use this one.
  const std::string& cli = camtune::test::CliForUnprivileged(CAMTUNE_CLI);
  for (const Case& c : cases) {
    // The first case leaves 1792 bytes behind, so the old contents are put back for each case.
    std::ofstream(file, std::ios::trunc) << "old";
    // The mode given at creation is cut by the umask; with the common 022, a file asked for as
    // 0666 becomes 0644 and both cases would test the same thing. chmod is not affected by it.
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    struct stat before {};
    // The inode number is kept for the comparison after the run: writing in place keeps it, while
    // a new file renamed over the old one would bring its own.
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    // The lambda runs with the lowered rights, and the text it returns arrives here as run.output.
    // That is why the exit status and the printed output are packed into one string.
    const auto run = camtune::test::RunInChild(camtune::test::ChildRights::Unprivileged, [&] {
      // A folder on the way to the program may be closed to this user. The marker lets the parent
      // skip the test instead of blaming the tool.
      if (::access(cli.c_str(), X_OK) != 0) return std::string("unreachable");
      // Standard error is joined to the pipe, because the refusal is printed there and belongs to
      // the expected result.
      FILE* p = ::popen((cli + " new --force " + file.string() + " 2>&1").c_str(), "r");
      std::string out;
      std::array<char, 512> buf{};
      // The pipe is read to its end before pclose; closing it earlier could kill the tool with
      // SIGPIPE while it still prints.
      for (std::size_t n = 0; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;) out.append(buf.data(), n);
      const int raw = ::pclose(p);
      // pclose gives a wait status, whose exit code has a meaning only after a normal exit. A
      // killed tool yields -1, which matches no case.
      return std::to_string(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1) + "\n" + out;
    });
    if (!run.skipReason.empty()) GTEST_SKIP() << run.skipReason;
    ASSERT_TRUE(run.ran) << run.failure;
    if (run.output == "unreachable") GTEST_SKIP() << "uid 65534 cannot run " << cli;

    EXPECT_EQ(run.output, c.result);
    const std::string bytes = Slurp(file);
    // The contents are reduced to "old" or to a byte count, so a half-written file, of 512 bytes
    // say, fits neither expectation.
    EXPECT_EQ(bytes == "old" ? "old" : std::to_string(bytes.size()) + " bytes", c.contents);
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, 0u) << "the owner stays";
  }
}
#endif

TEST_F(CliTest, ShowInWordsAndAsJson) {
  auto record = SoundRecord();
  // show turns the stored 75 into 15 min, while the JSON output keeps the raw 75.
  PutU32(record, 0x448, 75);                       // CaptureInterval: 15 min
  // PutU32 writes the low byte first, so 7 * 256 + 5 is stored as 05 07 00 00: minute, then hour.
  PutU32(record, 0x454, 7 * 256 + 5);              // Timer1Start 7:05
  // Stored as 03 02 01 00: second, minute, hour.
  PutU32(record, 0x44C, 1 * 65536 + 2 * 256 + 3);  // TimeLapseTime 1:02:03
  // The list ends at 3. The value still has to be printed as it is, because show reports what the
  // file holds and leaves the verdict to check.
  PutU32(record, 0x004, 9);                        // ImageSize out of its list
  // Digits are stored as the numbers 1 to 4, not as the characters '1' to '4'.
  const std::uint8_t serial[] = {1, 2, 3, 4};
  std::copy(std::begin(serial), std::end(serial), record.begin() + 0x470);
  const std::uint8_t password[] = {4, 3, 2, 1};
  std::copy(std::begin(password), std::end(password), record.begin() + 0x46C);
  const std::string apn = "my\"apn";
  std::copy(apn.begin(), apn.end(), record.begin() + 0x47C);
  // The text before it is six characters long, so this byte directly follows it. The text output
  // escapes it as \xE9; the JSON output holds U+FFE9 in UTF-8, which is EF BF A9.
  record[0x47C + 6] = 0xE9;  // reads back as U+FFE9
  const std::string secret = "s3cret";
  std::copy(secret.begin(), secret.end(), record.begin() + 0x569);  // SmtpPassword
  record[0x008] = 1;                                                // inside Reserved008
  // Texts as a damaged file may hold them: read as the camera reads them.
  std::fill_n(record.begin() + 0x49C, 32, ' ');        // MmsAccount: 32 spaces
  // The zero byte in the middle is skipped and the spaces at the end are dropped, so this reads as
  // "AB".
  const std::uint8_t org[] = {'A', 0, 'B', ' ', ' '};  // OrgName "A\0B  "
  std::copy(std::begin(org), std::end(org), record.begin() + 0x474);
  // A zero at the front does not end the text either: this reads as "pics".
  const std::uint8_t ftp[] = {0, 'p', 'i', 'c', 's'};  // FtpDirectory "\0pics"
  std::copy(std::begin(ftp), std::end(ftp), record.begin() + 0x420);
  const fs::path file = WriteRecord("x.cfg", record);

  const CliRun text = Cli("show " + file.string());
  ASSERT_EQ(text.status, 0);
  for (const char* line : {"CaptureInterval  15 min\n", "Timer1Start      7:05\n", "TimeLapseTime    1:02:03\n",
                           "ImageSize        9 (not an entry of the list)\n", "SerialNumber     1234\n",
                           "MmsApn           \"my\\\"apn\\xE9\"\n", "SmtpPassword     <hidden>\n",
                           "Reserved spans with non-zero bytes: Reserved008\n"})
    EXPECT_NE(text.out.find(line), std::string::npos) << line << "\n---\n" << text.out;
  // The whole output is searched, not only the SmtpPassword line, so the password may not turn up
  // anywhere else.
  EXPECT_EQ(text.out.find("s3cret"), std::string::npos);
  EXPECT_NE(Cli("show --reveal " + file.string()).out.find("SmtpPassword     \"s3cret\"\n"), std::string::npos);

  const CliRun json = Cli("show --json " + file.string());
  ASSERT_EQ(json.status, 0);
  // ordered_json keeps the order of the printed keys. The plain json type sorts them by name, and
  // the check of the first key would then say nothing about the layout order.
  const auto j = nlohmann::ordered_json::parse(json.out);
  EXPECT_EQ(j.size(), 69u) << "82 fields less the 13 reserved spans that hold only zeros";
  EXPECT_EQ(j.begin().key(), "ImageSize");
  // A reserved span is printed as hexadecimal, two digits a byte: 2 + 118 digits are 60 bytes, of
  // which only the first is set.
  EXPECT_EQ(j["Reserved008"], "01" + std::string(118, '0'));
  EXPECT_EQ(j["ImageSize"], 9);
  EXPECT_EQ(j["Fixed0C0"], 0);
  EXPECT_EQ(j["CaptureInterval"], 75);
  EXPECT_EQ(j["SerialNumber"], nlohmann::ordered_json::array({1, 2, 3, 4}));
  EXPECT_EQ(j["MmsApn"], "my\"apn\xEF\xBF\xA9");
  EXPECT_EQ(j["MmsAccount"], "");
  EXPECT_EQ(j["OrgName"], "AB");
  EXPECT_EQ(j["FtpDirectory"], "pics");
  // A hidden value stays in the object as null, so a reader can tell it from a password that is
  // empty.
  EXPECT_TRUE(j["SmtpPassword"].is_null());
  EXPECT_TRUE(j["CameraPassword"].is_null());
  const auto revealed = nlohmann::json::parse(Cli("show --json --reveal " + file.string()).out);
  EXPECT_EQ(revealed["SmtpPassword"], "s3cret");
  EXPECT_EQ(revealed["CameraPassword"], nlohmann::json::array({4, 3, 2, 1}));
}

TEST_F(CliTest, CheckPassesASoundFileAndWarnsAboutTrailingBytes) {
  const fs::path file = dir_ / "menu.cfg";
  ASSERT_EQ(Cli("new " + file.string()).status, 0);
  const CliRun ok = Cli("check " + file.string());
  EXPECT_EQ(ok.status, 0) << ok.out;
  EXPECT_EQ(ok.out, "");

  // The eight added bytes make the file 1800 bytes long. The record in front of them is still
  // whole, so this is worth a warning but not a failure.
  std::ofstream(file, std::ios::app | std::ios::binary) << "trailing";
  const CliRun longer = Cli("check " + file.string());
  EXPECT_EQ(longer.status, 0) << longer.out;
  EXPECT_NE(longer.err.find("warning"), std::string::npos);
}

// check answers what the settings dialogs answer: each switched-on feature is
// run through the dialog's own rule and refused with its message; switched-off
// ones are not checked, as the dialogs do not check them. What the file format
// allows (list positions, Off flags, digit bytes) comes first, in layout order.
TEST_F(CliTest, CheckRefusesWhatTheDialogsRefuseWithTheirMessages) {
  using B = std::vector<std::uint8_t>;
  // The flags are Off flags, so four zero bytes switch a feature on and the 1 that SoundRecord
  // puts there switches it off.
  const B on{0, 0, 0, 0};
  // Bytes are given in clear, as WriteRecord negates them later. offset plus the number of bytes
  // must stay within the 1792 of the record, because the copy below does not check it.
  struct Poke {
    std::size_t offset;
    B bytes;
  };
  // Clock times are minute, then hour, so {60, 1, 0, 0} is 1:60; a time-lapse has the second in
  // front of them. A part out of range is an illegal time, while equal start and stop times or a
  // time-lapse of zero are invalid. A stop before the start is accepted, as 23:59-0:00 shows. A
  // serial number byte that is no digit can be reported twice, once by the format check and once
  // by the dialog's rule.
  const struct {
    const char* what;
    std::vector<Poke> pokes;  // over SoundRecord(), every feature off
    std::string expected;     // the whole output; empty: status 0
  } cases[] = {
      {"timer 1 on, 6:00 to 6:00",
       {{0x110, on}, {0x454, {0, 6, 0, 0}}, {0x460, {0, 6, 0, 0}}},
       "Timer1Start, Timer1Stop: Invalid timer!\n"},
      {"timer 2 on, starts at 24:00",
       {{0x114, on}, {0x458, {0, 24, 0, 0}}, {0x464, {0, 1, 0, 0}}},
       "Timer2Start, Timer2Stop: Illegal time!\n"},
      {"timer 1 on, stops at 1:60",
       {{0x110, on}, {0x454, {0, 1, 0, 0}}, {0x460, {60, 1, 0, 0}}},
       "Timer1Start, Timer1Stop: Illegal time!\n"},
      {"hidden timer 3 on, 0:00 to 0:00", {{0x118, on}}, "Timer3Start, Timer3Stop: Invalid timer!\n"},
      {"time-lapse on at 0:00:00", {{0x124, on}}, "TimeLapseTime: Invalid time-lapse!\n"},
      {"time-lapse on at 0:60:00", {{0x124, on}, {0x44C, {0, 60, 0, 0}}}, "TimeLapseTime: Illegal time!\n"},
      {"SMS control on at 0:05",
       {{0x128, on}, {0x450, {5, 0, 0, 0}}},
       "SmsCtrlInterval: Interval must be 10 mins at least!\n"},
      {"SMS control on at 0:00", {{0x128, on}}, "SmsCtrlInterval: Invalid interval!\n"},
      {"password on at 0000", {{0x11C, on}}, "CameraPassword: Null password!\n"},
      {"serial number on at 0000", {{0x120, on}}, "SerialNumber: Null serial number!\n"},
      {"serial number on, shown with five digits",
       {{0x120, on}, {0x470, {9, 9, 9, 255}}},
       "SerialNumber: byte 3 holds 255, not a digit 0..9\n"
       "SerialNumber: 输入的字符请不要多于 4 个。\n"},
      {"camera password (off) with a byte that is no digit: its value is not shown",
       {{0x46C, {1, 2, 3, 200}}},
       "CameraPassword: byte 3 is not a digit 0..9\n"},
      {"organization name on, empty", {{0x12C, on}}, "OrgName: Empty name!\n"},
      {"the file format; switched-off times are not checked",
       {{0x004, {4, 0, 0, 0}},   // ImageSize: 4 entries
        {0x0CC, {12, 0, 0, 0}},  // Language: 12 entries
        {0x124, {2, 0, 0, 0}},   // TimeLapseOff 2: off, but not a flag value
        {0x44C, {60, 0, 0, 1}},  // TimeLapseTime: second 60, top byte set
        {0x450, {10, 0, 1, 0}},  // SmsCtrlInterval (off): bits 16..31 set
        {0x454, {0, 24, 0, 0}},  // Timer1Start (off): hour 24
        {0x473, {10}},           // SerialNumber byte 3
        {0x523, {3}},            // SmtpEncrypt: 3 entries
        {0x679, {2}}},           // ApnMode: 2 entries
       "ImageSize: 4 is not an entry of its list (0..3)\n"
       "Language: 12 is not an entry of its list (0..11)\n"
       "TimeLapseOff: 2 is neither 0 (On) nor 1 (Off)\n"
       "SerialNumber: byte 3 holds 10, not a digit 0..9\n"
       "SmtpEncrypt: 3 is not an entry of its list (0..2)\n"
       "ApnMode: 2 is not an entry of its list (0..1)\n"},
      {"format first, then the features in a fixed order",
       {{0x0CC, {12, 0, 0, 0}}, {0x120, on}, {0x118, on}, {0x110, on}},
       "Language: 12 is not an entry of its list (0..11)\n"
       "Timer1Start, Timer1Stop: Invalid timer!\n"
       "Timer3Start, Timer3Stop: Invalid timer!\n"
       "SerialNumber: Null serial number!\n"},
      {"every feature on with a value its dialog takes",
       {{0x110, on},
        {0x454, {0, 6, 0xAB, 0xCD}},
        {0x460, {30, 18, 0, 0}},  // 6:00-18:30, upper bits ignored
        {0x114, on},
        {0x458, {59, 23, 0, 0}},  // 23:59-0:00
        {0x118, on},
        {0x45C, {0, 1, 0, 0}},
        {0x468, {0, 2, 0, 0}},  // 1:00-2:00
        {0x124, on},
        {0x44C, {1, 0, 0, 0}},  // 0:00:01
        {0x128, on},
        {0x450, {10, 0, 0, 0}},  // 0:10
        {0x11C, on},
        {0x46C, {1, 2, 3, 4}},
        {0x120, on},
        {0x470, {0, 0, 0, 7}},
        {0x12C, on},
        {0x474, {' ', 'X'}}},
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto record = SoundRecord();
    // Pokes are applied in the order given, each over the record as the ones before it left it.
    for (const Poke& p : c.pokes) std::copy(p.bytes.begin(), p.bytes.end(), record.begin() + std::ptrdiff_t(p.offset));
    const CliRun r = Cli("check " + WriteRecord("menu.cfg", record).string());
    EXPECT_EQ(r.out, c.expected);
    // Status 1 means that the file was read and problems were found; 2 is kept for files that
    // cannot be used at all.
    EXPECT_EQ(r.status, c.expected.empty() ? 0 : 1);
  }
}

// An Auto-mode file whose carrier parameters are not what the MMS / 4G dialog
// stores for its carrier (an older catalogue may have written them), and a
// value of the page that the dialog's next OK replaces, get a warning on
// standard error; the camera takes them, so the status stays 0.
TEST_F(CliTest, CheckWarnsAboutValuesTheMmsDialogReplaces) {
  using B = std::vector<std::uint8_t>;
  // No terminating zero is added; the zeros that already fill the record end the text.
  const auto text = [](std::string_view t) { return B(t.begin(), t.end()); };
  // Zero bytes select Auto, country 0, carrier 0, MMS on and Data SMTP, so a case only names what
  // differs. The carrier warning lists just the fields that deviate: with the right account texts
  // but another APN and proxy, those two are named. Nine empty fields give no warning, although
  // the catalogue has values for AT&T. In the StartTLS case the encryption is 2 where the Gmail
  // preset has 1.
  const struct {
    const char* what;
    std::vector<std::pair<std::size_t, B>> pokes;  // over SoundRecord(): Auto, America / AT&T, nine fields empty
    std::string warning;
  } cases[] = {
      {"all nine empty", {}, ""},
      {"AT&T's values as OK stores them",
       {{0x47C, text("wap.cingular")},
        {0x619, text("wap.cingular")},
        {0x4DC, text("http://mmsc.cingular.com")},
        {0x50E, text("66.209.11.32")},
        {0x51D, text("80")}},
       ""},
      {"another APN and proxy",
       {{0x47C, text("old.apn")},
        {0x619, text("wap.cingular")},
        {0x4DC, text("http://mmsc.cingular.com")},
        {0x50E, text("10.0.0.1")},
        {0x51D, text("80")}},
       "warning: MmsApn, MmsProxy: not the catalogue's values for carrier AT&T (America), which OK in the "
       "MMS / 4G dialog stores in Auto mode\n"},
      {"Manual mode", {{0x679, {1}}, {0x47C, text("own.apn")}}, ""},
      {"a phone while MMS is OFF",
       {{0x138, {2}}, {0x599, text("222")}},
       "warning: Phone2: OK in the MMS / 4G dialog replaces it; MMS Option OFF stores no phone number (give "
       "MmsOption=VGA or QVGA to set it)\n"},
      {"a mailbox while Data is FTP",
       {{0x140, {1}}, {0x5D9, text("a@b.org")}},
       "warning: Mailbox2: OK in the MMS / 4G dialog replaces it; only Data Option SMTP stores the recipient "
       "mailboxes (give DataOption=SMTP to set it)\n"},
      {"a server of its own with Gmail",
       {{0x522, {1}}, {0x523, {1}}, {0x524, text("mail.example.org")}, {0x544, text("465")}},
       "warning: SmtpServer: OK in the MMS / 4G dialog replaces it; a mail provider's SMTP type stores the "
       "provider's server and port (give SmtpType=Other to set it)\n"},
      {"Gmail with StartTLS",
       {{0x522, {1}}, {0x523, {2}}, {0x524, text("smtp.gmail.com")}, {0x544, text("465")}},
       "warning: SmtpEncrypt: OK in the MMS / 4G dialog replaces it; a mail provider's SMTP type brings back the "
       "provider's encryption when the MMS / 4G dialog next opens (give SmtpType=Other to set it)\n"},
      {"a mailbox as typed, before its clean-up",
       {{0x5B9, text("a@b.org;")}},
       "warning: Mailbox1: OK in the MMS / 4G dialog replaces it; its clean-up removes spaces (and in mailboxes "
       "\";\" and \",\")\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto record = SoundRecord();
    for (const auto& [offset, bytes] : c.pokes)
      std::copy(bytes.begin(), bytes.end(), record.begin() + std::ptrdiff_t(offset));
    const CliRun r = Cli("check " + WriteRecord("menu.cfg", record).string());
    // A warning leaves both the status and standard output as they are for a sound file, so
    // scripts that test either one are not stopped by it.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.warning);
  }
  // The factory defaults: Auto, and the nine fields hold spaces, which read as empty.
  const fs::path fresh = dir_ / "fresh.cfg";
  ASSERT_EQ(Cli("new " + fresh.string()).status, 0);
  const CliRun r = Cli("check " + fresh.string());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
}

TEST_F(CliTest, CheckAndShowReadCatalogueAndPresetPositions) {
  auto record = SoundRecord();
  record[0x67A] = 7;  // CountryIndex: Chile, two carriers
  record[0x67B] = 1;  // CarrierIndex: Entel
  record[0x522] = 5;  // SmtpType: QQ
  // show adds the name to a position, and the name of a carrier depends on the country as well:
  // position 1 is Entel only because the country is Chile.
  const CliRun ok = Cli("show " + WriteRecord("ok.cfg", record).string());
  for (const char* line : {"CountryIndex     7 (Chile)\n", "CarrierIndex     1 (Entel)\n", "SmtpType         5 (QQ)\n"})
    EXPECT_NE(ok.out.find(line), std::string::npos) << line << "\n---\n" << ok.out;
  EXPECT_EQ(Cli("check " + WriteRecord("ok.cfg", record).string()).status, 0);

  struct Case {
    std::uint8_t country, carrier, smtpType;
    std::vector<std::string> problems;
  };
  // Each bad value is the first one past its end: Chile has carriers 0 and 1, the countries end at
  // 36 and the presets at 5. Without a valid country no carrier can be valid, so 37 gives two
  // problems even with carrier 0. The last case pairs the last country and its last carrier, both
  // valid, with a bad preset.
  const Case cases[] = {
      {7, 2, 0, {"CarrierIndex: 2 is not a carrier of the chosen country\n"}},
      {37,
       0,
       0,
       {"CountryIndex: 37 is not a country of the carrier catalogue\n",
        "CarrierIndex: 0 is not a carrier of the chosen country\n"}},
      {36, 7, 6, {"SmtpType: 6 is not a mail-provider preset\n"}},
  };
  for (const Case& c : cases) {
    // The record is shared by the cases, so all three bytes are set each time and nothing is left
    // over from the case before.
    record[0x67A] = c.country;
    record[0x67B] = c.carrier;
    record[0x522] = c.smtpType;
    const CliRun r = Cli("check " + WriteRecord("bad.cfg", record).string());
    EXPECT_EQ(r.status, 1) << r.out;
    std::string expected;
    for (const auto& p : c.problems) expected += p;
    EXPECT_EQ(r.out, expected);
  }
}

TEST_F(CliTest, CarriersAndPresetsListNamesAndPositionsOnly) {
  const CliRun countries = Cli("carriers");
  ASSERT_EQ(countries.status, 0);
  // Searching for two neighbouring rows at once also fixes their order and the right-aligned
  // position column.
  EXPECT_NE(countries.out.find(" 6  China            4 carriers\n 7  Chile            2 carriers\n"),
            std::string::npos);
  EXPECT_NE(countries.out.find("20  Mexico           1 carrier\n"), std::string::npos);

  const auto all = nlohmann::ordered_json::parse(Cli("carriers --json").out);
  ASSERT_EQ(all.size(), 37u);
  std::size_t total = 0;
  for (const auto& c : all) {
    // The carriers' connection parameters must not appear in this list, so a fourth key fails the
    // test.
    EXPECT_EQ(c.size(), 3u) << "index, name and carriers only: " << c.dump();
    total += c["carriers"].size();
  }
  EXPECT_EQ(total, 142u);

  // A country can be given by position or by name, in any case of letters. The quotes are part of
  // the command line and keep the two words of the name together.
  for (const std::string country : {"36", "\"United Kingdom\"", "\"united kingdom\""}) {
    const CliRun uk = Cli("carriers " + country);
    EXPECT_EQ(uk.status, 0) << country;
    EXPECT_EQ(uk.out, "0  BT\n1  O2\n2  Orange\n3  Tesco\n4  Three\n5  T-Mobile\n6  Virgin\n7  Vodafone\n") << country;
  }
  // Asking for one country still gives an array, with one element, so a script can read both forms
  // of the command in the same way.
  EXPECT_EQ(nlohmann::json::parse(Cli("carriers --json Chile").out),
            nlohmann::json::parse(R"([{"index": 7, "name": "Chile", "carriers": ["Telefonica", "Entel"]}])"));
  EXPECT_EQ(Cli("carriers 37").status, 2);
  EXPECT_EQ(Cli("carriers Atlantis").status, 2);

  const CliRun presets = Cli("presets");
  ASSERT_EQ(presets.status, 0);
  EXPECT_NE(presets.out.find("3  Hotmail  StartTLS  port 587"), std::string::npos) << presets.out;
  const auto json = nlohmann::json::parse(Cli("presets --json").out);
  ASSERT_EQ(json.size(), 6u);
  const char* names[] = {"Other", "Gmail", "Outlook", "Hotmail", "Yahoo", "QQ"};
  // These numbers are the values SmtpEncrypt takes in the file; 2 is the StartTLS that the text
  // list shows for Hotmail.
  const int encryption[] = {0, 1, 2, 2, 1, 1};
  for (int i = 0; i < 6; ++i) {
    // The position is what the file stores as SmtpType, so reordering the presets would change the
    // meaning of saved files.
    EXPECT_EQ(json[i]["index"], i);
    EXPECT_EQ(json[i]["name"], names[i]);
    EXPECT_EQ(json[i]["encryption"], encryption[i]);
  }
}

TEST_F(CliTest, UnusableFilesGiveStatusTwoAndAreNeverModified) {
  const fs::path shortFile = dir_ / "short.cfg";
  // One byte short of a full record, the longest file that still has to be refused.
  std::ofstream(shortFile, std::ios::binary) << std::string(1791, '\x01');
  fs::create_directories(dir_ / "folder.cfg");
  for (const std::string cmd : {"show", "show --json", "check"}) {
    // The last path is the test folder itself with a slash at its end, a name without a file part.
    for (const fs::path& p : {dir_ / "missing.cfg", shortFile, dir_ / "folder.cfg", dir_ / ""}) {
      const CliRun r = Cli(cmd + " " + p.string());
      EXPECT_EQ(r.status, 2) << cmd << " " << p;
      EXPECT_NE(r.err.find("error:"), std::string::npos) << cmd << " " << p;
      // Nothing may be printed before the file has been read and accepted; with show --json a
      // script would otherwise receive a broken piece of JSON.
      EXPECT_EQ(r.out, "") << cmd << " " << p;
    }
  }
  EXPECT_EQ(Slurp(shortFile), std::string(1791, '\x01'));
  // plain.cfg does not exist, so x.cfg has no folder to go into, and new must not create one.
  EXPECT_EQ(Cli("new " + (dir_ / "plain.cfg" / "x.cfg").string()).status, 2) << "parent missing";
  // An unknown command shares status 2 with unusable files, which keeps it apart from the 1 that
  // check gives for problems in a file.
  EXPECT_EQ(Cli("frobnicate x").status, 2);
}

TEST_F(CliTest, HelpDocumentsTheExitStatuses) {
  // Both the general help and that of a single command must explain the statuses, since a script's
  // author may read only one of them.
  for (const std::string args : {"--help", "check --help"}) {
    const CliRun r = Cli(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Exit status"), std::string::npos) << args;
    EXPECT_NE(r.out.find("2  the file is missing"), std::string::npos) << args;
  }
}

}  // namespace
