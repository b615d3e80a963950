// Files written elsewhere, with values no list of ours has: the file loads,
// every window opens on it and closes with OK, and the next save writes what
// the windows' rules say, touching nothing else.
#include <QTemporaryDir>
#include <functional>
#include <span>
#include <sstream>

#include "DialogTestSupport.h"
#include "app/CCamPanelDlg.h"
#include "app/FeatureDialogs.h"
#include "resources/ResourceIds.h"

namespace camtune::testing {
namespace {

using Image = std::vector<std::uint8_t>;  // a record image, in clear (the file holds each byte negated)

Image ToFile(Image record) {
  for (auto& b : record) b = std::uint8_t(0u - b);
  return record;
}

std::uint32_t U32(const Image& r, std::size_t off) {
  return std::uint32_t(r[off]) | std::uint32_t(r[off + 1]) << 8 | std::uint32_t(r[off + 2]) << 16 |
         std::uint32_t(r[off + 3]) << 24;
}
void PutU32(Image& r, std::size_t off, std::uint32_t v) {
  for (std::size_t i = 0; i < 4; ++i) r[off + i] = std::uint8_t(v >> (8 * i));
}
void Put(Image& r, std::size_t off, std::size_t width, std::uint32_t v) {
  if (width == 1)
    r[off] = std::uint8_t(v);
  else
    PutU32(r, off, v);
}

// The random images' bytes: xorshift32, the same sequence on every platform
// and standard library.
class RandomBytes {
 public:
  explicit RandomBytes(std::uint32_t seed) : state_(seed) {}
  std::uint8_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return std::uint8_t(state_ >> 24);
  }

 private:
  std::uint32_t state_;
};

// The first byte where two images differ, for a short failure message.
std::string FirstDifference(const Image& got, const Image& want) {
  if (got.size() != want.size()) return std::to_string(got.size()) + " bytes, not " + std::to_string(want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    if (got[i] != want[i]) {
      std::ostringstream s;
      s << "byte 0x" << std::hex << i << " is 0x" << int(got[i]) << ", not 0x" << int(want[i]);
      return s.str();
    }
  }
  return "";
}

class DamagedFileTest : public DialogTest {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString Path(const char* name) const { return dir_.filePath(name); }

  void WriteFile(const QString& path, const Image& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
  }
  static Image ReadFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = f.readAll();
    return {data.begin(), data.end()};
  }

  // The windows a user reaches from the main window, each opened by its button.
  // The hidden Org. Name pair has no button a user can press.
  static std::vector<int> WindowButtons() {
    std::vector<int> buttons{IDC_BUTTON_TIMER, IDC_RADIO_PASSWORD_ON, IDC_RADIO_SERIAL_NO_ON, IDC_RADIO_TIME_LAPSE_ON,
                             IDC_RADIO_SMS_CTRL_ON};
    if (DefaultFeatureDialogs().mmsSetup) buttons.push_back(IDC_BUTTON_MMS);
    return buttons;
  }

  struct Run {
    std::string trouble;  // empty when every step went as a user expects
    Image saved;          // the file the save wrote
  };

