#include <gtest/gtest.h>

#include <vector>

#include "config/CameraConfig.h"

namespace camtune {
namespace {

struct ReadCase {
  std::vector<std::uint8_t> bytes;
  std::u16string expected;
};

TEST(TextField, ReadSkipsZerosWidensSignedAndDropsTrailingSpaces) {
  const ReadCase cases[] = {
      {{0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20}, u""},      // defaults: spaces only
      {{0, 0, 0, 0, 0, 0, 0, 0}, u""},                              // zero fill
      {{0x41, 0x00, 0x42, 0x20, 0x20, 0x00, 0x00, 0x00}, u"AB"},    // a zero is not a terminator
      {{0x20, 0x41, 0x20, 0x42, 0x20, 0x20, 0x00, 0x00}, u" A B"},  // leading and inner spaces stay
      {{0x41, 0x09, 0x20}, u"A\t"},                                 // only the space is trimmed
      {{0xE9}, u"\xFFE9"},                                          // signed widening
      {{0x80, 0xFF, 0x7F, 0x01}, u"\xFF80\xFFFF\x7F\x01"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadTextField(c.bytes), c.expected) << c.bytes.size();
}

struct WriteCase {
  std::u16string text;
  std::vector<std::uint8_t> expected;  // the whole field
};

TEST(TextField, WriteZeroFillsStoresLowBytesAndCutsToWidth) {
  const WriteCase cases[] = {
      {u"", {0, 0, 0, 0}},
      {u"ab", {0x61, 0x62, 0, 0}},
      {u"abcd", {0x61, 0x62, 0x63, 0x64}},    // exactly the width: no terminator
      {u"abcdef", {0x61, 0x62, 0x63, 0x64}},  // cut to the width
      {u"\xFFE9\x00E9\x4E2D", {0xE9, 0xE9, 0x2D, 0}},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> field(4, 0x55);
    WriteTextField(c.text, field);
    EXPECT_EQ(field, c.expected);
  }
}

TEST(TextField, FortyCharactersIntoAThirtyTwoByteFieldLeaveTheNextFieldAlone) {
  CameraConfig config;
  config.Image().fill(0x77);
  config.SetText(field::MmsApn, std::u16string(40, u'x'));
  for (std::size_t i = 0; i < 32; ++i) EXPECT_EQ(config.Image()[0x47C + i], 'x');
  EXPECT_EQ(config.Image()[0x47C + 32], 0x77);  // first byte of MmsAccount
  EXPECT_EQ(config.Image()[0x47C - 1], 0x77);   // last byte of OrgName
}

TEST(TextField, EveryByteSurvivesAReadAndAWrite) {
  std::vector<std::uint8_t> bytes(255);
  for (int i = 0; i < 255; ++i) bytes[i] = std::uint8_t(i + 1);  // 0x01..0xFF, no space at the end
  bytes[254] = 0xFF;
  std::vector<std::uint8_t> back(255);
  WriteTextField(ReadTextField(bytes), back);
  EXPECT_EQ(back, bytes);
}

}  // namespace
}  // namespace camtune
