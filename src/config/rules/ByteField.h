// The small time fields of the feature dialogs: an 8-bit value and its decimal text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace camtune {

// Decimal, no sign, no leading zeros: "0" to "255".
std::u16string FormatByteField(std::uint8_t value);

// Leading blanks are skipped, an optional '+' or '-' is read, then one or more
// digits up to the first non-digit (the rest is ignored). No digit, or a number
// outside 0..255 (so "-1", but not "-0"), is refused: the dialog layer's byte
// transfer then shows the framework's range message.
std::optional<std::uint8_t> ParseByteField(std::u16string_view text);

}  // namespace camtune
