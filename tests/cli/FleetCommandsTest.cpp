// camtune-cli diff, set and batch: the commands for people who keep many cameras.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "CliFixture.h"
#include "config/CameraConfig.h"

namespace {

using camtune::test::CliRun;
using camtune::test::CliTest;
using camtune::test::Slurp;
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The record a file holds (each byte of the file is the negated record byte).
Bytes RecordOf(const fs::path& file) {
  const std::string raw = Slurp(file);
  Bytes record;
  for (const char c : raw) record.push_back(std::uint8_t(0u - std::uint8_t(c)));
  return record;
}

void Poke(Bytes& record, std::size_t offset, const Bytes& bytes) {
  std::copy(bytes.begin(), bytes.end(), record.begin() + std::ptrdiff_t(offset));
}

class FleetTest : public CliTest {
 protected:
  // A factory-default file, and its record as the test reads it back.
  fs::path NewFile(const std::string& name) {
    fs::path file = dir_ / name;
    EXPECT_EQ(Cli("new --force " + file.string()).status, 0);
    return file;
  }
};

TEST_F(FleetTest, DiffPrintsTheFieldsThatDifferInWordsThenTheReservedSpans) {
  auto a = SoundRecord();
  auto b = SoundRecord();
  PutU32(b, 0x004, 1);              // ImageSize
  PutU32(b, 0x448, 65);             // CaptureInterval 5 min
  PutU32(b, 0x454, 6 * 256 + 30);   // Timer1Start 6:30
  Poke(b, 0x470, {0, 0, 4, 2});     // SerialNumber
  Poke(b, 0x569, {'p', 'w'});       // SmtpPassword
  Poke(a, 0x474, {'O', 'L', 'D'});  // OrgName
  Poke(b, 0x474, {'N', 'E', 'W'});
  Poke(b, 0x008, {1, 2, 0, 4});  // three bytes of Reserved008
  Poke(b, 0x6FF, {9});           // Reserved6FF
  const std::string fa = WriteRecord("a.cfg", a).string();
  const std::string fb = WriteRecord("b.cfg", b).string();

  const CliRun r = Cli("diff " + fa + " " + fb);
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.out,
            "ImageSize        12M 4032x3024 (0) -> 8M  3264x2448 (1)\n"
            "CaptureInterval  0 sec -> 5 min\n"
            "Timer1Start      0:00 -> 6:30\n"
            "SerialNumber     0000 -> 0042\n"
            "OrgName          \"OLD\" -> \"NEW\"\n"
            "SmtpPassword     <hidden> -> <hidden>\n"
            "Reserved008      3 bytes differ\n"
            "Reserved6FF      1 byte differs\n");
  EXPECT_EQ(Cli("diff --reveal " + fa + " " + fb).out.find("SmtpPassword     \"\" -> \"pw\"\n") != std::string::npos,
            true);

  // Bytes camtune does not know count as a difference: the camera may read them.
  auto c = a;
  Poke(c, 0x6FF, {9});
  const CliRun reserved = Cli("diff " + fa + " " + WriteRecord("c.cfg", c).string());
  EXPECT_EQ(reserved.status, 1);
  EXPECT_EQ(reserved.out, "Reserved6FF      1 byte differs\n");

  const CliRun same = Cli("diff " + fa + " " + fa);
  EXPECT_EQ(same.status, 0);
  EXPECT_EQ(same.out, "");
  const CliRun missing = Cli("diff " + fa + " " + (dir_ / "missing.cfg").string());
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.out, "");
}

// Each value as a user types it, converted as the dialog that edits the field
// converts it; the record differs from the factory defaults in those bytes only.
// (A value of the MMS / 4G page stores the whole page: MmsPageRoadsTest.)
TEST_F(FleetTest, SetStoresValuesAsTheDialogsStoreThem) {
  const struct {
    std::string args;
    std::size_t offset;
    Bytes bytes;
    std::size_t offset2 = 0;  // a second change, where the value takes two fields
    Bytes bytes2 = {};
  } cases[] = {
      {"\"ImageSize=8M  3264x2448\"", 0x004, {1, 0, 0, 0}},
      {"\"ImageSize=1.3m 1280x960\"", 0x004, {3, 0, 0, 0}},
      {"ImageSize=0", 0x004, {0, 0, 0, 0}},
      {"Language=Japenese", 0x0CC, {8, 0, 0, 0}},
      {"\"CaptureInterval=5 min\"", 0x448, {65, 0, 0, 0}},
      {"CaptureInterval=90", 0x448, {61, 0, 0, 0}},           // 90 seconds: 1 min
      {"\"CaptureInterval=75 min\"", 0x448, {120, 0, 0, 0}},  // minutes stop at 60
      {"\"VideoLength=45 sec\"", 0x444, {45, 0, 0, 0}},
      {"Timer1Start=6:30", 0x454, {30, 6, 0, 0}},
      {"Timer2Stop=23:05", 0x464, {5, 23, 0, 0}},
      {"TimeLapseTime=1:02:03", 0x44C, {3, 2, 1, 0}},
      {"SmsCtrlInterval=1:00", 0x450, {0, 1, 0, 0}},
      {"SerialNumber=0042", 0x470, {0, 0, 4, 2}},
      {"\"CameraPassword= 12\"", 0x46C, {0, 0, 1, 2}},
      {"Timer1Off=On Timer1Stop=0:01", 0x110, {0, 0, 0, 0}, 0x460, {1, 0, 0, 0}},
      {"SdCycle=On", 0x130, {0, 0, 0, 0}},
      {"OrgName=CAM01", 0x474, {'C', 'A', 'M', '0', '1', 0, 0, 0}},
      {"\"OrgName= X  \"", 0x474, {' ', 'X', 0, 0, 0, 0, 0, 0}},
      {"imagesize=1", 0x004, {1, 0, 0, 0}},  // names in any case
  };
  const fs::path defaults = NewFile("defaults.cfg");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const fs::path file = NewFile("menu.cfg");
    const CliRun r = Cli("set " + file.string() + " " + c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out + r.err, "");
    Bytes expected = RecordOf(defaults);
    Poke(expected, c.offset, c.bytes);
    Poke(expected, c.offset2, c.bytes2);
    EXPECT_EQ(RecordOf(file), expected);
  }
}

