// How the camera packs times, codes and the capture interval into its numbers.
#pragma once

#include <cstdint>

#include "config/CameraConfig.h"

namespace camtune {

struct HourMinute {
  std::uint8_t hours = 0;
  std::uint8_t minutes = 0;
  friend bool operator==(const HourMinute&, const HourMinute&) = default;
};
struct HourMinuteSecond {
  std::uint8_t hours = 0;
  std::uint8_t minutes = 0;
  std::uint8_t seconds = 0;
  friend bool operator==(const HourMinuteSecond&, const HourMinuteSecond&) = default;
};

// Hours in bits 8..15, minutes in bits 0..7; the upper 16 bits are ignored on
// reading and written as 0.
constexpr HourMinute UnpackHourMinute(std::uint32_t v) { return {std::uint8_t(v >> 8), std::uint8_t(v)}; }
constexpr std::uint32_t PackHourMinute(HourMinute t) { return std::uint32_t(t.hours) << 8 | t.minutes; }

// Hours in bits 16..23, minutes 8..15, seconds 0..7; the top byte is unused.
constexpr HourMinuteSecond UnpackHourMinuteSecond(std::uint32_t v) {
  return {std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
}
constexpr std::uint32_t PackHourMinuteSecond(HourMinuteSecond t) {
  return std::uint32_t(t.hours) << 16 | std::uint32_t(t.minutes) << 8 | t.seconds;
}

// A 4-digit code from its digit bytes, thousands first. Bytes above 9 (a damaged
// file) still give a number; it just has more than four digits.
constexpr std::uint32_t DigitCodeNumber(const DigitCode& d) {
  return ((std::uint32_t(d[0]) * 10 + d[1]) * 10 + d[2]) * 10 + d[3];
}
// n must be 0..9999.
constexpr DigitCode DigitCodeFromNumber(std::uint32_t n) {
  return {std::uint8_t(n / 1000), std::uint8_t(n % 1000 / 100), std::uint8_t(n % 100 / 10), std::uint8_t(n % 10)};
}

// The capture interval as the main window shows it: a number and a unit.
enum class IntervalUnit : int { Seconds = 0, Minutes = 1 };
struct IntervalDisplay {
  std::uint32_t number = 0;
  IntervalUnit unit = IntervalUnit::Seconds;
  friend bool operator==(const IntervalDisplay&, const IntervalDisplay&) = default;
};

// 0..60 is that many seconds; a value v above 60 is v - 60 minutes.
constexpr IntervalDisplay DecodeCaptureInterval(std::uint32_t v) {
  if (v > 60) return {v - 60, IntervalUnit::Minutes};
  return {v, IntervalUnit::Seconds};
}

// From what the user typed and the unit list's selection (-1 or any other value
// than 1 counts as seconds). Minutes are capped at 60; seconds of a minute or more
// become whole minutes, with no upper limit.
constexpr std::uint32_t EncodeCaptureInterval(std::uint32_t n, int unitSelection) {
  if (unitSelection == int(IntervalUnit::Minutes)) return (n > 60 ? 60 : n) + 60;
  if (n >= 60) return n / 60 + 60;
  return n;
}

}  // namespace camtune
