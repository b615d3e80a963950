// How the forms read their fields' texts, as the windows' data exchange always
// has: field by field in a fixed order, stopping at the first text that cannot
// be read. The fields before it hold their new values, the ones after it keep
// the values they had.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "config/forms/FieldRefusal.h"

namespace camtune {

// Time fields (0..255, ParseByteField): `order` lists the indexes of `texts` and
// `values` in reading order. A refused text answers its index and the
// framework's range message.
FormOutcome ReadByteFields(std::span<const std::u16string> texts, std::span<const std::size_t> order,
                           std::span<std::uint8_t> values);

// A text field's input limit as the data exchange checks it on reading: a text
// longer than `limit` (one a damaged record put there; typing stops at the
// limit) is refused with the framework's over-length message.
FormOutcome CheckTextLimit(const std::u16string& text, std::size_t limit, std::size_t field);

// The decimal text of a number, as the windows write numbers into their fields.
std::u16string DecimalText(std::uint32_t value);

}  // namespace camtune
