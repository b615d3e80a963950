/*
 * Pins down which bytes of a camera record ApplyDefaults writes, and how numbers, digit codes and
 * capture intervals are stored. The defaults tests fill a record with a sentinel, apply the
 * defaults and look for changes: one compares against a table of raw offsets, the other walks
 * kLayout for the fields marked NotTouched. The remaining tests compare typed access with raw
 * bytes, and typed intervals with their stored and shown forms. Each test builds its own values,
 * so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "config/CameraConfig.h"
#include "config/ValueEncodings.h"

namespace camtune {
namespace {

// No factory default contains this value, so a byte that still holds it was not written.
constexpr std::uint8_t kSentinel = 0xAB;

struct Span {
  std::size_t offset;
  std::vector<std::uint8_t> bytes;
};

// The parentheses select the constructor taking a count and a value; braces would ask for a list
// of two elements.
std::vector<std::uint8_t> Repeat(std::uint8_t b, std::size_t n) { return std::vector<std::uint8_t>(n, b); }

// Every byte the factory defaults write, by offset; everything else must keep
// what it held before.
std::vector<Span> ExpectedDefaults() {
  // Numbers are spelled out as four bytes, lowest first, so the table does not depend on the code
  // that stores them.
  const std::vector<std::uint8_t> u32_0{0, 0, 0, 0}, u32_1{1, 0, 0, 0}, u32_2{2, 0, 0, 0};
  // One row per span, grouped as the record lays them out.
  // clang-format off
  return {
      {0x004, u32_2},               // ImageSize
      {0x044, u32_2},               // DateStamp
      {0x05C, u32_0},               // ShotNumber
      {0x064, u32_0},               // VideoSize
      {0x08C, u32_1},               // RecordAudio
      {0x0C0, {3, 0, 0, 0}},        // Fixed0C0
      {0x0CC, u32_0},               // Language
      {0x108, u32_0},               // CaptureMode
      {0x10C, u32_1},               // PirSensitivity
      {0x110, u32_1}, {0x114, u32_1}, {0x118, u32_1},                             // timer Off flags
      {0x11C, u32_1}, {0x120, u32_1}, {0x124, u32_1}, {0x128, u32_1}, {0x12C, u32_1},  // feature Off flags
      {0x130, u32_1},               // SdCycle
      {0x134, u32_0},               // Fixed134
      {0x138, u32_2},               // MmsOption
      {0x13C, u32_0},               // Fixed13C
      {0x140, u32_2},               // DataOption
      {0x1FC, u32_0},               // ShotNumber2
      {0x348, u32_1},               // GpsSwitch
      {0x34C, u32_0},               // Fixed34C
      {0x420, Repeat(0x00, 32)},    // FtpDirectory: zeros, not spaces
      {0x444, {30, 0, 0, 0}},       // VideoLength
      {0x448, {10, 0, 0, 0}},       // CaptureInterval
      {0x44C, u32_0},               // TimeLapseTime
      {0x454, Repeat(0, 24)},       // six timer start/stop times
      {0x46C, Repeat(0, 8)},        // CameraPassword, SerialNumber
      {0x474, Repeat(0x20, 8)},     // OrgName
      {0x47C, Repeat(0x20, 32 * 3 + 50 + 15 + 5)},  // MmsApn .. MmsPort
      {0x522, {0, 0}},              // SmtpType, SmtpEncrypt
      {0x524, Repeat(0x20, 32 + 5 + 32 + 32 + 16 * 3 + 32 * 3)},  // SmtpServer .. Mailbox3
      {0x67C, {0}},                 // Fixed67C
      {0x688, Repeat(0x20, 32 + 32 + 50 + 5)},  // FtpAccount .. FtpPort
  };
  // clang-format on
}

TEST(ApplyDefaults, WritesExactlyTheFactoryBytesAndNothingElse) {
  CameraConfig config;
  config.Image().fill(kSentinel);
  ApplyDefaults(config);

  std::vector<bool> written(kConfigSize, false);
  for (const Span& s : ExpectedDefaults()) {
    for (std::size_t i = 0; i < s.bytes.size(); ++i) {
      EXPECT_EQ(config.Image()[s.offset + i], s.bytes[i]) << "offset 0x" << std::hex << s.offset + i;
      // Marked even if the comparison failed, so a wrong value is reported once and not again as a
      // stray write.
      written[s.offset + i] = true;
    }
  }
  // Catches writes outside the table, for example to 0x450 to 0x453, the gap between TimeLapseTime
  // and the timer times.
  for (std::size_t i = 0; i < kConfigSize; ++i)
    if (!written[i]) {
      EXPECT_EQ(config.Image()[i], kSentinel) << "touched offset 0x" << std::hex << i;
    }
}

TEST(ApplyDefaults, LeavesLoadedNetworkSettingsAndReservedSpansAlone) {
  CameraConfig config;
  config.Image().fill(kSentinel);
  // These values differ from the sentinel, so the checks below show that settings already in the
  // record survive, not just filler.
  config.Set(field::SmsCtrlInterval, 0x0105);
  config.SetText(field::DataApn, u"internet");
  config.Set(field::ApnMode, 1);
  config.Set(field::CountryIndex, 36);
  config.Set(field::CarrierIndex, 7);
  // Copied after the settings are made and before the defaults, so the byte comparison at the end
  // covers both the settings and the sentinel.
  const CameraConfig before = config;
  ApplyDefaults(config);

  EXPECT_EQ(config.Get(field::SmsCtrlInterval), 0x0105u);
  EXPECT_EQ(config.Text(field::DataApn), u"internet");
  EXPECT_EQ(config.Get(field::ApnMode), 1);
  EXPECT_EQ(config.Get(field::CountryIndex), 36);
  EXPECT_EQ(config.Get(field::CarrierIndex), 7);
  // Takes the fields from the layout itself, so one newly marked NotTouched is checked without a
  // change here.
  for (const FieldInfo& f : kLayout) {
    if (f.rule != DefaultRule::NotTouched) continue;
    for (std::size_t i = 0; i < f.width; ++i)
      EXPECT_EQ(config.Image()[f.offset + i], before.Image()[f.offset + i]) << f.name;
  }
}

TEST(RecordAccess, NumbersAreLittleEndianAndDigitsAreValues) {
  CameraConfig config;
  // Four different bytes make any wrong order visible: 0x04 lands first, at 0x444, and 0x01 last,
  // at 0x447.
  config.Set(field::VideoLength, 0x01020304u);
  EXPECT_EQ(config.Image()[0x444], 0x04);
  EXPECT_EQ(config.Image()[0x447], 0x01);
  config.Image()[0x470] = 1;
  config.Image()[0x471] = 2;
  config.Image()[0x472] = 3;
  config.Image()[0x473] = 4;
  EXPECT_EQ(DigitCodeNumber(config.Get(field::SerialNumber)), 1234u);
  // Small numbers are padded with leading zeros to four digits, so 7 becomes 0, 0, 0, 7.
  EXPECT_EQ(DigitCodeFromNumber(7), (DigitCode{0, 0, 0, 7}));
}

struct IntervalCase {
  std::uint32_t typed;
  int unit;
  std::uint32_t stored;
  IntervalDisplay shown;
};

// Stored values up to 60 are seconds, and larger ones are 60 plus the minutes. Typing 90 seconds
// gives 60 + 90 / 60 = 61, shown as 1 minute, with the odd 30 seconds dropped. Entries in minutes
// stop at 60, so 61 minutes is stored as 120, while 7200 seconds still gives 180, or 120 minutes.
TEST(CaptureInterval, EncodesAndShowsAsTheMainWindowDoes) {
  using enum IntervalUnit;
  // Unit 0 is seconds and 1 is minutes; the last row shows that -1 counts as seconds. Zero minutes
  // is stored as 60 and so reads back as 60 seconds.
  const IntervalCase cases[] = {
      {0, 0, 0, {0, Seconds}},        {3, 0, 3, {3, Seconds}},     {59, 0, 59, {59, Seconds}},
      {60, 0, 61, {1, Minutes}},      {90, 0, 61, {1, Minutes}},   {3600, 0, 120, {60, Minutes}},
      {7200, 0, 180, {120, Minutes}}, {0, 1, 60, {60, Seconds}},   {1, 1, 61, {1, Minutes}},
      {60, 1, 120, {60, Minutes}},    {61, 1, 120, {60, Minutes}}, {5, -1, 5, {5, Seconds}},
  };
  for (const auto& c : cases) {
    const std::uint32_t stored = EncodeCaptureInterval(c.typed, c.unit);
    EXPECT_EQ(stored, c.stored) << c.typed << " unit " << c.unit;
    EXPECT_EQ(DecodeCaptureInterval(stored), c.shown) << c.typed << " unit " << c.unit;
  }
}

}  // namespace
}  // namespace camtune
