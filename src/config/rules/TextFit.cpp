/*
 * Scans the bytes in order and stops at the first one outside 0x20 to 0x7E, so a wrong character
 * is reported before a wrong length.
 */
#include "config/rules/TextFit.h"

namespace camtune {

std::optional<std::string> WhyTextDoesNotFit(std::string_view utf8, std::size_t width) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte >= 0x20 && byte <= 0x7E) continue;
    if (byte < 0x80) return "holds a control character, outside printable ASCII";
    // The whole UTF-8 sequence of the character, to name it.
    std::size_t end = i + 1;
    while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
    return "holds \"" + std::string(utf8.substr(i, end - i)) + "\", outside printable ASCII";
  }
  // Only ASCII gets this far, so the byte count is also the character count.
  if (utf8.size() > width)
    return "is " + std::to_string(utf8.size()) + " characters long; the field holds " + std::to_string(width);
  return std::nullopt;
}

}  // namespace camtune
