#include "config/rules/CodeRules.h"

#include <cstdint>
#include <cstdio>

#include "config/ValueEncodings.h"
#include "config/rules/RuleMessages.h"
#include "config/rules/TextScan.h"

namespace camtune {

std::u16string FormatDigitCode(const DigitCode& code) {
  // Wrapping at the end is the same as wrapping after every step.
  const auto n = static_cast<std::int16_t>(static_cast<std::uint16_t>(DigitCodeNumber(code) & 0xFFFFu));
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d", int(n));
  std::u16string text;
  for (const char* c = buffer; *c; ++c) text.push_back(char16_t(*c));
  return text;
}

RuleResult<DigitCode> ParseDigitCode(std::u16string_view text, DigitCodeKind kind) {
  if (text.size() > kDigitCodeLength) return RuleMessage{msg::OverLength(kDigitCodeLength), MessageOwner::Framework};
  // A minus sign is not a sign here: a code has no negative value, and reading
  // one would put bytes outside 0..9 into the record.
  const detail::LeadingNumber n = detail::ScanLeadingNumber(text, /*acceptMinus=*/false);
  if (n.value == 0) {
    const std::string_view refusal = kind == DigitCodeKind::Password ? msg::kNullPassword : msg::kNullSerialNumber;
    return RuleMessage{std::string(refusal), MessageOwner::Dialog};
  }
  // Four characters hold at most four digits, so n.value <= 9999.
  return DigitCodeFromNumber(std::uint32_t(n.value));
}

RuleResult<std::u16string> CheckOrgName(std::u16string_view text) {
  const auto last = text.find_last_not_of(u' ');
  const std::u16string_view kept = last == std::u16string_view::npos ? std::u16string_view{} : text.substr(0, last + 1);
  if (kept.empty()) return RuleMessage{std::string(msg::kEmptyName), MessageOwner::Dialog};
  if (kept.size() > kOrgNameLength) return RuleMessage{std::string(msg::kMustBe8Characters), MessageOwner::Dialog};
  return std::u16string(kept);
}

}  // namespace camtune
