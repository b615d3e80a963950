// The texts the feature settings show when a value is refused.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace camtune::msg {

inline constexpr std::string_view kIllegalTime = "Illegal time!";
inline constexpr std::string_view kInvalidTimer = "Invalid timer!";
inline constexpr std::string_view kInvalidTimeLapse = "Invalid time-lapse!";
inline constexpr std::string_view kInvalidInterval = "Invalid interval!";
inline constexpr std::string_view kIntervalTooShort = "Interval must be 10 mins at least!";
inline constexpr std::string_view kNullPassword = "Null password!";
inline constexpr std::string_view kNullSerialNumber = "Null serial number!";
inline constexpr std::string_view kEmptyName = "Empty name!";
inline constexpr std::string_view kMustBe8Characters = "Must be 8 characters!";

// Framework text (this program's framework strings are Simplified Chinese).
inline constexpr std::string_view kOverLengthTemplate = "输入的字符请不要多于 %1 个。";
// A number field that does not hold an unsigned decimal number (ParseNumberField).
inline constexpr std::string_view kNeedUnsignedNumber = "请输入一个正整数。";
// A byte field, such as an hour or a minute, that does not hold 0..255 (ParseByteField).
inline constexpr std::string_view kNeedByte = "请输入一个 0 至 255 之间的整数。";

// The over-length text with %1 replaced by the field's limit.
std::string OverLength(std::size_t limit);

}  // namespace camtune::msg
