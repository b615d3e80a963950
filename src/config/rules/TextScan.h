// Reading a number from the start of a field's text the way the camera's
// settings have always been read: blanks first, then a sign, then digits up to
// the first non-digit; whatever follows is ignored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace camtune::detail {

inline bool IsBlank(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
inline bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// One more than the largest 32-bit value: a run of digits never wraps, it
// stops growing here, so every caller can tell "too large" from any real value.
inline constexpr std::uint64_t kSaturated = std::uint64_t{1} << 32;

struct LeadingNumber {
  bool negative = false;
  std::size_t digits = 0;   // how many digits were read
  std::uint64_t value = 0;  // saturates at kSaturated
};

// acceptMinus: whether '-' counts as a sign; when it does not, it is just a
// non-digit and the number ends before it (no digits).
inline LeadingNumber ScanLeadingNumber(std::u16string_view text, bool acceptMinus) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  LeadingNumber n;
  if (i < text.size() && (text[i] == u'+' || (acceptMinus && text[i] == u'-'))) {
    n.negative = text[i] == u'-';
    ++i;
  }
  for (; i < text.size() && IsDigit(text[i]); ++i, ++n.digits) {
    n.value = n.value * 10 + std::uint64_t(text[i] - u'0');
    if (n.value > kSaturated) n.value = kSaturated;
  }
  return n;
}

}  // namespace camtune::detail
