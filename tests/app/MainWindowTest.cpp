// The main window at start-up, with a damaged file, and with odd numbers.
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "MainWindowFixture.h"
#include "platform/FrameworkMessages.h"

namespace camtune::test {
namespace {

QStringList Entries(const QComboBox* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
  return entries;
}

TEST_F(MainWindowTest, FreshStartShowsTheDefaults) {
  EXPECT_EQ(dlg.windowTitle(), "Ridgewatch-Camtune V3.10");
  EXPECT_EQ(dlg.TemplateId(), 102);

  struct Shows {
    int listId;
    QStringList entries;
    QString selected;
  };
  const Shows lists[] = {
      {IDC_LIST_MODE, {"Picture", "Video", "Picture+Video"}, "Picture"},
      {IDC_LIST_LANGUAGE,
       {"English", "French", "Spanish", "Portugues", "Dutch", "Italian", "Chinese", "Russian", "Japenese", "Hungarian",
        "Polish", "Swedish"},
       "English"},
      {IDC_LIST_IMAGE_SIZE, {"12M 4032x3024", "8M  3264x2448", "5M  2592x1944", "1.3M 1280x960"}, "5M  2592x1944"},
      {IDC_LIST_VIDEO_SIZE, {"FHD 1920x1080", "HD  1280x720", "VGA 640x480"}, "FHD 1920x1080"},
      {IDC_LIST_SHOT_NUMBER, {"1 Photo", "2 Photos", "3 Photos"}, "1 Photo"},
      {IDC_LIST_PIR, {"High", "Medium", "Low"}, "Medium"},
      {IDC_LIST_DATE_STAMP, {"Off", "Date", "Date/Time"}, "Date/Time"},
      {IDC_LIST_INTERVAL_UNIT, {"sec", "min"}, "sec"},
      {IDC_LIST_RECORD_AUDIO, {"Off", "On"}, "On"},
      {IDC_LIST_SD_CYCLE, {"On", "Off"}, "Off"},
      {IDC_LIST_GPS, {"On", "Off"}, "Off"},
  };
  for (const Shows& list : lists) {
    SCOPED_TRACE(list.listId);
    EXPECT_EQ(Entries(dlg.List(list.listId)), list.entries);
    EXPECT_EQ(dlg.List(list.listId)->currentText(), list.selected);
  }
  EXPECT_EQ(Shown(IDC_EDIT_VIDEO_LENGTH), "30");
  EXPECT_EQ(Shown(IDC_EDIT_INTERVAL), "10");
  for (int on : {IDC_RADIO_PASSWORD_ON, IDC_RADIO_SERIAL_NO_ON, IDC_RADIO_TIME_LAPSE_ON, IDC_RADIO_SMS_CTRL_ON,
                 IDC_RADIO_ORG_NAME_ON}) {
    EXPECT_FALSE(dlg.IsChecked(on)) << on;
    EXPECT_TRUE(dlg.IsChecked(OffButtonOf(on))) << on;
  }
  for (int hidden : {IDC_LABEL_ORG_NAME, IDC_RADIO_ORG_NAME_ON, IDC_RADIO_ORG_NAME_OFF})
    EXPECT_FALSE(dlg.IsItemShown(hidden)) << hidden;
  EXPECT_TRUE(host.Messages().empty());
}

// Every text the window shows, by control id, as the window's template gives
// it: a misspelt or swapped caption, a control of the wrong kind, or a stray
// extra text shows up here.
TEST_F(MainWindowTest, ShowsEachCaptionAtItsControlId) {
  enum Kind { Label, Button, Radio };
  struct Text {
    int id;
    Kind kind;
    QString text;
  };
  const Text texts[] = {
      {1116, Button, "Load Config File"},
      {1013, Button, "Default Config"},
      {1003, Label, "Language"},
      {1004, Label, "Image Size"},
      {1005, Label, "Video Size"},
      {1007, Label, "Video Length"},
      {1042, Label, "(5s-30s)"},
      {1008, Label, "Interval"},
      {1041, Label, " (3sec-60min)"},
      {1009, Label, "PIR Sensitivity"},
      {1010, Label, "Date Stamp"},
      {1012, Label, "Record Audio"},
      {1095, Label, "Serial No."},
      {1105, Radio, "On"},
      {1106, Radio, "Off"},
      {1072, Label, "Time-lapse"},
      {1107, Radio, "On"},
      {1108, Radio, "Off"},
      {1098, Label, "Org. Name"},
      {1109, Radio, "On"},
      {1110, Radio, "Off"},
      {1031, Button, "MMS / 4G"},
      {1117, Button, "Save Config File"},
      {1002, Label, "Mode"},
      {1006, Label, "Shot Number"},
      {1065, Label, "Password"},
      {1103, Radio, "On"},
      {1104, Radio, "Off"},
      {1026, Button, "Timer"},
      {1014, Label, "SD Cycle"},
      {1099, Label, "SMS Ctrl"},
      {1111, Radio, "On"},
      {1112, Radio, "Off"},
      {1019, Label, "GPS Switch"},
  };
  for (const Text& t : texts) {
    SCOPED_TRACE(t.id);
    QWidget* control = dlg.Item(t.id);
    ASSERT_NE(control, nullptr);
    switch (t.kind) {
      case Label: EXPECT_NE(qobject_cast<QLabel*>(control), nullptr); break;
      case Button: EXPECT_NE(qobject_cast<QPushButton*>(control), nullptr); break;
      case Radio: EXPECT_NE(qobject_cast<QRadioButton*>(control), nullptr); break;
    }
    EXPECT_EQ(dlg.ItemText(t.id), t.text);
  }
  // Nothing else in the window carries a text.
  const auto texted = dlg.findChildren<QLabel*>().size() + dlg.findChildren<QAbstractButton*>().size();
  EXPECT_EQ(texted, std::size(texts));
}

TEST_F(MainWindowTest, DamagedFileOpensWithoutSelectionAndSavesAllBitsSetAndOne) {
  Bytes file(1792, 0x00);
  Put(file, 0x004, {0xF9, 0x00, 0x00, 0x00});  // ImageSize 7: no such entry
  Put(file, 0x0CC, {0x01, 0x01, 0x01, 0x01});  // Language 0xFFFFFFFF
  Put(file, 0x11C, {0xFE, 0x00, 0x00, 0x00});  // PasswordOff 2
  Put(file, 0x46C, {0xFF, 0xFE, 0xFD, 0xFC});  // CameraPassword 1 2 3 4
  Put(file, 0x05C, {0xFE, 0x00, 0x00, 0x00});  // ShotNumber 2, while ShotNumber2 is 0
  Put(file, 0x448, {0x00, 0x00, 0x00, 0x80});  // CaptureInterval 0x80000000 minutes
  WriteFile(Path("damaged.cfg"), file);

  Load(Path("damaged.cfg"));
  EXPECT_TRUE(host.Messages().empty());
  EXPECT_EQ(dlg.ListSelection(IDC_LIST_IMAGE_SIZE), -1);
  EXPECT_EQ(dlg.ListSelection(IDC_LIST_LANGUAGE), -1);
  EXPECT_EQ(dlg.ListSelection(IDC_LIST_MODE), 0);
  EXPECT_EQ(Shown(IDC_LIST_SHOT_NUMBER), "1 Photo");
  EXPECT_TRUE(dlg.IsChecked(IDC_RADIO_PASSWORD_OFF));
  EXPECT_FALSE(dlg.IsChecked(IDC_RADIO_PASSWORD_ON));
  EXPECT_EQ(Shown(IDC_EDIT_INTERVAL), "2147483588");
  EXPECT_EQ(Shown(IDC_LIST_INTERVAL_UNIT), "min");

  Save(Path("saved.cfg"));
  const Bytes saved = ReadFile(Path("saved.cfg"));
  ASSERT_EQ(saved.size(), 1792u);
  EXPECT_EQ(Bytes(saved.begin() + 0x004, saved.begin() + 0x008), Bytes({0x01, 0x01, 0x01, 0x01}));  // -1
  EXPECT_EQ(Bytes(saved.begin() + 0x0CC, saved.begin() + 0x0D0), Bytes({0x01, 0x01, 0x01, 0x01}));  // -1
  EXPECT_EQ(Bytes(saved.begin() + 0x11C, saved.begin() + 0x120), Bytes({0xFF, 0x00, 0x00, 0x00}));  // Off = 1
  EXPECT_EQ(Bytes(saved.begin() + 0x46C, saved.begin() + 0x470), Bytes({0x00, 0x00, 0x00, 0x00}));  // cleared
  EXPECT_EQ(Bytes(saved.begin() + 0x05C, saved.begin() + 0x060), Bytes({0x00, 0x00, 0x00, 0x00}));  // both
  EXPECT_EQ(Bytes(saved.begin() + 0x1FC, saved.begin() + 0x200), Bytes({0x00, 0x00, 0x00, 0x00}));  // copies 0
  EXPECT_EQ(Bytes(saved.begin() + 0x448, saved.begin() + 0x44C), Bytes({0x88, 0x00, 0x00, 0x00}));  // 60 min = 120
}

TEST_F(MainWindowTest, NumberFieldsReadLikeScanfAndARefusedOneKeepsItsValue) {
  struct Case {
    QString videoLength, interval;
    std::uint32_t storedLength, storedInterval;
    QString shownLength, shownInterval;
    bool refused;
  };
  const Case cases[] = {
      {" 25 x", "7", 25, 7, "25", "7", false},
      {"0", "0", 0, 0, "0", "0", false},  // the hint "(5s-30s)" is not enforced
      {"1000", "3", 1000, 3, "1000", "3", false},
      {"abc", "5", 1000, 3, "1000", "3", true},  // the interval is not read after a refusal
      {"12", "", 12, 3, "12", "3", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.videoLength.toStdString());
    host.ClearRecords();
    Type(IDC_EDIT_VIDEO_LENGTH, c.videoLength);
    Type(IDC_EDIT_INTERVAL, c.interval);
    host.QueueSaveFile(std::nullopt);
    Click(IDC_BUTTON_SAVE);

    EXPECT_EQ(config.Get(field::VideoLength), c.storedLength);
    EXPECT_EQ(config.Get(field::CaptureInterval), c.storedInterval);
    EXPECT_EQ(Shown(IDC_EDIT_VIDEO_LENGTH), c.shownLength);
    EXPECT_EQ(Shown(IDC_EDIT_INTERVAL), c.shownInterval);
    EXPECT_EQ(host.FileRequests().size(), 1u);  // the save dialog opens in any case
    ASSERT_EQ(host.Messages().size(), c.refused ? 1u : 0u);
    if (c.refused) {
      const MessageRequest& m = host.Messages()[0];
      EXPECT_EQ(m.text, QStringLiteral(u"请输入一个正整数。"));
      EXPECT_EQ(m.caption, "camtune");
      EXPECT_EQ(m.icon, MsgIcon::Warning);
      EXPECT_EQ(m.owner, &dlg);
    }
  }
}

// A minus sign or a number beyond 32 bits would reach the camera wrapped
// (-5 as 4294967291): it is refused like letters, and the save goes on with the
// value the field had before.
TEST_F(MainWindowTest, MinusSignOrTooLargeNumberIsRefusedAndTheSaveKeepsThePreviousValue) {
  const struct {
    int field;
    QString typed;
  } cases[] = {
      {IDC_EDIT_VIDEO_LENGTH, "-5"},
      {IDC_EDIT_INTERVAL, "-5"},
      {IDC_EDIT_VIDEO_LENGTH, "99999999999999999999"},
      {IDC_EDIT_INTERVAL, "4294967296"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString() + " in " + std::to_string(c.field));
    host.ClearRecords();
    Type(c.field, c.typed);
    Save(Path("menu.cfg"));

    ASSERT_EQ(host.Messages().size(), 2u);
    EXPECT_EQ(host.Messages()[0].text, QStringLiteral(u"请输入一个正整数。"));
    EXPECT_EQ(host.Messages()[0].owner, &dlg);
    EXPECT_EQ(dlg.focusWidget(), dlg.Edit(c.field));
    EXPECT_EQ(host.Messages()[1].text, "Save Config File OK!");
    EXPECT_EQ(Shown(IDC_EDIT_VIDEO_LENGTH), "30");
    EXPECT_EQ(Shown(IDC_EDIT_INTERVAL), "10");
    const Bytes saved = ReadFile(Path("menu.cfg"));
    ASSERT_EQ(saved.size(), 1792u);
    // VideoLength 30 and CaptureInterval 10 (10 sec), each byte negated.
    EXPECT_EQ(Bytes(saved.begin() + 0x444, saved.begin() + 0x44C), Bytes({0xE2, 0, 0, 0, 0xF6, 0, 0, 0}));
  }
}

TEST_F(MainWindowTest, SystemMenuOpensTheAboutBox) {
  ASSERT_NE(dlg.SystemMenu(), nullptr);
  QAction* about = dlg.SystemMenu()->actions().back();
  EXPECT_EQ(about->text(), "About Camtune...");
  host.QueueDialog([](CDialogEx& d) {
    EXPECT_EQ(d.windowTitle(), "About Camtune");
    d.Button(IDOK)->click();
  });
  about->trigger();
  ASSERT_EQ(host.Dialogs().size(), 1u);
  EXPECT_EQ(host.Dialogs()[0].templateId, 100);
  EXPECT_EQ(host.Dialogs()[0].result, IDOK);
}

// Enter pressed where a user presses it: in the focused field or list of the
// shown, active window. It is the window's OK: the two numbers are read, a
// refusal keeps the window open, otherwise it closes (here without edits, so
// without a question); nothing is saved, and no push button (least of all
// "Default Config") is pressed by it.
TEST_F(MainWindowTest, EnterInAFocusedFieldOrListIsOk) {
  struct Case {
    int focusId;
    QString videoLength;
    bool closes;
  };
  const Case cases[] = {
      {IDC_EDIT_VIDEO_LENGTH, "30", true}, {IDC_EDIT_VIDEO_LENGTH, "abc", false}, {IDC_LIST_LANGUAGE, "30", true},
      {IDC_LIST_LANGUAGE, "abc", false},   {IDC_EDIT_INTERVAL, " 30", true},      {IDC_LIST_INTERVAL_UNIT, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.focusId << " \"" << c.videoLength.toStdString() << '"');
    host.ClearRecords();
    CCamPanelDlg window(config, StubDialogs());
    window.PrepareModalRun();
    if (!ShowActive(window)) GTEST_SKIP() << kNoActiveWindow;
    window.Edit(IDC_EDIT_VIDEO_LENGTH)->setText(c.videoLength);
    FocusOn(window.Item(c.focusId));
    ASSERT_EQ(QApplication::focusWidget(), window.Item(c.focusId));

    PressKey(Qt::Key_Return);
    EXPECT_EQ(window.Ended(), c.closes);
    EXPECT_EQ(host.Unscripted(), 0);  // no question was asked
    EXPECT_TRUE(host.FileRequests().empty());
    EXPECT_EQ(config.Get(field::VideoLength), 30u);  // nothing is collected or saved
    if (c.closes) {
      EXPECT_EQ(window.result(), IDOK);
      EXPECT_TRUE(host.Messages().empty());
    } else {
      ASSERT_EQ(host.Messages().size(), 1u);
      EXPECT_EQ(host.Messages()[0].text, QStringLiteral(u"请输入一个正整数。"));
      EXPECT_EQ(host.Messages()[0].owner, &window);
      EXPECT_EQ(QApplication::focusWidget(), window.Item(IDC_EDIT_VIDEO_LENGTH));
      EXPECT_TRUE(window.isVisible());
    }
  }
}

// Enter on a focused push button presses that button, as on Windows.
TEST_F(MainWindowTest, EnterOnAFocusedButtonPressesIt) {
  if (!ShowActive(dlg)) GTEST_SKIP() << kNoActiveWindow;
  host.QueueAnswer(IDNO);
  FocusOn(dlg.Item(IDC_BUTTON_DEFAULT));
  PressKey(Qt::Key_Return);
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text, "Restore default config,are you sure?");

  host.QueueOpenFile(std::nullopt);
  FocusOn(dlg.Item(IDC_BUTTON_LOAD));
  PressKey(Qt::Key_Enter);
  EXPECT_EQ(host.FileRequests().size(), 1u);
  EXPECT_FALSE(dlg.Ended());
  EXPECT_EQ(host.Unscripted(), 0);
}

}  // namespace
}  // namespace camtune::test