  // Loads `record` (written as a file) into a fresh main window, lets `look`
  // check what the window shows, opens every window with OK when asked, saves,
  // and gives back the saved record in clear.
  Run LoadThenSave(const Image& record, bool everyWindow,
                   const std::function<std::string(const CCamPanelDlg&)>& look = {}) {
    Run run;
    CameraConfig record_;
    CCamPanelDlg main(record_);
    main.PrepareModalRun();
    WriteFile(Path("in.cfg"), ToFile(record));
    host.ClearRecords();
    host.QueueOpenFile(Path("in.cfg"));
    main.Button(IDC_BUTTON_LOAD)->click();
    if (!host.Messages().empty()) run.trouble += "load: " + host.Messages()[0].text.toStdString() + "; ";
    if (look) run.trouble += look(main);
    if (everyWindow) {
      for (const int button : WindowButtons()) {
        host.ClearRecords();
        host.QueueDialog([](CDialogEx& d) { d.Button(IDOK)->click(); });
        main.Button(button)->click();
        const bool closedWithOk = host.Dialogs().size() == 1 && host.Dialogs()[0].result == IDOK;
        if (!closedWithOk || !host.Messages().empty())
          run.trouble += "button " + std::to_string(button) + " did not close with OK" +
                         (host.Messages().empty() ? "" : ": " + host.Messages()[0].text.toStdString()) + "; ";
      }
    }
    host.ClearRecords();
    host.QueueSaveFile(Path("out.cfg"));
    main.Button(IDC_BUTTON_SAVE)->click();
    if (host.Messages().size() != 1 || host.Messages()[0].text != "Save Config File OK!")
      run.trouble += "the save did not succeed; ";
    run.saved = ToFile(ReadFile(Path("out.cfg")));  // negating again gives the record in clear
    return run;
  }

  // A sound file as every window leaves it: the factory defaults with a camera
  // password, a serial number and a time-lapse period that their dialogs take,
  // after a round of OK in every window. Loading and saving it again changes
  // nothing.
  Image SoundRecord() {
    Image start(config.Image().begin(), config.Image().end());  // the fixture applied the factory defaults
    PutU32(start, 0x46C, 0x04030201);                           // CameraPassword 1 2 3 4
    PutU32(start, 0x470, 0x08070605);                           // SerialNumber 5 6 7 8
    PutU32(start, 0x44C, 5 * 256);                              // TimeLapseTime 0:05:00
    const Run first = LoadThenSave(start, true);
    EXPECT_EQ(first.trouble, "");
    const Run again = LoadThenSave(first.saved, true);
    EXPECT_EQ(again.trouble, "");
    EXPECT_EQ(FirstDifference(again.saved, first.saved), "") << "a sound file comes back unchanged";
    return first.saved;
  }

  void ExpectDamagedValuesSaveAsTheRulesSay(std::span<const struct DamagedField> fields);

  QTemporaryDir dir_;
};

constexpr std::uint32_t kAllBits = 0xFFFFFFFF;

// What a damaged value becomes.
enum class Becomes {
  NoSelection,  // a main-window list shows no entry; the save stores -1 (all bits set)
  One,          // an Off flag shows Off and is written back as 1
  Zero,         // written back as 0: an On/Off pair shows Off and its dialog's OK turns it
                //   On; the SMTP type "Other" means "No SSL" where the record has no
                //   encryption of the list
  ShotNumber2,  // ShotNumber is not shown; the save copies the Shot Number list into it
  Kept,         // the MMS / 4G dialog shows no entry and its OK leaves the value as it was
};

struct DamagedField {
  const char* name;
  std::size_t offset, width;
  std::uint32_t onePast;  // the first value no entry has
  Becomes becomes;
  int listId;  // the main-window list that shows it, if any
  int offId;   // the "Off" button of the pair that shows it, if any
};

