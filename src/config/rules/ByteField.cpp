/*
 * Turns a byte into decimal UTF-16 text and back, leaving the scanning to ScanLeadingNumber and
 * adding the range checks.
 */
#include "config/rules/ByteField.h"

#include "config/rules/TextScan.h"

namespace camtune {

std::u16string FormatByteField(std::uint8_t value) {
  std::u16string text;
  for (const char c : std::to_string(value)) text.push_back(char16_t(c));
  return text;
}

std::optional<std::uint8_t> ParseByteField(std::u16string_view text) {
  const detail::LeadingNumber n = detail::ScanLeadingNumber(text, /*acceptMinus=*/true);
  if (n.digits == 0) return std::nullopt;
  if (n.negative && n.value != 0) return std::nullopt;
  // Must precede the narrowing cast, which would turn 256 into 0.
  if (n.value > 255) return std::nullopt;
  return std::uint8_t(n.value);
}

}  // namespace camtune
