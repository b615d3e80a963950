#include "cli/TextEncoding.h"

#include <cstdint>

namespace camtune::cli {

std::optional<std::u16string> DecodeUtf8(std::string_view text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = std::uint8_t(text[i]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    // Length 0 means a stray continuation byte or a lead of 0xF8 and above. The size test must
    // precede the loop below, which reads length - 1 further bytes.
    if (length == 0 || i + length > text.size()) return std::nullopt;
    // The mask keeps the lead's payload bits: for length 3, 0x7F >> 3 is 0x0F, so 0xE2 gives 2.
    std::uint32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto b = std::uint8_t(text[i + k]);
      if ((b & 0xC0) != 0x80) return std::nullopt;
      cp = cp << 6 | (b & 0x3F);
    }
    // Smallest code point per length; C0 80 decodes to 0, below 0x80, and is refused as overlong.
    constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    if (cp > 0xFFFF) {
      // U+1F600 leaves 0xF600, which splits into 0x3D and 0x200: D83D DE00.
      cp -= 0x10000;
      out.push_back(char16_t(0xD800 + (cp >> 10)));
      out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(char16_t(cp));
    }
    i += length;
  }
  return out;
}

std::size_t EncodeCodePoint(char32_t cp, char (&out)[4]) {
  const std::uint32_t u = cp;
  if (u < 0x80) {
    out[0] = char(u);
    return 1;
  }
  if (u < 0x800) {
    out[0] = char(0xC0 | u >> 6);
    out[1] = char(0x80 | (u & 0x3F));
    return 2;
  }
  if (u < 0x10000) {
    out[0] = char(0xE0 | u >> 12);
    out[1] = char(0x80 | (u >> 6 & 0x3F));
    out[2] = char(0x80 | (u & 0x3F));
    return 3;
  }
  out[0] = char(0xF0 | u >> 18);
  out[1] = char(0x80 | (u >> 12 & 0x3F));
  out[2] = char(0x80 | (u >> 6 & 0x3F));
  out[3] = char(0x80 | (u & 0x3F));
  return 4;
}

char32_t CodePointAt(std::u16string_view text, std::size_t& i) {
  const char32_t unit = text[i];
  const bool pairs =
      unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
  if (!pairs) return unit;
  ++i;
  return 0x10000 + ((unit - 0xD800) << 10) + (char32_t(text[i]) - 0xDC00);
}

std::optional<std::string> EncodeUtf8(std::u16string_view text, std::size_t* badUnit) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t at = i;
    const char32_t u = CodePointAt(text, i);
    if (u >= 0xD800 && u <= 0xDFFF) {
      if (badUnit != nullptr) *badUnit = at;
      return std::nullopt;
    }
    char bytes[4];
    out.append(bytes, EncodeCodePoint(u, bytes));
  }
  return out;
}

}  // namespace camtune::cli