// A refused value names its field with the dialog's own message, the status is
// 1 and the file keeps every byte. Features are judged as their dialogs judge
// them on OK: a timer's start and stop together.
TEST_F(FleetTest, SetRefusesWhatTheDialogsRefuseAndChangesNothing) {
  const struct {
    std::string args;
    std::string err;
  } cases[] = {
      {"Timer1Off=On Timer1Start=6:30 Timer1Stop=6:30", "error: Timer1Start, Timer1Stop: Invalid timer!\n"},
      {"Timer2Start=24:00", "error: Timer2Start, Timer2Stop: Illegal time!\n"},
      {"Timer1Start=256:00", "error: Timer1Start: 请输入一个 0 至 255 之间的整数。\n"},
      {"Timer1Start=6", "error: Timer1Start: give the time as H:MM\n"},
      {"TimeLapseTime=0:00:00", "error: TimeLapseTime: Invalid time-lapse!\n"},
      {"TimeLapseOff=On", "error: TimeLapseTime: Invalid time-lapse!\n"},
      {"SmsCtrlInterval=0:05", "error: SmsCtrlInterval: Interval must be 10 mins at least!\n"},
      {"SmsCtrlInterval=0:0", "error: SmsCtrlInterval: Invalid interval!\n"},
      {"smsctrlinterval=0:0", "error: SmsCtrlInterval: Invalid interval!\n"},  // the name as show prints it
      {"CameraPassword=0000", "error: CameraPassword: Null password!\n"},
      {"SerialNumber=-123", "error: SerialNumber: Null serial number!\n"},
      {"SerialNumber=12345", "error: SerialNumber: 输入的字符请不要多于 4 个。\n"},
      {"\"OrgName=   \"", "error: OrgName: Empty name!\n"},
      {"OrgName=ABCDEFGHI", "error: OrgName: 输入的字符请不要多于 8 个。\n"},
      {"VideoLength=x", "error: VideoLength: 请输入一个正整数。\n"},
      {"VideoLength=2min", "error: VideoLength: give a number of seconds\n"},
      {"\"CaptureInterval=5 hours\"", "error: CaptureInterval: give the unit as sec or min\n"},
      {"Timer1Off=maybe", "error: Timer1Off: give On or Off\n"},
      {"MmsApn=中国", "error: MmsApn: U+4E2D does not fit the field's one byte per character\n"},
      {"MmsApn=a😀", "error: MmsApn: U+1F600 does not fit the field's one byte per character\n"},
      {"MmsPort=123456", "error: MmsPort: 输入的字符请不要多于 5 个。\n"},
      {"Fixed0C0=4", "error: Fixed0C0: set by the factory defaults; it cannot be changed\n"},
      {"Reserved008=1", "error: Reserved008: a reserved span; it keeps what the file holds\n"},
      {"PirSensitivity=Max ImageSize=4 Nonsense=1",
       "error: PirSensitivity: \"Max\" is not an entry of the list: \"High\" (0), \"Medium\" (1), \"Low\" (2)\n"
       "error: ImageSize: \"4\" is not an entry of the list: \"12M 4032x3024\" (0), \"8M  3264x2448\" (1), "
       "\"5M  2592x1944\" (2), \"1.3M 1280x960\" (3)\n"
       "error: Nonsense: no such setting (see camtune-cli show)\n"},
  };
  const fs::path file = NewFile("menu.cfg");
  const std::string before = Slurp(file);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const CliRun r = Cli("set " + file.string() + " ImageSize=1 " + c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(Slurp(file), before);
  }
  EXPECT_EQ(Cli("set " + file.string() + " ImageSize").status, 2) << "not NAME=VALUE";
  EXPECT_EQ(Cli("set " + (dir_ / "missing.cfg").string() + " ImageSize=1").status, 2);
  EXPECT_FALSE(fs::exists(dir_ / "missing.cfg"));
}

