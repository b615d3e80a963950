/*
 * Builds the over-length message by putting the limit in place of the template's first "%1".
 */
#include "config/rules/RuleMessages.h"

namespace camtune::msg {

std::string OverLength(std::size_t limit) {
  std::string text(kOverLengthTemplate);
  const auto at = text.find("%1");
  if (at != std::string::npos) text.replace(at, 2, std::to_string(limit));
  return text;
}

}  // namespace camtune::msg
