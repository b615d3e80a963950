// The timer dialog against the record: what it shows, what OK stores (bytes
// written by hand at the timers' offsets), and the hidden third timer.
#include <algorithm>

#include "DialogTestSupport.h"
#include "dialogs/CTimerSettingDlg.h"
#include "dialogs/FeatureDialogIds.h"

namespace camtune::testing {
namespace {

// Offsets in the record: the three Off flags, then start 1..3 and stop 1..3.
constexpr std::size_t kTimerOffFlags = 0x110;
constexpr std::size_t kTimerTimes = 0x454;

class TimerSettingDlgTest : public DialogTest {
 protected:
  void TypeTimer1(CTimerSettingDlg& dlg, const char* startH, const char* startM, const char* stopH, const char* stopM) {
    Type(dlg, IDC_TIMER1_START_HOUR, startH);
    Type(dlg, IDC_TIMER1_START_MINUTE, startM);
    Type(dlg, IDC_TIMER1_STOP_HOUR, stopH);
    Type(dlg, IDC_TIMER1_STOP_MINUTE, stopM);
  }
};

TEST_F(TimerSettingDlgTest, ShowsHoursAndMinutesOfEachTimerAndItsSwitch) {
  SetBytes(kTimerOffFlags, {0, 0, 0, 0, /*timer 2*/ 5, 0, 0, 0, /*timer 3*/ 0, 0, 0, 0});
  // Timer 1 starts at 7:30 with junk above bit 15, stops at 23:59; timer 3 6:00-6:05.
  SetBytes(kTimerTimes, {30, 7, 0xAB, 0xCD, 0, 0, 0, 0, 0, 6, 0, 0, 59, 23, 0, 0, 0, 0, 0, 0, 5, 6, 0, 0});
  CTimerSettingDlg dlg(config);
  Open(dlg);

  EXPECT_EQ(dlg.ItemText(IDC_TIMER1_START_HOUR), "7");
  EXPECT_EQ(dlg.ItemText(IDC_TIMER1_START_MINUTE), "30");
  EXPECT_EQ(dlg.ItemText(IDC_TIMER1_STOP_HOUR), "23");
  EXPECT_EQ(dlg.ItemText(IDC_TIMER1_STOP_MINUTE), "59");
  EXPECT_EQ(dlg.ItemText(IDC_TIMER3_STOP_MINUTE), "5");
  EXPECT_TRUE(dlg.IsChecked(IDC_TIMER1_ON));
  EXPECT_FALSE(dlg.IsChecked(IDC_TIMER2_ON));  // any non-zero flag is Off
  EXPECT_TRUE(dlg.IsChecked(IDC_TIMER3_ON));
  for (int id : {IDC_TIMER3_BOX, IDC_TIMER3_ON, IDC_TIMER3_START_HOUR, IDC_TIMER3_STOP_MINUTE})
    EXPECT_FALSE(dlg.IsItemShown(id)) << id;
  EXPECT_TRUE(dlg.IsItemShown(IDC_TIMER2_BOX));
  EXPECT_EQ(dlg.windowTitle(), "Timer Setting");
  EXPECT_EQ(dlg.TemplateId(), 130);

  // OK stores timer 1 and the hidden timer 3 again, their upper bits cleared.
  dlg.Button(IDOK)->click();
  EXPECT_EQ(dlg.result(), IDOK);
  EXPECT_EQ(Bytes(kTimerTimes, 24), (std::vector<std::uint8_t>{30, 7,  0, 0, 0, 0, 0, 0, 0, 6, 0, 0,  //
                                                               59, 23, 0, 0, 0, 0, 0, 0, 5, 6, 0, 0}));
  EXPECT_EQ(Bytes(kTimerOffFlags, 12), (std::vector<std::uint8_t>{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(TimerSettingDlgTest, FactoryDefaultsShowZerosAndOkOnlyWritesOffFlags) {
  // Off flags of 2 show as Off; an OK with every timer off writes them as 1.
  SetBytes(kTimerOffFlags, {2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0});
  CTimerSettingDlg dlg(config);
  Open(dlg);
  EXPECT_EQ(dlg.ItemText(IDC_TIMER2_STOP_MINUTE), "0");
  EXPECT_FALSE(dlg.IsChecked(IDC_TIMER1_ON));
  // A switched-off timer may hold any byte values, even start == stop: not checked, not stored.
  TypeTimer1(dlg, "200", "99", "200", "99");
  ConfigImage expected = config.Image();
  for (std::size_t flag : {kTimerOffFlags, kTimerOffFlags + 4, kTimerOffFlags + 8}) expected[flag] = 1;
  dlg.Button(IDOK)->click();
  EXPECT_EQ(dlg.result(), IDOK);
  EXPECT_TRUE(host.Messages().empty());
  EXPECT_EQ(config.Image(), expected);
}

TEST_F(TimerSettingDlgTest, SwitchedOnTimerIsCheckedThenStored) {
  const struct {
    const char* startH;
    const char* startM;
    const char* stopH;
    const char* stopM;
    const char* message;  // nullptr: accepted
    std::vector<std::uint8_t> start, stop;
  } cases[] = {
      {"23", "59", "0", "0", nullptr, {59, 23, 0, 0}, {0, 0, 0, 0}},
      {"6", "0", "18", "30", nullptr, {0, 6, 0, 0}, {30, 18, 0, 0}},
      {"24", "0", "1", "0", "Illegal time!", {}, {}},
      {"1", "0", "24", "0", "Illegal time!", {}, {}},
      {"1", "60", "2", "0", "Illegal time!", {}, {}},
      {"1", "0", "2", "60", "Illegal time!", {}, {}},
      {"5", "5", "5", "5", "Invalid timer!", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.startH) + ":" + c.startM + "-" + c.stopH + ":" + c.stopM);
    host.ClearRecords();
    ApplyDefaults(config);
    CTimerSettingDlg dlg(config);
    Open(dlg);
    dlg.Button(IDC_TIMER1_ON)->click();
    TypeTimer1(dlg, c.startH, c.startM, c.stopH, c.stopM);
    const ConfigImage before = config.Image();
    dlg.Button(IDOK)->click();
    if (c.message) {
      ExpectOwnMessages({c.message});
      EXPECT_TRUE(StillOpen(dlg));
      EXPECT_EQ(config.Image(), before);
      EXPECT_EQ(dlg.ItemText(IDC_TIMER1_START_HOUR), c.startH);  // the user's text stays
    } else {
      EXPECT_EQ(dlg.result(), IDOK);
      EXPECT_EQ(Bytes(kTimerTimes, 4), c.start);
      EXPECT_EQ(Bytes(kTimerTimes + 12, 4), c.stop);
      EXPECT_EQ(Bytes(kTimerOffFlags, 12), (std::vector<std::uint8_t>{0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
    }
  }
}

TEST_F(TimerSettingDlgTest, RefusalAtTimer2KeepsTimer1StoredAndCancelKeepsIt) {
  CTimerSettingDlg dlg(config);
  Open(dlg);
  dlg.Button(IDC_TIMER1_ON)->click();
  TypeTimer1(dlg, "8", "15", "9", "45");
  dlg.Button(IDC_TIMER2_ON)->click();
  Type(dlg, IDC_TIMER2_START_HOUR, "25");
  dlg.Button(IDOK)->click();
  ExpectOwnMessages({"Illegal time!"});
  EXPECT_TRUE(StillOpen(dlg));

  dlg.Button(IDCANCEL)->click();
  EXPECT_EQ(dlg.result(), IDCANCEL);
  EXPECT_EQ(Bytes(kTimerTimes, 24), (std::vector<std::uint8_t>{15, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                                               45, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // The Off flags are written only by an OK that passes every timer.
  EXPECT_EQ(Bytes(kTimerOffFlags, 12), (std::vector<std::uint8_t>{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
}

// The user can neither see nor change timer 3: when it fails its check it must
// not block OK, and it stays in the record byte for byte; a valid one is stored
// again as before. Timer 1, switched on by the user, is stored either way.
TEST_F(TimerSettingDlgTest, HiddenTimer3NeverBlocksOkAndAnInvalidOneIsKeptAsLoaded) {
  using B = std::vector<std::uint8_t>;
  const struct {
    const char* what;
    std::uint8_t off;           // Timer3Off as loaded; OK writes it back unchanged
    B start, stop;              // timer 3 as loaded
    B storedStart, storedStop;  // timer 3 after OK
  } cases[] = {
      {"on, 6:00-6:00", 0, {0, 6, 0xAB, 0xCD}, {0, 6, 0x12, 0x34}, {0, 6, 0xAB, 0xCD}, {0, 6, 0x12, 0x34}},
      {"on, hour 30", 0, {0, 30, 0, 0}, {0, 6, 0, 0}, {0, 30, 0, 0}, {0, 6, 0, 0}},
      {"on, stop minute 60", 0, {0, 6, 0, 0}, {60, 6, 0, 0}, {0, 6, 0, 0}, {60, 6, 0, 0}},
      {"on and valid: upper bits cleared", 0, {0, 6, 0xAB, 0}, {5, 6, 0, 1}, {0, 6, 0, 0}, {5, 6, 0, 0}},
      {"off, 6:00-6:00", 1, {0, 6, 0xAB, 0xCD}, {0, 6, 0x12, 0x34}, {0, 6, 0xAB, 0xCD}, {0, 6, 0x12, 0x34}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host.ClearRecords();
    ApplyDefaults(config);
    SetBytes(kTimerOffFlags + 8, {c.off, 0, 0, 0});
    SetBytes(kTimerTimes + 8, c.start);
    SetBytes(kTimerTimes + 20, c.stop);
    CTimerSettingDlg dlg(config);
    Open(dlg);
    dlg.Button(IDC_TIMER1_ON)->click();
    TypeTimer1(dlg, "8", "15", "9", "45");
    dlg.Button(IDOK)->click();

    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(dlg.result(), IDOK);
    EXPECT_EQ(Bytes(kTimerTimes, 4), (B{15, 8, 0, 0}));
    EXPECT_EQ(Bytes(kTimerTimes + 12, 4), (B{45, 9, 0, 0}));
    EXPECT_EQ(Bytes(kTimerTimes + 8, 4), c.storedStart);
    EXPECT_EQ(Bytes(kTimerTimes + 20, 4), c.storedStop);
    EXPECT_EQ(Bytes(kTimerOffFlags, 8), (B{0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(Bytes(kTimerOffFlags + 8, 4), (B{c.off, 0, 0, 0}));
  }
}

TEST_F(TimerSettingDlgTest, FieldsAreConvertedInTheCamerasOrder) {
  CTimerSettingDlg dlg(config);
  Open(dlg);
  const int fields[] = {IDC_TIMER1_START_HOUR, IDC_TIMER1_START_MINUTE, IDC_TIMER1_STOP_HOUR, IDC_TIMER1_STOP_MINUTE,
                        IDC_TIMER2_START_HOUR, IDC_TIMER2_START_MINUTE, IDC_TIMER2_STOP_HOUR, IDC_TIMER2_STOP_MINUTE,
                        IDC_TIMER3_START_HOUR, IDC_TIMER3_START_MINUTE, IDC_TIMER3_STOP_HOUR, IDC_TIMER3_STOP_MINUTE};
  for (int id : fields) dlg.SetItemText(id, "x");  // switched off, yet still converted
  std::vector<int> refused;
  for (int round = 0; round < 12; ++round) {
    dlg.Button(IDOK)->click();
    const int* failing =
        std::find_if(std::begin(fields), std::end(fields), [&](int id) { return dlg.Edit(id)->hasSelectedText(); });
    ASSERT_NE(failing, std::end(fields));
    refused.push_back(*failing);
    dlg.SetItemText(*failing, "1");
  }
  EXPECT_EQ(refused, (std::vector<int>{1058, 1059, 1061, 1060, 1063, 1069, 1064, 1070, 1066, 1072, 1067, 1073}));
  for (const MessageRequest& m : host.Messages()) EXPECT_EQ(m.text, kByteRangeText);
  dlg.Button(IDOK)->click();
  EXPECT_EQ(dlg.result(), IDOK);
}

}  // namespace
}  // namespace camtune::testing
