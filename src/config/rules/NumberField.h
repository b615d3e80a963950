// The main window's number fields (Video Length, Interval): a 32-bit unsigned
// number and its decimal text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace camtune {

// Only this many characters of a number field are read; the field has always
// been read through a 64-character buffer, so a 64th character never counts.
inline constexpr std::size_t kNumberFieldReadLimit = 63;

// Reads the first 63 characters: blanks are skipped, an optional '+' is read,
// then one or more digits up to the first non-digit (the rest is ignored). No
// digit there, a minus sign, or a number above 4294967295 is refused (nullopt):
// such a value would reach the camera as a wrapped, unrelated number.
std::optional<std::uint32_t> ParseNumberField(std::u16string_view text);

}  // namespace camtune
