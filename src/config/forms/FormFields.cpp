#include "config/forms/FormFields.h"

#include "config/rules/ByteField.h"
#include "config/rules/RuleMessages.h"

namespace camtune {

FormOutcome ReadByteFields(std::span<const std::u16string> texts, std::span<const std::size_t> order,
                           std::span<std::uint8_t> values) {
  for (const std::size_t field : order) {
    const std::optional<std::uint8_t> value = ParseByteField(texts[field]);
    if (!value) return FieldRefusal{field, {std::string(msg::kNeedByte), MessageOwner::Framework}};
    values[field] = *value;
  }
  return std::nullopt;
}

FormOutcome CheckTextLimit(const std::u16string& text, std::size_t limit, std::size_t field) {
  if (text.size() <= limit) return std::nullopt;
  return FieldRefusal{field, {msg::OverLength(limit), MessageOwner::Framework}};
}

std::u16string DecimalText(std::uint32_t value) {
  std::u16string text;
  for (const char c : std::to_string(value)) text.push_back(char16_t(c));
  return text;
}

}  // namespace camtune
