// UTF-16 to UTF-8 as camtune-cli converts Windows command lines and console
// input: surrogate pairs joined, a lone surrogate found and placed.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cli/TextEncoding.h"

namespace {

using camtune::cli::EncodeUtf8;

TEST(TextEncodingTest, Utf16BecomesUtf8AndALoneSurrogateIsFound) {
  const struct {
    const char* what;
    std::u16string text;
    std::optional<std::string> utf8;  // nullopt: refused at `bad`
    std::size_t bad = 0;
  } cases[] = {
      {"empty", u"", ""},
      {"the widths' edges", u"\u007F\u0080\u07FF\u0800\uFFFF", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
      {"Chinese", u"相机", "\xE7\x9B\xB8\xE6\x9C\xBA"},
      {"the first and last pair", u"\xD800\xDC00|\xDBFF\xDFFF", "\xF0\x90\x80\x80|\xF4\x8F\xBF\xBF"},
      {"a camera, U+1F4F7", u"\U0001F4F7.cfg", "\xF0\x9F\x93\xB7.cfg"},
      {"a high surrogate at the end", u"ab\xD83D", std::nullopt, 2},
      {"a high surrogate before a letter", u"\xD83Dx", std::nullopt, 0},
      {"a low surrogate first", u"a\xDC00\xD83D\xDCF7", std::nullopt, 1},
      {"two high surrogates", u"\xD83D\xD83D\xDCF7", std::nullopt, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::size_t bad = 99;
    EXPECT_EQ(EncodeUtf8(c.text, &bad), c.utf8);
    if (!c.utf8) {
      EXPECT_EQ(bad, c.bad);
    }
  }
}

}  // namespace
