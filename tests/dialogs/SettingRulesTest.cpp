// The settings rules on their own: the number and byte field conversions, and
// the refusals that only a caller other than the dialogs (camtune-cli) can reach,
// because the dialogs' field limits stop such text first.
#include <gtest/gtest.h>

#include <optional>

#include "config/rules/ByteField.h"
#include "config/rules/CodeRules.h"
#include "config/rules/NumberField.h"
#include "config/rules/RuleMessages.h"

namespace camtune {
namespace {

TEST(NumberFieldRule, ReadsAPlainUnsigned32BitNumberFromTheFirst63Characters) {
  const std::u16string blanks62(62, u' ');
  const struct {
    std::u16string text;
    std::optional<std::uint32_t> value;
  } cases[] = {
      {u"25", 25u},
      {u" 25 x", 25u},  // blanks before, anything after the digits
      {u"\t\n 3", 3u},
      {u"2 5", 2u},  // stops at the first non-digit
      {u"+7", 7u},
      {u"007", 7u},
      {u"4294967295", 4294967295u},                      // 2^32 - 1
      {u"000000000000000000004294967295", 4294967295u},  // leading zeros do not count
      {u"-5", std::nullopt},                             // no sign but '+': -5 would be stored as 4294967291
      {u"-0", std::nullopt},
      {u"4294967296", std::nullopt},            // 2^32
      {u"18446744073709551616", std::nullopt},  // 2^64
      {u"18446744073709551621", std::nullopt},  // 2^64 + 5 must not wrap to 5
      {u"99999999999999999999", std::nullopt},
      {blanks62 + u"12", 1u},            // the 64th character is not read
      {blanks62 + u" 5", std::nullopt},  // the digit is the 64th character
      {u"", std::nullopt},
      {u"   ", std::nullopt},
      {u"abc", std::nullopt},
      {u"a7", std::nullopt},
      {u"+", std::nullopt},
      {u"+ 5", std::nullopt},      // the digit must follow the sign at once
      {u"\u00A07", std::nullopt},  // only C white space is skipped
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    EXPECT_EQ(ParseNumberField(c.text), c.value);
  }
}

TEST(ByteFieldRule, ReadsLeadingNumberAndRefusesOutsideByteRange) {
  const struct {
    std::u16string text;
    std::optional<int> value;
  } cases[] = {
      {u" 7", 7},
      {u"7a", 7},
      {u"+7", 7},
      {u"", std::nullopt},
      {u"a7", std::nullopt},
      {u"-1", std::nullopt},
      {u"256", std::nullopt},
      {u"255", 255},
      {u"-0", 0},
      {u"\t 0042", 42},
      {u"+", std::nullopt},
      {u"99999999999999999999", std::nullopt},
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
  EXPECT_EQ(parsed.error().text, "输入的字符请不要多于 4 个。");
  EXPECT_EQ(parsed.error().owner, MessageOwner::Framework);
}

TEST(OrgNameRule, MoreThanEightCharactersAfterTrimmingIsRefused) {
  const auto refused = CheckOrgName(u"ABCDEFGHI   ");
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().text, "Must be 8 characters!");
  EXPECT_EQ(*CheckOrgName(u"ABCDEFGH   "), u"ABCDEFGH");
}

// A message is translated by the template it was made from, the value put back
// after; a message of its own has no template, even one that looks like a part of it.
TEST(RuleMessageTemplate, GivesTheTemplateAndValueAMessageWasMadeFrom) {
  const std::string before(msg::kOverLengthTemplate.substr(0, msg::kOverLengthTemplate.find("%1")));
  const struct {
    std::string text;
    std::optional<std::string> value;
  } cases[] = {
      {msg::OverLength(8), "8"},
      {msg::OverLength(63), "63"},
      {std::string(msg::kNeedUnsignedNumber), std::nullopt},
      {msg::FillTemplate(msg::kOverLengthTemplate, ""), std::nullopt},  // no value in it
      {before, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto made = msg::TemplateOf(c.text);
    ASSERT_EQ(made.has_value(), c.value.has_value()) << c.text;
    if (!made) continue;
    EXPECT_EQ(made->source, msg::kOverLengthTemplate);
    EXPECT_EQ(made->value, *c.value);
    EXPECT_EQ(msg::FillTemplate(made->source, made->value), c.text);
  }
  EXPECT_EQ(msg::FillTemplate("Access point %1", "2"), "Access point 2");
}

}  // namespace
}  // namespace camtune
