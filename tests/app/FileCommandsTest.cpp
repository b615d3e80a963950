// Load, save and restore defaults from the main window.
#include "MainWindowFixture.h"
#include "config/ConfigFile.h"

namespace camtune::test {
namespace {

// A file written by hand: every byte 0x11 (the record reads 0xEF there), with
// valid values in the fields the main window shows. Each number is stored
// negated byte by byte.
Bytes HandWrittenFile() {
  Bytes file(1792, 0x11);
  auto put = [&](std::size_t offset, std::initializer_list<std::uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), file.begin() + std::ptrdiff_t(offset));
  };
  put(0x004, {0xFF, 0, 0, 0});           // ImageSize 1 "8M  3264x2448"
  put(0x044, {0, 0, 0, 0});              // DateStamp 0 "Off"
  put(0x05C, {0xFE, 0, 0, 0});           // ShotNumber 2
  put(0x064, {0xFE, 0, 0, 0});           // VideoSize 2 "VGA 640x480"
  put(0x08C, {0, 0, 0, 0});              // RecordAudio 0 "Off"
  put(0x0CC, {0xFA, 0, 0, 0});           // Language 6 "Chinese"
  put(0x108, {0xFF, 0, 0, 0});           // CaptureMode 1 "Video"
  put(0x10C, {0xFE, 0, 0, 0});           // PirSensitivity 2 "Low"
  put(0x11C, {0, 0, 0, 0});              // PasswordOff 0: On
  put(0x120, {0xFF, 0, 0, 0});           // SerialNoOff 1: Off
  put(0x124, {0, 0, 0, 0});              // TimeLapseOff 0: On
  put(0x128, {0xFF, 0, 0, 0});           // SmsCtrlOff 1: Off
  put(0x12C, {0, 0, 0, 0});              // OrgNameOff 0: On (hidden)
  put(0x130, {0, 0, 0, 0});              // SdCycle 0 "On"
  put(0x1FC, {0xFE, 0, 0, 0});           // ShotNumber2 2 "3 Photos"
  put(0x348, {0, 0, 0, 0});              // GpsSwitch 0 "On"
  put(0x444, {0xEC, 0, 0, 0});           // VideoLength 20
  put(0x448, {0xBF, 0, 0, 0});           // CaptureInterval 65: 5 min
  put(0x44C, {0xFD, 0xFE, 0xFF, 0});     // TimeLapseTime 1:02:03
  put(0x450, {0xF6, 0xFF, 0, 0});        // SmsCtrlInterval 1:10
  put(0x46C, {0xFF, 0xFE, 0xFD, 0xFC});  // CameraPassword 1 2 3 4
  put(0x470, {0xFB, 0xFA, 0xF9, 0xF8});  // SerialNumber 5 6 7 8
  put(0x619, {0x9F, 0x9E, 0x9D});        // DataApn "abc", then 29 zero bytes
  std::fill(file.begin() + 0x61C, file.begin() + 0x639, 0);
  return file;
}