// Switching the camera password, the serial number or the time-lapse Off
// clears its value, as the main window's save does, unless the same command
// gives the value. A value stored under an Off switch that the command does not
// name stays, and JSON (a file's stored state) clears nothing.
TEST_F(FleetTest, SetSwitchingOffClearsWhatTheMainWindowClears) {
  auto start = SoundRecord();
  PutU32(start, 0x11C, 0);                               // PasswordOff: On
  Poke(start, 0x46C, {1, 2, 3, 4});                      // CameraPassword
  Poke(start, 0x470, {0, 0, 4, 2});                      // SerialNumber, stored while SerialNoOff is Off
  PutU32(start, 0x124, 0);                               // TimeLapseOff: On
  PutU32(start, 0x44C, 0x00010203);                      // TimeLapseTime 1:02:03
  PutU32(start, 0x128, 0);                               // SmsCtrlOff: On
  PutU32(start, 0x450, 0x0100);                          // SmsCtrlInterval 1:00
  PutU32(start, 0x12C, 0);                               // OrgNameOff: On
  Poke(start, 0x474, {'F', 'A', 'R', 'M', 0, 0, 0, 0});  // OrgName
  const struct {
    std::string args;
    std::string json;  // the --from-json file, when not empty
    std::vector<std::pair<std::size_t, Bytes>> changes;
  } cases[] = {
      {"PasswordOff=Off", "", {{0x11C, {1}}, {0x46C, {0, 0, 0, 0}}}},
      {"PasswordOff=1 ImageSize=1", "", {{0x11C, {1}}, {0x46C, {0, 0, 0, 0}}, {0x004, {1}}}},
      {"TimeLapseOff=off", "", {{0x124, {1}}, {0x44C, {0, 0, 0, 0}}}},
      {"SerialNoOff=Off", "", {{0x470, {0, 0, 0, 0}}}},
      {"SerialNoOff=On", "", {{0x120, {0}}}},
      {"PasswordOff=Off CameraPassword=5678", "", {{0x11C, {1}}, {0x46C, {5, 6, 7, 8}}}},
      {"CameraPassword=5678 PasswordOff=Off", "", {{0x11C, {1}}, {0x46C, {5, 6, 7, 8}}}},
      {"PasswordOff=Off PasswordOff=On", "", {}},
      {"SmsCtrlOff=Off OrgNameOff=Off", "", {{0x128, {1}}, {0x12C, {1}}}},
      {"", R"({"PasswordOff": 1, "TimeLapseOff": 1})", {{0x11C, {1}}, {0x124, {1}}}},
      {"PasswordOff=Off", R"({"CameraPassword": [5, 6, 7, 8]})", {{0x11C, {1}}, {0x46C, {0, 0, 0, 0}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args + " " + c.json);
    const fs::path file = WriteRecord("menu.cfg", start);
    std::string args = c.args;
    if (!c.json.empty()) {
      std::ofstream(dir_ / "s.json", std::ios::trunc) << c.json;
      args += " --from-json " + (dir_ / "s.json").string();
    }
    const CliRun r = Cli("set " + file.string() + " " + args);
    ASSERT_EQ(r.status, 0) << r.err;
    Bytes expected = start;
    for (const auto& [offset, bytes] : c.changes) Poke(expected, offset, bytes);
    EXPECT_EQ(RecordOf(file), expected);
  }
}

// A carrier by name fills the nine network parameters from the catalogue in
// Auto mode, a mail preset brings its encryption, server and port, and every
// MMS / 4G text is cleaned up as the dialog's OK cleans it (spaces, the
// MMSC's leading '/', the proxy's ':', the mailboxes' ';' and ','). Each
// value of the page that the dialog's OK would not keep is refused, naming
// the setting that makes it count, and nothing is written.
TEST_F(FleetTest, SetChoosesCarriersAndPresetsAndCleansUpTextsAsTheMmsDialog) {
  // The factory defaults with their page as the dialog's OK stores it in
  // Manual mode: every text zero-filled, as in every file below.
  const fs::path defaults = dir_ / "defaults.cfg";
  ASSERT_EQ(Cli("set --new " + defaults.string() + " ApnMode=Manual").status, 0);
  const fs::path file = dir_ / "menu.cfg";
  const CliRun set = Cli("set --new " + file.string() +
                         " \"Carrier=united kingdom/VODAFONE\" SmtpType=gmail DataOption=smtp"
                         " \"Mailbox1= a@b.c; d@e.f,\" \"FtpDirectory=  /up load  \"");
  ASSERT_EQ(set.status, 0) << set.err;
  EXPECT_EQ(set.out + set.err, "") << "the carrier's parameters are not printed";
  EXPECT_EQ(Cli("diff --reveal " + defaults.string() + " " + file.string()).out,
            "DataOption       OFF (2) -> SMTP (0)\n"
            "FtpDirectory     \"\" -> \"/up load\"\n"
            "MmsApn           \"\" -> \"wap.vodafone.co.uk\"\n"
            "MmsAccount       \"\" -> \"wap\"\n"
            "MmsPassword      \"\" -> \"wap\"\n"
            "MmscUrl          \"\" -> \"mms.vodafone.co.uk/servlets/mms\"\n"
            "MmsProxy         \"\" -> \"212.183.137.012\"\n"
            "MmsPort          \"\" -> \"8799\"\n"
            "SmtpType         0 (Other) -> 1 (Gmail)\n"
            "SmtpEncrypt      No SSL (0) -> SSL (1)\n"
            "SmtpServer       \"\" -> \"smtp.gmail.com\"\n"
            "SmtpPort         \"\" -> \"465\"\n"
            "Mailbox1         \"\" -> \"a@b.cd@e.f\"\n"
            "DataApn          \"\" -> \"internet\"\n"
            "DataAccount      \"\" -> \"web\"\n"
            "DataPassword     \"\" -> \"web\"\n"
            "ApnMode          Manual (1) -> Auto (0)\n"
            "CountryIndex     0 (America) -> 36 (United Kingdom)\n"
            "CarrierIndex     0 (AT&T) -> 7 (Vodafone)\n");

  const std::string before = Slurp(file);
  const struct {
    std::string args;
    std::string err;
  } refused[] = {
      {"\"Carrier=Atlantis/X\"",
       "error: Carrier: no country \"Atlantis\" in the catalogue (see camtune-cli carriers)\n"},
      {"\"Carrier=36/8\"",
       "error: Carrier: no carrier \"8\" of United Kingdom in the catalogue (see camtune-cli carriers 36)\n"},
      {"Carrier=Vodafone", "error: Carrier: give COUNTRY/CARRIER, such as \"United Kingdom/Vodafone\"\n"},
      {"ApnMode=Manual Carrier=1/1", "error: ApnMode: a carrier of the catalogue is chosen in Auto mode only\n"},
      {"SmtpType=Hotmale", "error: SmtpType: no mail-provider preset \"Hotmale\" (see camtune-cli presets)\n"},
      {"CarrierIndex=1", "error: CarrierIndex: chosen with Carrier=COUNTRY/CARRIER\n"},
      {"ApnMode=Auto MmsPort=1",
       "error: MmsPort: Auto mode stores the carrier's value (give ApnMode=Manual to set it)\n"},
      {"Phone1=1 Phone3=3",
       "error: Phone1: MMS Option OFF stores no phone number (give MmsOption=VGA or QVGA, or DataOption=FTP, to set "
       "it)\n"
       "error: Phone3: MMS Option OFF stores no phone number (give MmsOption=VGA or QVGA to set it)\n"},
      {"DataOption=FTP Phone2=2",
       "error: Phone2: MMS Option OFF stores no phone number (give MmsOption=VGA or QVGA "
       "to set it)\n"},
      {"DataOption=FTP Mailbox2=x@y.org",
       "error: Mailbox2: only Data Option SMTP stores the recipient mailboxes (give DataOption=SMTP to set it)\n"},
      {"DataOption=OFF SmtpEmail=me@x.org",
       "error: SmtpEmail: only Data Option SMTP stores the SMTP settings (give DataOption=SMTP to set it)\n"},
      {"SmtpServer=mail.example.org SmtpPort=25",
       "error: SmtpServer: a mail provider's SMTP type stores the provider's server and port (give SmtpType=Other "
       "to set it)\n"
       "error: SmtpPort: a mail provider's SMTP type stores the provider's server and port (give SmtpType=Other to "
       "set it)\n"},
      {"SmtpEncrypt=StartTLS",
       "error: SmtpEncrypt: a mail provider's SMTP type brings back the provider's encryption when the MMS / 4G "
       "dialog next opens (give SmtpType=Other to set it)\n"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.args);
    const CliRun r = Cli("set " + file.string() + " " + c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(Slurp(file), before);
  }

  // What the refusals name makes them count; a Manual mode blanks the
  // carrier's parameters, as choosing "Manual" in the dialog does.
  ASSERT_EQ(Cli("set " + file.string() +
                " MmsOption=QVGA Phone3=3 SmtpType=Other SmtpServer=mail.example.org ApnMode=Manual"
                " \"MmscUrl= //mms.example.org/x \" \"MmsProxy= 1.2.3.4:80 \"")
                .status,
            0);
  EXPECT_EQ(Cli("diff --reveal " + defaults.string() + " " + file.string()).out,
            "MmsOption        OFF (2) -> QVGA (1)\n"
            "DataOption       OFF (2) -> SMTP (0)\n"
            "FtpDirectory     \"\" -> \"/up load\"\n"
            "MmscUrl          \"\" -> \"mms.example.org/x\"\n"
            "MmsProxy         \"\" -> \"1.2.3.480\"\n"
            "SmtpEncrypt      No SSL (0) -> SSL (1)\n"
            "SmtpServer       \"\" -> \"mail.example.org\"\n"
            "SmtpPort         \"\" -> \"465\"\n"
            "Phone3           \"\" -> \"3\"\n"
            "Mailbox1         \"\" -> \"a@b.cd@e.f\"\n"
            "CountryIndex     0 (America) -> 36 (United Kingdom)\n"
            "CarrierIndex     0 (AT&T) -> 7 (Vodafone)\n");
}

TEST_F(FleetTest, SetNewStartsFromTheDefaultsAndKeepsAnExistingFileUnlessForced) {
  const fs::path file = dir_ / "fresh.cfg";
  ASSERT_EQ(Cli("set --new " + file.string() + " ImageSize=1").status, 0);
  Bytes expected = RecordOf(NewFile("defaults.cfg"));
  Poke(expected, 0x004, {1});
  EXPECT_EQ(RecordOf(file), expected);

  const CliRun again = Cli("set --new " + file.string() + " ImageSize=0");
  EXPECT_EQ(again.status, 2);
  EXPECT_EQ(again.err, "error: " + file.string() + " already exists (use --force to replace it)\n");
  EXPECT_EQ(RecordOf(file), expected);
  ASSERT_EQ(Cli("set --new --force " + file.string() + " ImageSize=3").status, 0);
  Poke(expected, 0x004, {3});
  EXPECT_EQ(RecordOf(file), expected);
}

// show --json --reveal A, applied to the factory defaults, gives a file with
// every setting of A: show prints the same for both, and diff finds no
// setting that differs. A text keeps the factory's bytes where they read as
// A's (spaces for an empty text); any other is stored zero-filled, so diff
// --bytes names the texts A stores with zero bytes inside or trailing spaces.
TEST_F(FleetTest, JsonOfADamagedFileRebuildsEverySetting) {
  auto sound = SoundRecord();
  PutU32(sound, 0x004, 1);
  PutU32(sound, 0x110, 0);              // Timer1 on
  PutU32(sound, 0x454, 6 * 256);        // 6:00
  PutU32(sound, 0x460, 18 * 256 + 30);  // 18:30
  PutU32(sound, 0x44C, 0x00010203);     // time-lapse (off) 1:02:03
  Poke(sound, 0x46C, {1, 2, 3, 4});     // CameraPassword
  sound[0x679] = 1;                     // Manual mode: the parameters are the user's
  sound[0x67A] = 36;                    // CountryIndex: United Kingdom, kept in Manual mode
  sound[0x67B] = 7;                     // CarrierIndex: Vodafone
  sound[0x522] = 1;                     // SmtpType: Gmail, with its encryption, server and port
  sound[0x523] = 1;
  Poke(sound, 0x524, {'s', 'm', 't', 'p', '.', 'g', 'm', 'a', 'i', 'l', '.', 'c', 'o', 'm'});
  Poke(sound, 0x544, {'4', '6', '5'});
  const Bytes spaces(32, ' ');
  const struct {
    const char* what;
    std::size_t offset;
    Bytes bytes;
    const char* field;
    const char* sameText;  // diff --bytes's line for the field, if the bytes differ for the same text
  } cases[] = {
      {"an inner zero byte and spaces",
       0x47C,
       {'a', 'p', 'n', ' ', ' ', 0, 'x'},
       "MmsApn",
       "MmsApn           2 bytes differ, the same text\n"},
      {"a byte above 0x7F", 0x4BC, {0xE9, 'p'}, "MmsPassword", ""},
      {"the factory's spaces", 0x49C, spaces, "MmsAccount", ""},
      {"a leading zero byte",
       0x420,
       {0, 'p', 'i', 'c', 's'},
       "FtpDirectory",
       "FtpDirectory     5 bytes differ, the same text\n"},
      {"an organization name with a zero byte and trailing spaces",
       0x474,
       {'A', 0, 'B', ' ', ' '},
       "OrgName",
       "OrgName          4 bytes differ, the same text\n"},
      {"a reserved span", 0x008, {7, 7}, "Reserved008", ""},
  };
  // The line of diff's output that starts with the field's name, or "".
  const auto lineOf = [](const std::string& out, const std::string& field) {
    const std::string lines = "\n" + out;
    const std::size_t at = lines.find("\n" + field + " ");
    return at == std::string::npos ? std::string() : lines.substr(at + 1, lines.find('\n', at + 1) - at);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes a = sound;
    Poke(a, c.offset, c.bytes);
    const fs::path fileA = WriteRecord("a.cfg", a);
    const CliRun json = Cli("show --json --reveal " + fileA.string());
    ASSERT_EQ(json.status, 0);
    std::ofstream(dir_ / "a.json", std::ios::trunc) << json.out;
    const fs::path fileB = dir_ / "b.cfg";
    const CliRun set = Cli("set --new --force " + fileB.string() + " --from-json " + (dir_ / "a.json").string());
    ASSERT_EQ(set.status, 0) << set.err;

    EXPECT_EQ(Cli("show --reveal " + fileA.string()).out, Cli("show --reveal " + fileB.string()).out);
    const CliRun diff = Cli("diff " + fileA.string() + " " + fileB.string());
    EXPECT_EQ(diff.status, 0);
    EXPECT_EQ(diff.out, "");
    const CliRun bytes = Cli("diff --bytes " + fileA.string() + " " + fileB.string());
    EXPECT_EQ(bytes.status, 0);
    EXPECT_EQ(lineOf(bytes.out, c.field), c.sameText) << bytes.out;
  }
}

// A file's own JSON rebuilds it: show --json --reveal A restored onto the
// factory defaults gives B with every setting of A (diff exits 0), and B holds
// A's bytes wherever A stores its texts as the factory file does. Only texts
// may hold other bytes for the same text, where A's do not: an empty text that
// A holds as zeros (as the MMS / 4G dialog's OK stores it) keeps the factory's
// spaces, and a text that A holds with zero bytes inside or trailing spaces is
// stored zero-filled. Bytes past 1792 are no part of the record. A record whose
// values the format cannot hold is refused as check refuses it.
TEST_F(FleetTest, AFileRebuiltFromItsOwnJsonIsTheSameFile) {
  using camtune::FieldKind;
  std::mt19937 random(1792);
  const auto randomBytes = [&](std::size_t n) {
    Bytes bytes(n);
    for (auto& b : bytes) b = std::uint8_t(random());
    return bytes;
  };
  const Bytes fresh = RecordOf(NewFile("fresh.cfg"));
  // Another program's file: any bytes in the texts and reserved spans, numbers the camera takes.
  Bytes foreign = randomBytes(camtune::kConfigSize);
  for (const camtune::FieldInfo& f : camtune::kLayout)
    if (f.kind != FieldKind::Text && f.kind != FieldKind::Reserved)
      std::copy_n(fresh.begin() + std::ptrdiff_t(f.offset), f.width, foreign.begin() + std::ptrdiff_t(f.offset));
  // Auto mode with parameters of its own (an older catalogue's, another
  // program's), and a phone number that MMS Option OFF does not keep.
  Bytes ownAuto = fresh;
  // Each text zero-filled to its field's width, as camtune stores a text.
  const auto text = [](std::string chars, std::size_t width) {
    Bytes bytes(chars.begin(), chars.end());
    bytes.resize(width);
    return bytes;
  };
  Poke(ownAuto, 0x47C, text("own.apn", 32));  // MmsApn
  Poke(ownAuto, 0x599, text("55501", 16));    // Phone2
  Bytes longer = fresh;
  const Bytes trailing = randomBytes(4096 - camtune::kConfigSize);
  longer.insert(longer.end(), trailing.begin(), trailing.end());

  enum class Kept { EveryByte, AllButTexts, Refused };
  const struct {
    const char* what;
    std::string set;  // the set command that makes A, or empty for `record`
    Bytes record;
    Kept kept;
    bool warned;  // check warns of what the MMS / 4G dialog's next OK would replace
  } cases[] = {
      {"a fresh file", "", fresh, Kept::EveryByte, false},
      {"a file the dialogs saved",
       "ImageSize=1 Timer1Off=On Timer1Start=6:00 Timer1Stop=18:30 SerialNoOff=On SerialNumber=0042 OrgNameOff=On "
       "OrgName=FARM MmsOption=VGA Phone1=5550100 DataOption=SMTP SmtpServer=smtp.example.org Mailbox1=a@b.org",
       {},
       Kept::AllButTexts,
       false},
      {"a carrier's file", "\"Carrier=United Kingdom/Vodafone\"", {}, Kept::AllButTexts, false},
      {"a mail provider's file", "SmtpType=Gmail", {}, Kept::AllButTexts, false},
      {"an Auto file with parameters of its own", "", ownAuto, Kept::EveryByte, true},
      {"another program's file", "", foreign, Kept::AllButTexts, true},
      {"a file of 4096 bytes", "", longer, Kept::EveryByte, false},
      {"random bytes", "", randomBytes(camtune::kConfigSize), Kept::Refused, false},
  };
  const fs::path fileA = dir_ / "a.cfg";
  const fs::path json = dir_ / "a.json";
  const fs::path fileB = dir_ / "b.cfg";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(fileA);
    fs::remove(fileB);
    if (c.set.empty())
      WriteRecord("a.cfg", c.record);
    else
      ASSERT_EQ(Cli("set --new " + fileA.string() + " " + c.set).status, 0);
    const CliRun shown = Cli("show --json --reveal " + fileA.string());
    ASSERT_EQ(shown.status, 0);
    std::ofstream(json, std::ios::trunc) << shown.out;

    const CliRun set = Cli("set --new " + fileB.string() + " --from-json " + json.string());
    if (c.kept == Kept::Refused) {
      EXPECT_EQ(set.status, 1);
      const std::string problems = Cli("check " + fileA.string()).out;
      EXPECT_NE(set.err.find("error: " + problems.substr(0, problems.find('\n') + 1)), std::string::npos)
          << set.err << "---\n"
          << problems;
      EXPECT_FALSE(fs::exists(fileB));
      continue;
    }
    ASSERT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(set.out, "");
    EXPECT_EQ(set.err, Cli("check " + fileB.string()).err) << "check's own warning lines";
    EXPECT_EQ(set.err.empty(), !c.warned) << set.err;

    const CliRun diff = Cli("diff " + fileA.string() + " " + fileB.string());
    EXPECT_EQ(diff.status, 0);
    EXPECT_EQ(diff.out, "");
    Bytes a = RecordOf(fileA);
    a.resize(camtune::kConfigSize);
    const Bytes b = RecordOf(fileB);
    if (c.kept == Kept::EveryByte) {
      EXPECT_EQ(b, a);
      continue;
    }
    for (const camtune::FieldInfo& f : camtune::kLayout) {
      if (f.kind == FieldKind::Text) continue;
      EXPECT_TRUE(std::equal(a.begin() + std::ptrdiff_t(f.offset), a.begin() + std::ptrdiff_t(f.offset + f.width),
                             b.begin() + std::ptrdiff_t(f.offset)))
          << f.name;
    }
  }
}

TEST_F(FleetTest, JsonRefusesUnknownKeysWrongTypesAndHiddenSecretsByName) {
  const struct {
    std::string json;
    std::string err;
  } cases[] = {
      {R"({"ImageSize": 1, "Colour": 2})", "error: Colour: no such setting (see camtune-cli show --json)\n"},
      {R"({"Reserved008": 0})", "error: Reserved008: expected 120 hex digits, two for each byte of the span\n"},
      {R"({"Reserved6FF": "0g"})", "error: Reserved6FF: expected 2 hex digits, two for each byte of the span\n"},
      {R"({"ImageSize": "1"})", "error: ImageSize: expected a number\n"},
      {R"({"ImageSize": -1})", "error: ImageSize: expected a number\n"},
      {R"({"SmtpEncrypt": 256})", "error: SmtpEncrypt: 256 is not an entry of its list (0..2)\n"},
      {R"({"ImageSize": 4})", "error: ImageSize: 4 is not an entry of its list (0..3)\n"},
      {R"({"CountryIndex": 36, "CarrierIndex": 8})", "error: CarrierIndex: 8 is not a carrier of the chosen country\n"},
      {R"({"MmsApn": 5})", "error: MmsApn: expected a text\n"},
      {R"({"OrgName": "a😀"})", "error: OrgName: U+1F600 is no byte the field can hold\n"},
      {R"({"MmsApn": "中"})", "error: MmsApn: U+4E2D is no byte the field can hold\n"},
      {R"({"MmsPort": "123456"})", "error: MmsPort: 输入的字符请不要多于 5 个。\n"},
      {R"({"SerialNumber": [1, 2, 3]})", "error: SerialNumber: expected four digits, such as [0, 0, 4, 2]\n"},
      {R"({"SerialNumber": [1, 2, 3, 10]})", "error: SerialNumber: expected four digits, such as [0, 0, 4, 2]\n"},
      {R"({"CameraPassword": null})", "error: CameraPassword: hidden (the JSON was made without --reveal)\n"},
      {R"({"Timer1Off": 0, "Timer1Start": 0, "Timer1Stop": 0})", "error: Timer1Start, Timer1Stop: Invalid timer!\n"},
      {R"([1, 2])", "error: the settings must be one JSON object keyed by field name\n"},
      {R"({"OrgName": "A", "orgname": "B"})", "error: OrgName: named twice, as \"OrgName\" and \"orgname\"\n"},
      // A control character in an unknown key never reaches the terminal.
      {R"({"\u001b[2J": 1})", "error: \\x1B[2J: no such setting (see camtune-cli show --json)\n"},
  };
  const fs::path file = NewFile("menu.cfg");
  const std::string before = Slurp(file);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    std::ofstream(dir_ / "s.json", std::ios::trunc) << c.json;
    const CliRun r = Cli("set " + file.string() + " --from-json " + (dir_ / "s.json").string());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(Slurp(file), before);
  }

  // A text that is no JSON, or that gives one key twice in an object (the
  // parser would keep the last silently), is not read at all.
  const std::string json = (dir_ / "s.json").string();
  const struct {
    std::string json;
    std::string err;
  } unread[] = {
      {"{not json", "error: " + json + " is not JSON\n"},
      {R"({"OrgName": "A", "ImageSize": 1, "OrgName": "B"})",
       "error: " + json + ": the key \"OrgName\" appears twice\n"},
      {R"({"a": [1, {"b": {"x": 1, "x": 1}}]})",
       "error: " + json + ": the key \"x\" appears twice in the object at /a/1/b\n"},
  };
  for (const auto& c : unread) {
    SCOPED_TRACE(c.json);
    std::ofstream(json, std::ios::trunc) << c.json;
    const CliRun r = Cli("set " + file.string() + " --from-json " + json);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(Slurp(file), before);
  }
}

// One file per row: the template with the row's values; an empty cell keeps
// the template's value, a quoted empty one sets an empty text. Quoted cells
// hold commas and line breaks; CRLF line ends and a byte-order mark are read.
TEST_F(FleetTest, BatchWritesOneFilePerRowFromTheTemplate) {
  const fs::path templ = NewFile("template.cfg");
  ASSERT_EQ(
      Cli("set " + templ.string() + " OrgNameOff=On OrgName=FARM DataOption=SMTP SmtpServer=smtp.example.org").status,
      0);
  std::ofstream(dir_ / "table.csv", std::ios::binary)
      << "\xEF\xBB\xBF"
      << "file,serialNumber,OrgName,SMTPSERVER\r\n"  // names in any case
      << "north.cfg,0001,NORTH,\r\n"
      << "\"south.cfg\",0002,\"S,1\",\"\"\r\n";
  const fs::path out = dir_ / "out";
  const CliRun r = Cli("batch " + templ.string() + " " + (dir_ / "table.csv").string() + " " + out.string());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out + r.err, "");

  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(out)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"north.cfg", "south.cfg"})) << "no temporary left";

  Bytes north = RecordOf(templ);
  Poke(north, 0x470, {0, 0, 0, 1});
  Poke(north, 0x474, {'N', 'O', 'R', 'T', 'H', 0, 0, 0});
  EXPECT_EQ(RecordOf(out / "north.cfg"), north);
  Bytes south = RecordOf(templ);
  Poke(south, 0x470, {0, 0, 0, 2});
  Poke(south, 0x474, {'S', ',', '1', 0, 0, 0, 0, 0});
  Poke(south, 0x524, Bytes(32, 0));
  EXPECT_EQ(RecordOf(out / "south.cfg"), south);
}

