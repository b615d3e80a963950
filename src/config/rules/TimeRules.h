// Checks of the camera's timers, time-lapse period and SMS control interval.
// Each answers the packed value to store, or the message that refuses it.
#pragma once

#include <cstdint>

#include "config/ValueEncodings.h"
#include "config/rules/RuleResult.h"

namespace camtune {

struct TimerTimes {
  std::uint32_t start = 0;  // hours << 8 | minutes, upper bits 0
  std::uint32_t stop = 0;
  friend bool operator==(const TimerTimes&, const TimerTimes&) = default;
};

// One switched-on timer: "Illegal time!" for an hour above 23 or a minute above
// 59, "Invalid timer!" when it would start and stop at the same moment.
RuleResult<TimerTimes> CheckTimer(HourMinute start, HourMinute stop);

// "Illegal time!" for hours above 23 or minutes / seconds above 59, then
// "Invalid time-lapse!" for 0:0:0. The value is hours << 16 | minutes << 8 | seconds.
RuleResult<std::uint32_t> CheckTimeLapse(HourMinuteSecond period);

// "Illegal time!", then "Invalid interval!" for 0:0, then "Interval must be 10
// mins at least!" below ten minutes. The value is hours << 8 | minutes.
RuleResult<std::uint32_t> CheckSmsInterval(HourMinute interval);

// The camera never texts more often than every 10 minutes, so a stored interval
// shorter than that (hours 0, minutes below 10) is shown as 0:10. The record
// itself is left as it is.
HourMinute SmsIntervalShown(std::uint32_t stored);

}  // namespace camtune
