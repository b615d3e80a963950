// The feature dialogs' forms driven by events alone, without a widget: what
// each opens with, and what its Ok stores or answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "config/forms/FeatureForms.h"
#include "config/forms/TimerForm.h"

namespace camtune {
namespace {

const RuleMessage kNeedByte{"请输入一个 0 至 255 之间的整数。", MessageOwner::Framework};

RuleMessage Says(const char* text) { return {text, MessageOwner::Dialog}; }
FieldRefusal RuleSays(const char* text) { return {std::nullopt, Says(text)}; }

template <class Form>
std::vector<std::u16string> Texts(const Form& form) {
  std::vector<std::u16string> texts;
  for (std::size_t i = 0; i < Form::kFieldCount; ++i) texts.push_back(form.Text(i));
  return texts;
}

TEST(TimeFormsTest, OpenShowsTheStoredTime) {
  CameraConfig config;
  config.Set(field::TimeLapseTime, 0xFF17'3B3Bu);  // the top byte is not part of the period
  config.Set(field::SmsCtrlInterval, 5);
  TimeLapseForm timeLapse;
  timeLapse.Open(config);
  EXPECT_EQ(Texts(timeLapse), (std::vector<std::u16string>{u"23", u"59", u"59"}));

  // Shorter than ten minutes with no hours: shown as 0:10; with hours as stored.
  struct Case {
    std::uint32_t stored;
    std::vector<std::u16string> shown;
  };
  for (const Case& c : {Case{0, {u"0", u"10"}}, Case{5, {u"0", u"10"}}, Case{0x105, {u"1", u"5"}},
                        Case{0xABCD'0A0Bu, {u"10", u"11"}}}) {
    config.Set(field::SmsCtrlInterval, c.stored);
    SmsCtrlForm sms;
    sms.Open(config);
    EXPECT_EQ(Texts(sms), c.shown) << c.stored;
  }
}

// Each row: the typed fields, then either the stored value or the refusal.
struct TimeCase {
  std::vector<std::u16string> typed;
  FormOutcome refusal;
  std::uint32_t stored;
};

// Opens the form on `before` in `stored`, types and confirms: a refusal stores
// nothing and the fields keep the user's text.
template <class Form, std::size_t N>
void ExpectOk(const TimeCase (&cases)[N], U32Field stored, std::uint32_t before) {
  for (const TimeCase& c : cases) {
    CameraConfig config;
    config.Set(stored, before);
    Form form;
    form.Open(config);
    for (std::size_t i = 0; i < c.typed.size(); ++i) form.Type(i, c.typed[i]);
    EXPECT_EQ(form.Ok(config), c.refusal);
    EXPECT_EQ(config.Get(stored), c.stored);
    EXPECT_EQ(Texts(form), c.typed);
  }
}

TEST(TimeFormsTest, OkStoresTheTimeOrRefusesIt) {
  using Case = TimeCase;
  const Case timeLapse[] = {
      {{u"0", u"0", u"1"}, std::nullopt, 1},
      {{u"23", u"59", u"59"}, std::nullopt, 0x17'3B3B},
      {{u" 1x", u"+2", u"-0"}, std::nullopt, 0x01'0200},
      {{u"0", u"0", u"0"}, RuleSays("Invalid time-lapse!"), 0xFF00'0000u},
      {{u"24", u"0", u"0"}, RuleSays("Illegal time!"), 0xFF00'0000u},
      {{u"0", u"60", u"0"}, RuleSays("Illegal time!"), 0xFF00'0000u},
      {{u"0", u"-3", u"x"}, FieldRefusal{TimeLapseForm::Minutes, kNeedByte}, 0xFF00'0000u},
      {{u"256", u"x", u"0"}, FieldRefusal{TimeLapseForm::Hours, kNeedByte}, 0xFF00'0000u},
  };
  ExpectOk<TimeLapseForm>(timeLapse, field::TimeLapseTime, 0xFF00'0000u);
  const Case sms[] = {
      {{u"0", u"10"}, std::nullopt, 10},
      {{u"1", u"0"}, std::nullopt, 256},
      {{u"0", u"9"}, RuleSays("Interval must be 10 mins at least!"), 0xFFFF'0000u},
      {{u"0", u"0"}, RuleSays("Invalid interval!"), 0xFFFF'0000u},
      {{u"24", u"9"}, RuleSays("Illegal time!"), 0xFFFF'0000u},
      {{u"x", u"9"}, FieldRefusal{SmsCtrlForm::Hours, kNeedByte}, 0xFFFF'0000u},
  };
  ExpectOk<SmsCtrlForm>(sms, field::SmsCtrlInterval, 0xFFFF'0000u);
}

TEST(CodeFormsTest, DigitCodesOpenAsTheirDigitsAndOkStoresWhatIsRead) {
  struct Opening {
    DigitCode stored;
    const char16_t* shown;
  };
  for (const Opening& o : {Opening{{1, 2, 3, 4}, u"1234"}, Opening{{0, 0, 0, 7}, u"0007"},
                           Opening{{0, 0, 0, 0}, u"0000"}, Opening{{9, 9, 9, 255}, u"10245"}}) {
    CameraConfig config;
    config.Set(field::SerialNumber, o.stored);
    DigitCodeForm form(feature::SerialNumber);
    form.Open(config);
    EXPECT_EQ(form.Text(), o.shown);
  }

  struct Case {
    const char16_t* typed;
    FormOutcome serialRefusal;  // the password's differs only in its message
    DigitCode stored;
  };
  const DigitCode before{9, 9, 9, 255};
  const FormOutcome overLength = FieldRefusal{0, {"输入的字符请不要多于 4 个。", MessageOwner::Framework}};
  const Case cases[] = {
      {u"7", std::nullopt, {0, 0, 0, 7}},
      {u"12ab", std::nullopt, {0, 0, 1, 2}},
      {u" 12", std::nullopt, {0, 0, 1, 2}},
      {u"12 ", std::nullopt, {0, 0, 1, 2}},
      {u"+999", std::nullopt, {0, 9, 9, 9}},
      {u"ab", RuleSays("Null serial number!"), before},
      {u"0", RuleSays("Null serial number!"), before},
      {u"", RuleSays("Null serial number!"), before},
      {u"-12", RuleSays("Null serial number!"), before},
      {u"10245", overLength, before},
  };
  for (const Case& c : cases) {
    CameraConfig config;
    config.Set(field::SerialNumber, before);
    config.Set(field::CameraPassword, before);
    DigitCodeForm serial(feature::SerialNumber);
    DigitCodeForm password(feature::CameraPassword);
    serial.Open(config);
    password.Open(config);
    serial.Type(c.typed);
    password.Type(c.typed);
    EXPECT_EQ(serial.Ok(config), c.serialRefusal);
    FormOutcome passwordRefusal = c.serialRefusal;
    if (passwordRefusal && !passwordRefusal->field) passwordRefusal->message = Says("Null password!");
    EXPECT_EQ(password.Ok(config), passwordRefusal);
    EXPECT_EQ(config.Get(field::SerialNumber), c.stored);
    EXPECT_EQ(config.Get(field::CameraPassword), c.stored);
  }
}

TEST(CodeFormsTest, ShowPasswordUnmasksWhileTicked) {
  PasswordMask mask;
  EXPECT_EQ(mask.Mask(), CodeMask::PlatformDefault);
  const std::pair<bool, CodeMask> clicks[] = {
      {true, CodeMask::Plain}, {false, CodeMask::Asterisk}, {true, CodeMask::Plain}};
  for (const auto& [ticked, expected] : clicks) {
    mask.SetShown(ticked);
    EXPECT_EQ(mask.Shown(), ticked);
    EXPECT_EQ(mask.Mask(), expected);
  }
}

TEST(CodeFormsTest, OrgNameKeepsLeadingSpacesAndRefusesEmptyOrLongNames) {
  CameraConfig config;
  config.SetText(field::OrgName, u"ABCD    ");
  OrgNameForm form;
  form.Open(config);
  EXPECT_EQ(form.Text(), u"ABCD");

  using Bytes = std::array<std::uint8_t, 8>;
  const Bytes before{'A', 'B', 'C', 'D', ' ', ' ', ' ', ' '};
  struct Case {
    std::u16string typed;
    FormOutcome refusal;
    Bytes stored;
  };
  const Case cases[] = {
      {u" X  ", std::nullopt, {' ', 'X', 0, 0, 0, 0, 0, 0}},
      {u"12345678", std::nullopt, {'1', '2', '3', '4', '5', '6', '7', '8'}},
      {u"\u0141b", std::nullopt, {0x41, 'b', 0, 0, 0, 0, 0, 0}},
      {u"", RuleSays("Empty name!"), before},
      {u"        ", RuleSays("Empty name!"), before},
      {u"123456789", FieldRefusal{0, {"输入的字符请不要多于 8 个。", MessageOwner::Framework}}, before},
  };
  for (const Case& c : cases) {
    CameraConfig record = config;
    OrgNameForm name;
    name.Open(record);
    name.Type(c.typed);
    EXPECT_EQ(name.Ok(record), c.refusal);
    const auto bytes = record.Bytes(field::OrgName);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), c.stored.begin(), c.stored.end()));
  }
}

using P = TimerForm::Part;

CameraConfig TimersRecord() {
  CameraConfig config;
  config.Set(field::Timer1Start, 0x0102);
  config.Set(field::Timer1Stop, 0xFFFF'0304u);  // bits 16..31 are not part of the time
  config.Set(field::Timer2Start, 0x0506);
  config.Set(field::Timer2Stop, 0x0708);
  config.Set(field::Timer3Start, 0x0909);  // invalid: starts and stops at once
  config.Set(field::Timer3Stop, 0x0909);
  config.Set(field::Timer1Off, 0);
  config.Set(field::Timer2Off, 2);
  config.Set(field::Timer3Off, 0);
  return config;
}

TEST(TimerFormTest, OpensEveryTimerTheHiddenOneToo) {
  TimerForm form;
  form.Open(TimersRecord());
  EXPECT_EQ(Texts(form),
            (std::vector<std::u16string>{u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"9", u"9", u"9"}));
  EXPECT_TRUE(form.IsOn(0));
  EXPECT_FALSE(form.IsOn(1));
  EXPECT_TRUE(form.IsOn(2));
}

// Every field is converted, switched on or not; making all of them fail and
// mending one at a time shows the order they are read in.
TEST(TimerFormTest, FieldsAreReadTimerOneWholeThenTwoAndThreeSideBySide) {
  TimerForm form;
  form.Open(CameraConfig{});
  for (std::size_t i = 0; i < TimerForm::kFieldCount; ++i) form.Type(i, u"x");
  // clang-format off
  const std::array<std::pair<std::size_t, P>, 12> expected{{
      {0, P::StartHour}, {0, P::StartMinute}, {0, P::StopHour}, {0, P::StopMinute},
      {1, P::StartHour}, {2, P::StartHour}, {1, P::StartMinute}, {2, P::StartMinute},
      {1, P::StopHour}, {2, P::StopHour}, {1, P::StopMinute}, {2, P::StopMinute},
  }};
  // clang-format on
  for (const auto& [timer, part] : expected) {
    const FormOutcome refused = form.ReadFields();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->field, TimerForm::FieldOf(timer, part));
    EXPECT_EQ(refused->message, kNeedByte);
    form.Type(timer, part, u"1");
  }
  EXPECT_EQ(form.ReadFields(), std::nullopt);
}

TEST(TimerFormTest, OkStoresEachPassingTimerBeforeJudgingTheNext) {
  // Timer 2 switched on and invalid: timer 1 is stored, timer 2 and the switches are not.
  CameraConfig config = TimersRecord();
  TimerForm form;
  form.Open(config);
  form.Type(0, P::StartHour, u"10");
  form.Switch(1, true);
  form.Type(1, P::StopHour, u"5");
  form.Type(1, P::StopMinute, u"6");
  EXPECT_EQ(form.Ok(config), RuleSays("Invalid timer!"));
  EXPECT_EQ(config.Get(field::Timer1Start), 0x0A02u);
  EXPECT_EQ(config.Get(field::Timer1Stop), 0x0304u);
  EXPECT_EQ(config.Get(field::Timer2Stop), 0x0708u);
  EXPECT_EQ(config.Get(field::Timer2Off), 2u);

  // Mended: everything is stored. The hidden timer fails its check, yet never
  // blocks Ok, and stays as it was.
  form.Type(1, P::StopHour, u"25");
  EXPECT_EQ(form.Ok(config), RuleSays("Illegal time!"));
  form.Type(1, P::StopHour, u"23");
  EXPECT_EQ(form.Ok(config), std::nullopt);
  EXPECT_EQ(config.Get(field::Timer2Start), 0x0506u);
  EXPECT_EQ(config.Get(field::Timer2Stop), 0x1706u);
  EXPECT_EQ(config.Get(field::Timer3Start), 0x0909u);
  EXPECT_EQ(config.Get(field::Timer3Stop), 0x0909u);
  EXPECT_EQ(config.Get(field::Timer1Off), 0u);
  EXPECT_EQ(config.Get(field::Timer2Off), 0u);
  EXPECT_EQ(config.Get(field::Timer3Off), 0u);

  // A timer switched off is converted but neither judged nor stored.
  form.Switch(0, false);
  form.Type(0, P::StopHour, u"99");
  EXPECT_EQ(form.Ok(config), std::nullopt);
  EXPECT_EQ(config.Get(field::Timer1Stop), 0x0304u);
  EXPECT_EQ(config.Get(field::Timer1Off), 1u);
}

}  // namespace
}  // namespace camtune