// Every row is checked first; each refusal names the table's line and the
// field, and not one file is written (the output folder is not even made).
TEST_F(FleetTest, BatchReportsEveryBadRowByLineAndWritesNothing) {
  const fs::path templ = NewFile("template.cfg");
  const struct {
    std::string table;
    std::string err;
  } cases[] = {
      {"File,SerialNumber,Timer1Start\n"
       "a.cfg,0001,6:00\n"
       "b.cfg,0000,6:00\n"
       "../c.cfg,0003,\"x\n:00\"\n"
       "a.cfg,0004,7:00\n"
       "e.cfg,0005\n",
       "error: T:3: SerialNumber: Null serial number!\n"
       "error: T:4: File: \"../c.cfg\" is not a plain file name\n"
       "error: T:4: Timer1Start: 请输入一个 0 至 255 之间的整数。\n"
       "error: T:6: File: \"a.cfg\" is named by an earlier row\n"
       "error: T:7: 2 cells, the header has 3\n"
       "nothing was written\n"},
      {"FILE,imagesize,ImageSize\na.cfg,1,1\n", "error: T:1: ImageSize: a second column of that name\n"},
      {"Name,Colour,ImageSize,ImageSize\na.cfg,red,1,1\n",
       "error: T:1: Name: no such setting (see camtune-cli show)\n"
       "error: T:1: Colour: no such setting (see camtune-cli show)\n"
       "error: T:1: ImageSize: a second column of that name\n"
       "error: T:1: no column \"File\" for the output file names\n"},
      // Control characters in a column's or a file's name are shown escaped.
      {"File,\x1b]0;x\a\na\x1b[2J.cfg,1\n", "error: T:1: \\x1B]0;x\\x07: no such setting (see camtune-cli show)\n"},
#ifndef _WIN32  // where such a name is a file name at all
      {"File,OrgName\na\x1b[2J.cfg,A\na\x1b[2J.cfg,B\n",
       "error: T:3: File: \"a\\x1B[2J.cfg\" is named by an earlier row\nnothing was written\n"},
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    std::ofstream(dir_ / "T", std::ios::binary | std::ios::trunc) << c.table;
    const CliRun r = Cli("batch " + templ.string() + " T " + (dir_ / "out").string(), dir_);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.err);
    EXPECT_FALSE(fs::exists(dir_ / "out"));
  }
}

