/*
 * Reads the number at the start of a text digit by digit, wrapping on overflow; only a missing
 * digit gives no value.
 */
#include "platform/ScanfNumber.h"

namespace camtune {
namespace {
bool IsCSpace(QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
}  // namespace

std::optional<std::uint32_t> ScanUnsigned(QStringView text) {
  qsizetype i = 0;
  while (i < text.size() && IsCSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  if (i >= text.size() || !IsDigit(text[i])) return std::nullopt;
  std::uint32_t value = 0;  // unsigned arithmetic wraps modulo 2^32
  for (; i < text.size() && IsDigit(text[i]); ++i) value = value * 10u + std::uint32_t(text[i].unicode() - u'0');
  // Subtracting from zero wraps too: "-1" gives 4294967295 and "-0" gives 0.
  return negative ? std::uint32_t(0u - value) : value;
}

}  // namespace camtune
