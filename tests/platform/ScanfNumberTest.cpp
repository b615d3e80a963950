#include <QString>
#include <gtest/gtest.h>

#include "platform/ScanfNumber.h"

namespace camtune {
namespace {

struct ScanCase {
  const char16_t* text;
  std::optional<std::uint32_t> value;
};

TEST(ScanUnsigned, ReadsLikeScanfPercentU) {
  const ScanCase cases[] = {
      {u"25", 25u},
      {u" 25 x", 25u},           // white space before, anything after the digits
      {u"\t\n 3", 3u},
      {u"2 5", 2u},              // stops at the first non-digit
      {u"+7", 7u},
      {u"007", 7u},
      {u"-1", 4294967295u},      // a minus sign negates modulo 2^32
      {u"4294967295", 4294967295u},
      {u"4294967296", 0u},       // too large: keeps the low 32 bits
      {u"", std::nullopt},
      {u"   ", std::nullopt},
      {u"abc", std::nullopt},
      {u"a7", std::nullopt},
      {u"+", std::nullopt},
      {u"- 5", std::nullopt},    // the digit must follow the sign at once
      {u"\u00A07", std::nullopt},  // only C white space is skipped
  };
  for (const ScanCase& c : cases) {
    EXPECT_EQ(ScanUnsigned(QStringView(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();
  }
}

}  // namespace
}  // namespace camtune