// Each field with the first value past its list, 255 and (four bytes wide) all
// bits set, in a sound file, loaded, every window closed with OK, saved.
void DamagedFileTest::ExpectDamagedValuesSaveAsTheRulesSay(std::span<const DamagedField> fields) {
  const Image sound = SoundRecord();
  ASSERT_EQ(sound.size(), 1792u);
  for (const DamagedField& f : fields) {
    std::vector<std::uint32_t> values{f.onePast, 255};
    if (f.width == 4) values.push_back(kAllBits);
    for (const std::uint32_t value : values) {
      SCOPED_TRACE(std::string(f.name) + " = " + std::to_string(value));
      Image damaged = sound;
      Put(damaged, f.offset, f.width, value);
      const Run run = LoadThenSave(damaged, true, [&f](const CCamPanelDlg& main) -> std::string {
        if (f.listId != 0 && main.ListSelection(f.listId) != -1) return "the list shows an entry; ";
        if (f.offId != 0 && !main.IsChecked(f.offId)) return "the pair does not show Off; ";
        return "";
      });
      EXPECT_EQ(run.trouble, "");

      Image expected = sound;
      switch (f.becomes) {
        case Becomes::NoSelection: PutU32(expected, f.offset, kAllBits); break;
        case Becomes::One: PutU32(expected, f.offset, 1); break;
        case Becomes::Zero: PutU32(expected, f.offset, 0); break;
        case Becomes::ShotNumber2: PutU32(expected, f.offset, U32(sound, 0x1FC)); break;
        case Becomes::Kept: Put(expected, f.offset, f.width, value); break;
      }
      if (f.offset == 0x1FC) PutU32(expected, 0x05C, kAllBits);  // the Shot Number list fills both fields
      EXPECT_EQ(FirstDifference(run.saved, expected), "");
    }
  }
}

TEST_F(DamagedFileTest, MainWindowAndTimerFieldsOutsideTheirListsSaveAsTheRulesSay) {
  // clang-format off
  const DamagedField fields[] = {
      {"ImageSize",      0x004, 4,  4, Becomes::NoSelection, IDC_LIST_IMAGE_SIZE, 0},
      {"DateStamp",      0x044, 4,  3, Becomes::NoSelection, IDC_LIST_DATE_STAMP, 0},
      {"ShotNumber",     0x05C, 4,  3, Becomes::ShotNumber2, 0, 0},
      {"VideoSize",      0x064, 4,  3, Becomes::NoSelection, IDC_LIST_VIDEO_SIZE, 0},
      {"RecordAudio",    0x08C, 4,  2, Becomes::NoSelection, IDC_LIST_RECORD_AUDIO, 0},
      {"Language",       0x0CC, 4, 12, Becomes::NoSelection, IDC_LIST_LANGUAGE, 0},
      {"CaptureMode",    0x108, 4,  3, Becomes::NoSelection, IDC_LIST_MODE, 0},
      {"PirSensitivity", 0x10C, 4,  3, Becomes::NoSelection, IDC_LIST_PIR, 0},
      {"Timer1Off",      0x110, 4,  2, Becomes::One, 0, 0},
      {"Timer2Off",      0x114, 4,  2, Becomes::One, 0, 0},
      {"Timer3Off",      0x118, 4,  2, Becomes::One, 0, 0},
      {"PasswordOff",    0x11C, 4,  2, Becomes::Zero, 0, IDC_RADIO_PASSWORD_OFF},
      {"SerialNoOff",    0x120, 4,  2, Becomes::Zero, 0, IDC_RADIO_SERIAL_NO_OFF},
      {"TimeLapseOff",   0x124, 4,  2, Becomes::Zero, 0, IDC_RADIO_TIME_LAPSE_OFF},
      {"SmsCtrlOff",     0x128, 4,  2, Becomes::Zero, 0, IDC_RADIO_SMS_CTRL_OFF},
      {"OrgNameOff",     0x12C, 4,  2, Becomes::One, 0, IDC_RADIO_ORG_NAME_OFF},
      {"SdCycle",        0x130, 4,  2, Becomes::NoSelection, IDC_LIST_SD_CYCLE, 0},
      {"ShotNumber2",    0x1FC, 4,  3, Becomes::NoSelection, IDC_LIST_SHOT_NUMBER, 0},
      {"GpsSwitch",      0x348, 4,  2, Becomes::NoSelection, IDC_LIST_GPS, 0},
  };
  // clang-format on
  ExpectDamagedValuesSaveAsTheRulesSay(fields);
}

