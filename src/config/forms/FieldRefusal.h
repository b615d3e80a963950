// What a form answers when the user's confirmation is refused: the message to
// show and, when a field's text could not be read at all, which field (the
// window gives it the focus with its text selected, as the data exchange does).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "config/rules/RuleMessages.h"
#include "config/rules/RuleResult.h"

namespace camtune {

struct FieldRefusal {
  std::optional<std::size_t> field;  // the form's own numbering of its fields; none: a rule refused the values
  RuleMessage message;
  friend bool operator==(const FieldRefusal&, const FieldRefusal&) = default;
};

// Nothing refused: the values were taken.
using FormOutcome = std::optional<FieldRefusal>;

// The caption of the box that shows a message: the framework's carry the
// application's name, the program's own one space.
constexpr std::string_view CaptionOf(const RuleMessage& message) {
  return message.owner == MessageOwner::Framework ? msg::kApplicationName : msg::kPlainCaption;
}

}  // namespace camtune
