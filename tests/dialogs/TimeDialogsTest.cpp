// The time-lapse and SMS control dialogs: loading, their checks in order, the
// byte field refusal, and the bytes OK stores.
#include <algorithm>

#include "DialogTestSupport.h"
#include "dialogs/CSMSCtrlDlg.h"
#include "dialogs/CTimeLapseDlg.h"
#include "dialogs/FeatureDialogIds.h"

namespace camtune::testing {
namespace {

// Four bytes, lowest unit first: seconds, minutes, hours, then a byte the dialog does not show.
constexpr std::size_t kTimeLapseAt = 0x44C;
// Four bytes as well, but without seconds: minutes, hours, then two bytes the dialog does not
// show.
constexpr std::size_t kSmsIntervalAt = 0x450;

using ByteList = std::vector<std::uint8_t>;

class TimeDialogsTest : public DialogTest {
 protected:
};

TEST_F(TimeDialogsTest, TimeLapseShowsLowerThreeBytesAndStoringClearsTheTop) {
  // 23:59:59 with a non-zero top byte, which must neither disturb the three fields nor survive OK.
  SetBytes(kTimeLapseAt, {59, 59, 23, 0xAA});
  CTimeLapseDlg dlg(config);
  Open(dlg);
  EXPECT_EQ(dlg.ItemText(IDC_TIMELAPSE_HOURS), "23");
  EXPECT_EQ(dlg.ItemText(IDC_TIMELAPSE_MINUTES), "59");
  EXPECT_EQ(dlg.ItemText(IDC_TIMELAPSE_SECONDS), "59");
  dlg.Button(IDOK)->click();
  EXPECT_EQ(dlg.result(), IDOK);
  EXPECT_EQ(Bytes(kTimeLapseAt, 4), (ByteList{59, 59, 23, 0}));
}

TEST_F(TimeDialogsTest, TimeLapseChecks) {
  const struct {
    const char *h, *m, *s;
    const char* message;  // nullptr: stored
    // Left empty for a refusal, where ExpectOkOutcome compares with the bytes from before OK
    // instead.
    ByteList stored;
  } cases[] = {
      {"0", "0", "1", nullptr, {1, 0, 0, 0}},
      {" 7", "+7", "7a", nullptr, {7, 7, 7, 0}},  // the byte field reads the leading number
      {"23", "59", "59", nullptr, {59, 59, 23, 0}},
      {"0", "0", "0", "Invalid time-lapse!", {}},
      {"24", "0", "0", "Illegal time!", {}},
      {"0", "60", "0", "Illegal time!", {}},
      {"0", "0", "60", "Illegal time!", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.h) + ":" + c.m + ":" + c.s);
    host.ClearRecords();
    // 0:00:05 differs from the result of each accepted row, so an OK that stored nothing would be
    // noticed, and a refusal has a recognizable value to preserve.
    SetBytes(kTimeLapseAt, {5, 0, 0, 0});
    CTimeLapseDlg dlg(config);
    Open(dlg);
    Type(dlg, IDC_TIMELAPSE_HOURS, c.h);
    Type(dlg, IDC_TIMELAPSE_MINUTES, c.m);
    Type(dlg, IDC_TIMELAPSE_SECONDS, c.s);
    dlg.Button(IDOK)->click();
    // A null `message` turns into an empty QString, which makes ExpectOkOutcome take its "stored"
    // branch.
    ExpectOkOutcome(dlg, c.message, kTimeLapseAt, {5, 0, 0, 0}, c.stored);
  }
}

TEST_F(TimeDialogsTest, FieldThatIsNotAByteIsRefusedByTheFrameworkAndNothingIsStored) {
  // Covers text without a leading number, an empty field, negative numbers and 256, the first
  // value above a byte.
  for (const char* text : {"-3", "x", "", "a7", "-1", "256"}) {
    SCOPED_TRACE(text);
    host.ClearRecords();
    SetBytes(kTimeLapseAt, {5, 0, 0, 0});
    CTimeLapseDlg dlg(config);
    Open(dlg);
    // A valid hour lets the conversion get past the first field, so the refusal must come from the
    // minutes.
    Type(dlg, IDC_TIMELAPSE_HOURS, "1");
    Type(dlg, IDC_TIMELAPSE_MINUTES, text);
    Type(dlg, IDC_TIMELAPSE_SECONDS, "x");  // never reached: the pass stops at the minutes
    dlg.Button(IDOK)->click();
    ExpectFrameworkRefusal(dlg, IDC_TIMELAPSE_MINUTES, kByteRangeText);
    EXPECT_EQ(Bytes(kTimeLapseAt, 4), (ByteList{5, 0, 0, 0}));
    // The refused text stays in the field, ready to be corrected.
    EXPECT_EQ(dlg.ItemText(IDC_TIMELAPSE_MINUTES), text);
  }
}

TEST_F(TimeDialogsTest, SmsIntervalShownAsAtLeastTenMinutesWhenHoursAreZero) {
  const struct {
    // The minimum applies only to the minutes of a zero hour: 0:05 is shown as 0:10, while 1:05
    // stays 1:05. The last row sets the two upper bytes to show that they do not affect the
    // fields.
    ByteList stored;
    const char *hours, *minutes;
  } cases[] = {
      {{0, 0, 0, 0}, "0", "10"},
      {{5, 0, 0, 0}, "0", "10"},
      {{5, 1, 0, 0}, "1", "5"},
      {{3, 2, 0xFF, 0xFF}, "2", "3"},
  };
  for (const auto& c : cases) {
    SetBytes(kSmsIntervalAt, c.stored);
    CSMSCtrlDlg dlg(config);
    Open(dlg);
    EXPECT_EQ(dlg.ItemText(IDC_SMS_HOURS), c.hours);
    EXPECT_EQ(dlg.ItemText(IDC_SMS_MINUTES), c.minutes);
    EXPECT_EQ(Bytes(kSmsIntervalAt, 4), c.stored);  // showing does not change the record
  }
  // OK at once after opening on 0 stores the ten minutes shown.
  SetBytes(kSmsIntervalAt, {0, 0, 0, 0});
  // No field is typed into, so the stored ten can only come from the text the dialog filled in
  // when it opened.
  CSMSCtrlDlg dlg(config);
  Open(dlg);
  dlg.Button(IDOK)->click();
  EXPECT_EQ(dlg.result(), IDOK);
  EXPECT_EQ(Bytes(kSmsIntervalAt, 4), (ByteList{10, 0, 0, 0}));
}

TEST_F(TimeDialogsTest, SmsIntervalChecks) {
  const struct {
    const char *h, *m;
    const char* message;
    // The range check shows in 0:60, which is refused as illegal although it is longer than ten
    // minutes. 0:00 is below the minimum too, but gets its own message, so zero must be tested
    // before the ten-minute rule.
    ByteList stored;
  } cases[] = {
      {"0", "10", nullptr, {10, 0, 0, 0}},   {"1", "0", nullptr, {0, 1, 0, 0}},
      {"23", "59", nullptr, {59, 23, 0, 0}}, {"0", "9", "Interval must be 10 mins at least!", {}},
      {"0", "0", "Invalid interval!", {}},   {"24", "0", "Illegal time!", {}},
      {"0", "60", "Illegal time!", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.h) + ":" + c.m);
    host.ClearRecords();
    // 2:30 with a 7 in the third byte: an accepted interval must clear that byte, a refused one
    // must leave it alone.
    SetBytes(kSmsIntervalAt, {30, 2, 7, 0});
    CSMSCtrlDlg dlg(config);
    Open(dlg);
    Type(dlg, IDC_SMS_HOURS, c.h);
    Type(dlg, IDC_SMS_MINUTES, c.m);
    dlg.Button(IDOK)->click();
    ExpectOkOutcome(dlg, c.message, kSmsIntervalAt, {30, 2, 7, 0}, c.stored);
  }
}

}  // namespace
}  // namespace camtune::testing
