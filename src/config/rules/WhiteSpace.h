// White space as the platform's wide-character test knows it, and trimming by it.
#pragma once

#include <string>
#include <string_view>

namespace camtune {

// Tab, line feed, vertical tab, form feed, carriage return, space, the next-line
// and no-break spaces, and the Unicode space and line separators.
constexpr bool IsWhiteSpace(char16_t c) {
  return (c >= u'\t' && c <= u'\r') || c == u' ' || c == u'\u0085' || c == u'\u00A0' || c == u'\u1680' ||
         (c >= u'\u2000' && c <= u'\u200A') || c == u'\u2028' || c == u'\u2029' || c == u'\u202F' || c == u'\u205F' ||
         c == u'\u3000';
}

// The text without white space at either end; inner white space stays.
std::u16string TrimWhiteSpace(std::u16string_view text);

}  // namespace camtune
