// The camera password and serial number (four digit bytes) and the
// organization name (8-character text field): their text and their checks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "config/CameraConfig.h"
#include "config/rules/RuleResult.h"

namespace camtune {

inline constexpr std::size_t kDigitCodeLength = 4;
inline constexpr std::size_t kOrgNameLength = field::OrgName.width;

enum class DigitCodeKind { Password, SerialNumber };

// The digits as one number, computed in signed 16-bit arithmetic, then "%04d".
// Digit bytes give "0000".."9999"; a damaged code such as 9, 9, 9, 255 shows
// more digits ("10245") so that the user sees it and must retype it.
std::u16string FormatDigitCode(const DigitCode& code);

// Refused with the framework's over-length text when longer than 4 characters.
// Otherwise blanks are skipped, an optional '+' is read, then digits up to the
// first non-digit; anything else (a minus sign included) reads as 0, which is
// refused with "Null password!" / "Null serial number!". At most four digits
// can be read, so every stored byte is 0..9.
RuleResult<DigitCode> ParseDigitCode(std::u16string_view text, DigitCodeKind kind);

// Trailing spaces are dropped (leading ones stay); "Empty name!" when nothing
// is left, "Must be 8 characters!" when more than 8 are. The value is the text
// to store with WriteTextField into OrgName.
RuleResult<std::u16string> CheckOrgName(std::u16string_view text);

}  // namespace camtune