#ifdef _WIN32
// Windows reads more in a name than a file name: a drive, a parent folder
// behind '\\', a data stream, a device (NUL.cfg is the null device); it drops
// trailing dots and spaces and ignores case, so two rows could name one file.
TEST_F(FleetTest, BatchRefusesNamesWindowsReadsAsPathsDevicesOrAnEarlierFile) {
  const fs::path templ = NewFile("template.cfg");
  std::ofstream(dir_ / "T", std::ios::binary) << "File,SerialNumber\n"
                                                 "..\\up.cfg,0002\n"
                                                 "C:x.cfg,0003\n"
                                                 "a.cfg:hidden,0004\n"
                                                 "NUL.cfg,0005\n"
                                                 "com1,0006\n"
                                                 "con .txt,0007\n"
                                                 "trail.cfg.,0008\n"
                                                 "q?.cfg,0009\n"
                                                 "North.cfg,0010\n"
                                                 "NORTH.CFG,0011\n"
                                                 "CONSOLE.cfg,0012\n";
  const CliRun r = Cli("batch " + templ.string() + " T " + (dir_ / "out").string(), dir_);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "error: T:2: File: \"..\\up.cfg\" is not a plain file name\n"
            "error: T:3: File: \"C:x.cfg\" is not a plain file name\n"
            "error: T:4: File: \"a.cfg:hidden\" is not a plain file name\n"
            "error: T:5: File: \"NUL.cfg\" is not a plain file name\n"
            "error: T:6: File: \"com1\" is not a plain file name\n"
            "error: T:7: File: \"con .txt\" is not a plain file name\n"
            "error: T:8: File: \"trail.cfg.\" is not a plain file name\n"
            "error: T:9: File: \"q?.cfg\" is not a plain file name\n"
            "error: T:11: File: \"NORTH.CFG\" is named by an earlier row\n"
            "nothing was written\n");
  EXPECT_FALSE(fs::exists(dir_ / "out"));
  EXPECT_FALSE(fs::exists(dir_ / "up.cfg"));

  // Names that only look like those are written, outside ASCII too.
  std::ofstream(dir_ / "T", std::ios::binary | std::ios::trunc) << "File,SerialNumber\n"
                                                                   "CONSOLE.cfg,0012\n"
                                                                   "\xE7\x9B\xB8\xE6\x9C\xBA.cfg,0013\n";
  const CliRun written = Cli("batch " + templ.string() + " T " + (dir_ / "out").string(), dir_);
  EXPECT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(RecordOf(dir_ / "out" / "CONSOLE.cfg")[0x473], 2);
  EXPECT_EQ(RecordOf(dir_ / "out" / fs::path(u8"相机.cfg"))[0x473], 3);
}
#endif

}  // namespace