TEST_F(MainWindowTest, LoadChangeSaveWritesExactlyTheChangedBytes) {
  const Bytes input = HandWrittenFile();
  WriteFile(Path("camera.cfg"), input);
  Load(Path("camera.cfg"));
  ASSERT_TRUE(host.Messages().empty());
  EXPECT_EQ(Shown(IDC_LIST_MODE), "Video");
  EXPECT_EQ(Shown(IDC_LIST_LANGUAGE), "Chinese");
  EXPECT_EQ(Shown(IDC_LIST_IMAGE_SIZE), "8M  3264x2448");
  EXPECT_EQ(Shown(IDC_LIST_SHOT_NUMBER), "3 Photos");
  EXPECT_EQ(Shown(IDC_EDIT_VIDEO_LENGTH), "20");
  EXPECT_EQ(Shown(IDC_EDIT_INTERVAL), "5");
  EXPECT_EQ(Shown(IDC_LIST_INTERVAL_UNIT), "min");
  EXPECT_TRUE(dlg.IsChecked(IDC_RADIO_PASSWORD_ON));
  EXPECT_TRUE(dlg.IsChecked(IDC_RADIO_SERIAL_NO_OFF));
  EXPECT_TRUE(dlg.IsChecked(IDC_RADIO_TIME_LAPSE_ON));
  EXPECT_TRUE(dlg.IsChecked(IDC_RADIO_SMS_CTRL_OFF));

  Choose(IDC_LIST_MODE, 2);  // "Picture+Video"
  Type(IDC_EDIT_VIDEO_LENGTH, "45");
  Type(IDC_EDIT_INTERVAL, "90");
  Choose(IDC_LIST_INTERVAL_UNIT, 0);  // 90 sec: stored as 1 min
  Click(IDC_RADIO_TIME_LAPSE_OFF);    // clears the time-lapse time on save
  host.QueueDialog([](CDialogEx& d) { d.Button(IDOK)->click(); });
  Click(IDC_RADIO_SMS_CTRL_ON);  // SMS control dialog confirmed: On
  Save(Path("camera.cfg"));      // over the loaded file, no question asked

  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text, "Save Config File OK!");
  EXPECT_EQ(host.Messages()[0].caption, " ");
  EXPECT_EQ(host.Messages()[0].icon, MsgIcon::Information);
  EXPECT_EQ(host.Messages()[0].owner, nullptr);

  Bytes expected = input;
  Put(expected, 0x108, {0xFE, 0, 0, 0});  // CaptureMode 2
  Put(expected, 0x124, {0xFF, 0, 0, 0});  // TimeLapseOff 1
  Put(expected, 0x128, {0, 0, 0, 0});     // SmsCtrlOff 0
  Put(expected, 0x444, {0xD3, 0, 0, 0});  // VideoLength 45
  Put(expected, 0x448, {0xC3, 0, 0, 0});  // CaptureInterval 61
  Put(expected, 0x44C, {0, 0, 0, 0});     // TimeLapseTime cleared (pair Off)
  Put(expected, 0x470, {0, 0, 0, 0});     // SerialNumber cleared (pair Off)
  const Bytes saved = ReadFile(Path("camera.cfg"));
  ASSERT_EQ(saved.size(), expected.size());
  for (std::size_t i = 0; i < saved.size(); ++i) ASSERT_EQ(saved[i], expected[i]) << "byte 0x" << std::hex << i;
}

TEST_F(MainWindowTest, LoadFailuresLeaveRecordAndControlsAsTheyWere) {
  WriteFile(Path("short.cfg"), Bytes(1791, 0x00));
  WriteFile(Path("empty.cfg"), Bytes{});
  QDir(dir.path()).mkdir("folder.cfg");
  struct Case {
    QString path;
    QString message;
  };
  const Case cases[] = {
      {Path("missing.cfg"), "No Config File!"},
      {Path("folder.cfg"), "No Config File!"},
      {Path("short.cfg"), "File Size Error!"},
      {Path("empty.cfg"), "File Size Error!"},
  };
  Type(IDC_EDIT_VIDEO_LENGTH, "17");  // an edit not yet collected
  const CameraConfig before = config;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    host.ClearRecords();
    Load(c.path);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, c.message);
    EXPECT_EQ(host.Messages()[0].caption, " ");
    EXPECT_EQ(host.Messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(host.Messages()[0].owner, nullptr);
    EXPECT_TRUE(config == before);
    EXPECT_EQ(Shown(IDC_EDIT_VIDEO_LENGTH), "17");
  }
  const FileDialogRequest& request = host.FileRequests().back().request;
  EXPECT_FALSE(host.FileRequests().back().save);
  EXPECT_EQ(request.owner, &dlg);
  EXPECT_EQ(request.filter, "Config file(*.cfg)|*.cfg|All files(*.*)|*.*||");
  EXPECT_EQ(request.defaultExtension, "cfg");
  EXPECT_EQ(request.initialName, "menu");

  // A cancelled open dialog changes nothing and says nothing.
  host.ClearRecords();
  host.QueueOpenFile(std::nullopt);
  Click(IDC_BUTTON_LOAD);
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(MainWindowTest, CancelledSaveStillCollectsTheControls) {
  Type(IDC_EDIT_VIDEO_LENGTH, "12");
  Choose(IDC_LIST_GPS, 0);
  host.QueueSaveFile(std::nullopt);
  Click(IDC_BUTTON_SAVE);
  EXPECT_EQ(config.Get(field::VideoLength), 12u);
  EXPECT_EQ(config.Get(field::GpsSwitch), 0u);
  EXPECT_TRUE(host.Messages().empty());
  ASSERT_EQ(host.FileRequests().size(), 1u);
  EXPECT_TRUE(host.FileRequests()[0].save);
  EXPECT_EQ(host.FileRequests()[0].request.initialName, "menu");
}

