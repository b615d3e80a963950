/*
 * Widens catalogue texts byte by byte, with no decoding.
 */
#include "catalogue/AsciiText.h"

namespace camtune {

std::u16string WidenAscii(std::string_view text) {
  std::u16string wide;
  wide.reserve(text.size());
  for (const char c : text) {
    // Through unsigned char first: a signed char holding 0xE9 would otherwise become 0xFFE9.
    wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
  }
  return wide;
}

}  // namespace camtune
