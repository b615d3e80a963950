// The main window's form driven by events alone, without a widget.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "config/forms/PanelForm.h"

namespace camtune {
namespace {

using L = PanelList;
using N = PanelNumber;

struct Opened {
  CameraConfig config;
  PanelForm form;
  Opened() { form.RestoreDefaults(config); }
};

TEST(PanelFormTest, OpensOnTheFactoryDefaults) {
  const Opened w;
  // Mode Picture, English, 5M, FHD, 1 Photo, PIR Medium, Date/Time, sec, Audio On, SD Cycle Off, GPS Off.
  const std::array<int, kPanelListCount> expected{0, 0, 2, 0, 0, 1, 2, 0, 1, 1, 1};
  EXPECT_EQ(w.form.State().selection, expected);
  EXPECT_EQ(w.form.Text(N::VideoLength), u"30");
  EXPECT_EQ(w.form.Text(N::Interval), u"10");
  EXPECT_EQ(w.form.State().on, (std::array<bool, 5>{}));
  EXPECT_FALSE(w.form.HasUnsavedEdits(w.config));
}

// What a typed interval and its unit store, and what the fields show after.
TEST(PanelFormTest, CollectEncodesTheIntervalAndShowsItNormalised) {
  struct Case {
    const char16_t* typed;
    int unit;
    std::uint32_t stored;
    const char16_t* shown;
    int shownUnit;
  };
  const Case cases[] = {
      {u"0", 0, 0, u"0", 0},   {u"3", 0, 3, u"3", 0},       {u"59", 0, 59, u"59", 0},     {u"60", 0, 61, u"1", 1},
      {u"90", 0, 61, u"1", 1}, {u"3600", 0, 120, u"60", 1}, {u"7200", 0, 180, u"120", 1}, {u"0", 1, 60, u"60", 0},
      {u"1", 1, 61, u"1", 1},  {u"60", 1, 120, u"60", 1},   {u"61", 1, 120, u"60", 1},    {u"5", -1, 5, u"5", 0},
  };
  for (const Case& c : cases) {
    Opened w;
    w.form.Type(N::Interval, c.typed);
    w.form.Choose(L::IntervalUnit, c.unit);
    EXPECT_EQ(w.form.Collect(w.config), std::nullopt);
    const std::string label = "typed " + std::to_string(c.stored) + " unit " + std::to_string(c.unit);
    EXPECT_EQ(w.config.Get(field::CaptureInterval), c.stored) << label;
    EXPECT_EQ(w.form.Text(N::Interval), c.shown) << label;
    EXPECT_EQ(w.form.Selection(L::IntervalUnit), c.shownUnit) << label;
  }
}

// The number fields are read in order and the first refused one stops the
// reading: it and the ones after it keep their numbers, the rest is collected.
TEST(PanelFormTest, ARefusedNumberKeepsItsValueAndTheRestIsCollected) {
  struct Case {
    const char16_t* videoLength;
    const char16_t* interval;
    FormOutcome refusal;
    std::uint32_t storedVideoLength, storedInterval;
    const char16_t* shownVideoLength;
  };
  const FieldRefusal videoRefused{std::size_t(N::VideoLength), {"请输入一个正整数。", MessageOwner::Framework}};
  const FieldRefusal intervalRefused{std::size_t(N::Interval), {"请输入一个正整数。", MessageOwner::Framework}};
  const Case cases[] = {
      {u" 25 x", u"+7", std::nullopt, 25, 7, u"25"},
      {u"abc", u"7", videoRefused, 30, 10, u"30"},  // the interval is not read either
      {u"-5", u"7", videoRefused, 30, 10, u"30"},
      {u"4294967296", u"7", videoRefused, 30, 10, u"30"},
      {u"4294967295", u"", intervalRefused, 4294967295u, 10, u"4294967295"},
      {u"0", u"7 min", std::nullopt, 0, 7, u"0"},
  };
  for (const Case& c : cases) {
    Opened w;
    w.form.Choose(L::Language, 3);
    w.form.Type(N::VideoLength, c.videoLength);
    w.form.Type(N::Interval, c.interval);
    EXPECT_EQ(w.form.Collect(w.config), c.refusal);
    EXPECT_EQ(w.config.Get(field::VideoLength), c.storedVideoLength);
    EXPECT_EQ(w.config.Get(field::CaptureInterval), c.storedInterval);
    EXPECT_EQ(w.config.Get(field::Language), 3u);
    EXPECT_EQ(w.form.Text(N::VideoLength), c.shownVideoLength);
  }
}

// A record written elsewhere: values that are no index of their list show no
// selection and are stored as all bits set unless the user chooses; the shot
// number list shows ShotNumber2 and is stored into both copies; an Off flag of
// 2 shows Off and is stored as 1.
TEST(PanelFormTest, ARecordWrittenElsewhereIsShownAndStoredAsTheWindowDoes) {
  Opened w;
  w.config.Set(field::ImageSize, 7);
  w.config.Set(field::Language, 0xFFFFFFFFu);
  w.config.Set(field::ShotNumber, 2);
  w.config.Set(field::ShotNumber2, 0);
  w.config.Set(field::PasswordOff, 2);
  w.config.Set(field::SmsCtrlOff, 0);
  w.config.Set(field::OrgNameOff, 0);
  w.config.Set(field::CaptureInterval, 65);
  w.form.Load(w.config);
  EXPECT_EQ(w.form.Selection(L::ImageSize), -1);
  EXPECT_EQ(w.form.Selection(L::Language), -1);
  EXPECT_EQ(w.form.Selection(L::ShotNumber), 0);
  EXPECT_EQ(w.form.Text(N::Interval), u"5");
  EXPECT_EQ(w.form.Selection(L::IntervalUnit), 1);
  EXPECT_EQ(w.form.State().on, (std::array<bool, 5>{false, false, false, true, true}));
  // What the form tidies by itself is no edit.
  EXPECT_FALSE(w.form.HasUnsavedEdits(w.config));

  w.form.Choose(L::Language, 1);
  w.form.Choose(L::VideoSize, 3);  // no entry of the list: none selected
  EXPECT_EQ(w.form.Collect(w.config), std::nullopt);
  EXPECT_EQ(w.config.Get(field::ImageSize), 0xFFFFFFFFu);
  EXPECT_EQ(w.config.Get(field::Language), 1u);
  EXPECT_EQ(w.config.Get(field::VideoSize), 0xFFFFFFFFu);
  EXPECT_EQ(w.config.Get(field::ShotNumber), 0u);
  EXPECT_EQ(w.config.Get(field::ShotNumber2), 0u);
  EXPECT_EQ(w.config.Get(field::PasswordOff), 1u);
  EXPECT_EQ(w.config.Get(field::OrgNameOff), 0u);
  EXPECT_EQ(w.config.Get(field::SmsCtrlOff), 0u);
  EXPECT_EQ(w.config.Get(field::CaptureInterval), 65u);
}

// A pair collected as Off clears the password, the serial number and the
// time-lapse period, never the organization name or the SMS interval; On
// keeps them.
TEST(PanelFormTest, SwitchesReachTheRecordOnlyWhenCollected) {
  struct Case {
    PanelSwitch pair;
    bool on;
    U32Field off;
    std::uint32_t passwordByte, serialByte, timeLapse, smsInterval;
  };
  const Case cases[] = {
      {PanelSwitch::Password, true, field::PasswordOff, 4, 0, 0, 0x105},
      {PanelSwitch::SerialNo, true, field::SerialNoOff, 0, 8, 0, 0x105},
      {PanelSwitch::TimeLapse, true, field::TimeLapseOff, 0, 0, 0x10203, 0x105},
      {PanelSwitch::SmsCtrl, false, field::SmsCtrlOff, 0, 0, 0, 0x105},
      {PanelSwitch::OrgName, false, field::OrgNameOff, 0, 0, 0, 0x105},
  };
  for (const Case& c : cases) {
    Opened w;
    w.config.Set(field::CameraPassword, {1, 2, 3, 4});
    w.config.Set(field::SerialNumber, {5, 6, 7, 8});
    w.config.Set(field::TimeLapseTime, 0x10203);
    w.config.Set(field::SmsCtrlInterval, 0x105);
    w.config.SetText(field::OrgName, u"ACME");
    w.form.Switch(c.pair, c.on);
    EXPECT_EQ(w.config.Get(c.off), 1u) << "nothing is stored before Collect";
    EXPECT_EQ(w.form.Collect(w.config), std::nullopt);
    EXPECT_EQ(w.config.Get(c.off), c.on ? 0u : 1u);
    EXPECT_EQ(w.config.Get(field::CameraPassword)[3], c.passwordByte);
    EXPECT_EQ(w.config.Get(field::SerialNumber)[3], c.serialByte);
    EXPECT_EQ(w.config.Get(field::TimeLapseTime), c.timeLapse);
    EXPECT_EQ(w.config.Get(field::SmsCtrlInterval), c.smsInterval);
    EXPECT_EQ(w.config.Text(field::OrgName), u"ACME");
  }
}

// Unsaved edits are measured as a save would store the settings: a typed
// number counts once it has been read.
TEST(PanelFormTest, UnsavedEditsFollowWhatASaveWouldStore) {
  Opened w;
  w.form.Choose(L::PirSensitivity, 2);
  EXPECT_TRUE(w.form.HasUnsavedEdits(w.config));
  w.form.Choose(L::PirSensitivity, 1);
  EXPECT_FALSE(w.form.HasUnsavedEdits(w.config));
  w.form.Type(N::VideoLength, u"20");
  EXPECT_FALSE(w.form.HasUnsavedEdits(w.config));
  EXPECT_EQ(w.form.ReadNumbers(), std::nullopt);
  EXPECT_TRUE(w.form.HasUnsavedEdits(w.config));
  EXPECT_EQ(w.form.Collect(w.config), std::nullopt);
  w.form.TakeBaseline(w.config);  // saved
  EXPECT_FALSE(w.form.HasUnsavedEdits(w.config));
  w.form.Switch(PanelSwitch::SmsCtrl, true);
  EXPECT_TRUE(w.form.HasUnsavedEdits(w.config));
  w.form.RestoreDefaults(w.config);
  EXPECT_FALSE(w.form.HasUnsavedEdits(w.config));
  EXPECT_EQ(w.config.Get(field::VideoLength), 30u);
}

// Each label stands beside the list it names: a page or window that renders a
// list with its label shows the right entries under it.
TEST(PanelFormTest, EachLabelNamesTheListThatHoldsItsEntries) {
  const std::array<std::pair<std::string_view, std::string_view>, 10> labelled{{
      {"Mode", "Picture+Video"},
      {"Language", "Japenese"},
      {"Image Size", "12M 4032x3024"},
      {"Video Size", "FHD 1920x1080"},
      {"Shot Number", "3 Photos"},
      {"PIR Sensitivity", "Medium"},
      {"Date Stamp", "Date/Time"},
      {"Record Audio", "Off"},
      {"SD Cycle", "On"},
      {"GPS Switch", "On"},
  }};
  for (const auto& [label, entry] : labelled) {
    const auto at = std::find(kPanelListLabels.begin(), kPanelListLabels.end(), label);
    ASSERT_NE(at, kPanelListLabels.end()) << label;
    const OptionList options = kPanelLists[std::size_t(at - kPanelListLabels.begin())].options;
    EXPECT_NE(std::find(options.begin(), options.end(), entry), options.end()) << label << ": " << entry;
  }
  // The unit list sits beside the Interval field, without a label of its own.
  EXPECT_EQ(kPanelListLabels[std::size_t(L::IntervalUnit)], "");
  EXPECT_EQ(kPanelNumberLabels[std::size_t(N::Interval)], "Interval");
  EXPECT_EQ(kPanelSwitchLabels[std::size_t(PanelSwitch::SmsCtrl)], "SMS Ctrl");
  EXPECT_FALSE(kPanelSwitchShown[std::size_t(PanelSwitch::OrgName)]);
}

// What the window says about a file that does not load, and says nothing for one that does.
TEST(PanelFormTest, AFileThatDoesNotLoadIsNamedByItsCause) {
  const std::array<std::pair<LoadStatus, std::string_view>, 3> cases{{
      {LoadStatus::CannotOpen, "No Config File!"},
      {LoadStatus::TooShort, "File Size Error!"},
      {LoadStatus::Ok, ""},
  }};
  for (const auto& [status, text] : cases) EXPECT_EQ(LoadRefusalText(status), text) << int(status);
}

}  // namespace
}  // namespace camtune