TEST_F(DamagedFileTest, MmsFieldsOutsideTheirListsSaveAsTheDialogsRulesSay) {
  if (!DefaultFeatureDialogs().mmsSetup) GTEST_SKIP() << "this build's main window opens no MMS / 4G dialog";
  // clang-format off
  const DamagedField fields[] = {
      {"MmsOption",    0x138, 4,  3, Becomes::Kept, 0, 0},
      {"DataOption",   0x140, 4,  3, Becomes::Kept, 0, 0},
      {"SmtpType",     0x522, 1,  6, Becomes::Kept, 0, 0},
      {"SmtpEncrypt",  0x523, 1,  3, Becomes::Zero, 0, 0},  // the sound file's type is "Other"
      {"ApnMode",      0x679, 1,  2, Becomes::Kept, 0, 0},
      {"CountryIndex", 0x67A, 1, 37, Becomes::Kept, 0, 0},
      {"CarrierIndex", 0x67B, 1,  3, Becomes::Kept, 0, 0},  // America has three carriers
  };
  // clang-format on
  ExpectDamagedValuesSaveAsTheRulesSay(fields);
}

// A model of what the main window's save writes, field by field, taken from
// the rules the window follows (not from its code): a list keeps a position
// of its list and stores -1 for any other value, an Off flag is 0 or 1, a
// pair that is Off clears its code or time, the interval comes back in its
// normal form.
Image ExpectedAfterLoadAndSave(Image r) {
  const struct {
    std::size_t offset;
    std::uint32_t entries;
  } lists[] = {{0x004, 4}, {0x044, 3}, {0x064, 3}, {0x08C, 2}, {0x0CC, 12},
               {0x108, 3}, {0x10C, 3}, {0x130, 2}, {0x1FC, 3}, {0x348, 2}};
  for (const auto& l : lists) {
    if (U32(r, l.offset) >= l.entries) PutU32(r, l.offset, kAllBits);
  }
  PutU32(r, 0x05C, U32(r, 0x1FC));  // ShotNumber from the Shot Number list
  for (std::size_t off = 0x11C; off <= 0x12C; off += 4) PutU32(r, off, U32(r, off) == 0 ? 0 : 1);
  const struct {
    std::size_t flag, field;
  } cleared[] = {{0x11C, 0x46C}, {0x120, 0x470}, {0x124, 0x44C}};  // CameraPassword, SerialNumber, TimeLapseTime
  for (const auto& c : cleared) {
    if (U32(r, c.flag) != 0) PutU32(r, c.field, 0);
  }
  const std::uint32_t interval = U32(r, 0x448);
  std::uint32_t stored = 0;
  if (interval > 60)
    stored = std::min<std::uint32_t>(interval - 60, 60) + 60;  // shown in minutes
  else
    stored = interval >= 60 ? interval / 60 + 60 : interval;  // shown in seconds
  PutU32(r, 0x448, stored);
  return r;  // VideoLength goes through its field unchanged
}

// Random images, as a damaged card might hold: loading and saving without an
// edit rewrites only what the save collects from the main window; every other
// byte, the reserved spans among them, comes out as it went in.
TEST_F(DamagedFileTest, LoadThenSaveOfRandomImagesChangesOnlyWhatTheWindowCollects) {
  RandomBytes random(20261216);
  for (int n = 0; n < 60; ++n) {
    Image record(1792);
    for (auto& b : record) b = random.Next();
    // Small values too, so that lists and flags also hold valid entries.
    for (std::size_t off : {0x004, 0x044, 0x064, 0x08C, 0x0CC, 0x108, 0x10C, 0x11C, 0x120, 0x124, 0x128, 0x12C, 0x130,
                            0x1FC, 0x348, 0x448})
      if (n % 2 == 0) PutU32(record, off, std::uint32_t(random.Next() % 70));
    SCOPED_TRACE("image " + std::to_string(n));
    const Run run = LoadThenSave(record, false);
    EXPECT_EQ(run.trouble, "");
    EXPECT_EQ(FirstDifference(run.saved, ExpectedAfterLoadAndSave(record)), "");
  }
}

}  // namespace
}  // namespace camtune::testing
