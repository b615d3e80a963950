#include "config/rules/RuleMessages.h"

namespace camtune::msg {

std::string OverLength(std::size_t limit) {
  std::string text(kOverLengthTemplate);
  const auto at = text.find("%1");
  if (at != std::string::npos) text.replace(at, 2, std::to_string(limit));
  return text;
}

MessageSource SourceOf(std::string_view text) {
  const std::string_view tmpl = kOverLengthTemplate;
  const std::size_t at = tmpl.find("%1");
  const std::string_view before = tmpl.substr(0, at), after = tmpl.substr(at + 2);
  if (text.size() > before.size() + after.size() && text.starts_with(before) && text.ends_with(after))
    return {std::string(tmpl), std::string(text.substr(before.size(), text.size() - before.size() - after.size()))};
  return {std::string(text), std::nullopt};
}

}  // namespace camtune::msg
