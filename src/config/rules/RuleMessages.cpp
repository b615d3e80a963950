#include "config/rules/RuleMessages.h"

namespace camtune::msg {

std::string FillTemplate(std::string_view text, std::string_view value) {
  std::string out(text);
  const auto at = out.find("%1");
  if (at != std::string::npos) out.replace(at, 2, value);
  return out;
}

std::string OverLength(std::size_t limit) { return FillTemplate(kOverLengthTemplate, std::to_string(limit)); }

std::optional<TemplatedMessage> TemplateOf(std::string_view text) {
  const std::string_view tmpl = kOverLengthTemplate;
  const std::size_t at = tmpl.find("%1");
  const std::string_view before = tmpl.substr(0, at), after = tmpl.substr(at + 2);
  if (text.size() <= before.size() + after.size() || !text.starts_with(before) || !text.ends_with(after))
    return std::nullopt;
  return TemplatedMessage{tmpl, std::string(text.substr(before.size(), text.size() - before.size() - after.size()))};
}

}  // namespace camtune::msg