TEST_F(MainWindowTest, FailedSaveIsReportedWithAStopIconAndNoSuccess) {
  WriteFile(Path("plain"), Bytes(3, 0x00));
  QDir(dir.path()).mkdir("target.cfg");
  for (const QString& path : {Path("plain/menu.cfg"), Path("target.cfg")}) {  // parent is a file; a folder
    SCOPED_TRACE(path.toStdString());
    host.ClearRecords();
    Type(IDC_EDIT_VIDEO_LENGTH, "21");
    Save(path);
    ASSERT_EQ(host.Messages().size(), 1u);
    const MessageRequest& m = host.Messages()[0];
    EXPECT_EQ(m.icon, MsgIcon::Stop);
    EXPECT_EQ(m.caption, "camtune");
    EXPECT_EQ(m.owner, &dlg);
    EXPECT_TRUE(m.text.contains(path.section('/', -1))) << m.text.toStdString();
    EXPECT_FALSE(dlg.Ended());                       // the main window stays open
    EXPECT_EQ(config.Get(field::VideoLength), 21u);  // collected all the same
  }
  EXPECT_EQ(ReadFile(Path("plain")).size(), 3u);
}

TEST_F(MainWindowTest, DefaultConfigAsksAndKeepsWhatItDoesNotTouch) {
  WriteFile(Path("camera.cfg"), HandWrittenFile());
  Load(Path("camera.cfg"));
  Type(IDC_EDIT_VIDEO_LENGTH, "99");
  const CameraConfig loaded = config;

  host.QueueAnswer(IDNO);
  Click(IDC_BUTTON_DEFAULT);
  ASSERT_EQ(host.Messages().size(), 1u);
  const MessageRequest& question = host.Messages()[0];
  EXPECT_EQ(question.text, "Restore default config,are you sure?");
  EXPECT_EQ(question.caption, "Default");
  EXPECT_EQ(question.icon, MsgIcon::Question);
  EXPECT_EQ(question.buttons, MsgButtons::YesNo);
  EXPECT_EQ(question.owner, nullptr);
  EXPECT_TRUE(config == loaded);
  EXPECT_EQ(Shown(IDC_EDIT_VIDEO_LENGTH), "99");

  host.QueueAnswer(IDYES);
  Click(IDC_BUTTON_DEFAULT);
  EXPECT_EQ(Shown(IDC_EDIT_VIDEO_LENGTH), "30");
  EXPECT_EQ(Shown(IDC_LIST_MODE), "Picture");
  EXPECT_TRUE(dlg.IsChecked(IDC_RADIO_PASSWORD_OFF));
  EXPECT_EQ(config.Text(field::DataApn), u"abc");
  EXPECT_EQ(config.Get(field::SmsCtrlInterval), 0x010Au);  // 1:10
  EXPECT_EQ(host.Unscripted(), 0);
}

}  // namespace
}  // namespace camtune::test

namespace camtune::test {
namespace {

// `camtune-cli new` writes FactoryDefaultConfig(); a user who starts the program
// and saves at once must get the very same bytes.
TEST_F(MainWindowTest, SavingAtOnceWritesTheFactoryDefaultFile) {
  Save(Path("fresh.cfg"));
  const ConfigImage expected = EncodeConfig(FactoryDefaultConfig());
  EXPECT_EQ(ReadFile(Path("fresh.cfg")), Bytes(expected.begin(), expected.end()));
}

}  // namespace
}  // namespace camtune::test
