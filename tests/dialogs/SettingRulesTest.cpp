// The settings rules on their own: the byte field conversion, and the refusals
// that only a caller other than the dialogs (camtune-cli) can reach, because the
// dialogs' field limits stop such text first.
#include <gtest/gtest.h>

#include <optional>

#include "config/rules/ByteField.h"
#include "config/rules/CodeRules.h"

namespace camtune {
namespace {

TEST(ByteFieldRule, ReadsLeadingNumberAndRefusesOutsideByteRange) {
  const struct {
    std::u16string text;
    std::optional<int> value;
  } cases[] = {
      {u" 7", 7},   {u"7a", 7},           {u"+7", 7},           {u"", std::nullopt},
      {u"a7", std::nullopt}, {u"-1", std::nullopt}, {u"256", std::nullopt}, {u"255", 255},
      {u"-0", 0},   {u"\t 0042", 42},     {u"+", std::nullopt}, {u"99999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseByteField(c.text);
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    ASSERT_EQ(parsed.has_value(), c.value.has_value());
    if (c.value) {
      EXPECT_EQ(int(*parsed), *c.value);
    }
  }
}

TEST(ByteFieldRule, FormatsWithoutSignOrLeadingZeros) {
  EXPECT_EQ(FormatByteField(0), u"0");
  EXPECT_EQ(FormatByteField(7), u"7");
  EXPECT_EQ(FormatByteField(255), u"255");
}

TEST(DigitCodeRule, NumberWrapsAsSigned16Bit) {
  // 40 * 1000 = 40000 does not fit a signed 16-bit number: 40000 - 65536.
  EXPECT_EQ(FormatDigitCode({40, 0, 0, 0}), u"-25536");
}

TEST(DigitCodeRule, TextLongerThanFourIsRefusedForLength) {
  const auto parsed = ParseDigitCode(u"12345", DigitCodeKind::Password);
  ASSERT_FALSE(parsed.ok());
  EXPECT_EQ(parsed.message().text, "输入的字符请不要多于 4 个。");
  EXPECT_EQ(parsed.message().owner, MessageOwner::Framework);
}

TEST(OrgNameRule, MoreThanEightCharactersAfterTrimmingIsRefused) {
  const auto refused = CheckOrgName(u"ABCDEFGHI   ");
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.message().text, "Must be 8 characters!");
  EXPECT_EQ(*CheckOrgName(u"ABCDEFGH   "), u"ABCDEFGH");
}

}  // namespace
}  // namespace camtune
