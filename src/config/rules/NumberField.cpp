#include "config/rules/NumberField.h"

#include <limits>

#include "config/rules/TextScan.h"

namespace camtune {

std::optional<std::uint32_t> ParseNumberField(std::u16string_view text) {
  // A '-' is not taken as a sign, so "-5" has no digit where the number starts.
  const detail::LeadingNumber n = detail::ScanLeadingNumber(text.substr(0, kNumberFieldReadLimit), false);
  if (n.digits == 0 || n.value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return std::uint32_t(n.value);
}

}  // namespace camtune
