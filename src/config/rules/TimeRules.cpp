/*
 * Checks ranges first, then the values that are in range but unusable, and packs a time only once
 * every check has passed.
 */
#include "config/rules/TimeRules.h"

#include <string>

#include "config/rules/RuleMessages.h"

namespace camtune {
namespace {

constexpr std::uint8_t kMaxHour = 23;
constexpr std::uint8_t kMaxMinute = 59;
constexpr std::uint8_t kMinSmsMinutes = 10;

RuleMessage Refuse(std::string_view text) { return {std::string(text), MessageOwner::Dialog}; }

}  // namespace

RuleResult<TimerTimes> CheckTimer(HourMinute start, HourMinute stop) {
  if (start.hours > kMaxHour || stop.hours > kMaxHour || start.minutes > kMaxMinute || stop.minutes > kMaxMinute)
    return Refuse(msg::kIllegalTime);
  // Only equal times are refused; a stop earlier than the start, such as 22:00 to 6:00, passes.
  if (start == stop) return Refuse(msg::kInvalidTimer);
  return TimerTimes{PackHourMinute(start), PackHourMinute(stop)};
}

RuleResult<std::uint32_t> CheckTimeLapse(HourMinuteSecond period) {
  if (period.hours > kMaxHour || period.minutes > kMaxMinute || period.seconds > kMaxMinute)
    return Refuse(msg::kIllegalTime);
  if (period == HourMinuteSecond{}) return Refuse(msg::kInvalidTimeLapse);
  return PackHourMinuteSecond(period);
}

RuleResult<std::uint32_t> CheckSmsInterval(HourMinute interval) {
  if (interval.hours > kMaxHour || interval.minutes > kMaxMinute) return Refuse(msg::kIllegalTime);
  // Has to come before the ten-minute check, which would also catch 0:0 but with the other
  // message.
  if (interval == HourMinute{}) return Refuse(msg::kInvalidInterval);
  if (interval.hours == 0 && interval.minutes < kMinSmsMinutes) return Refuse(msg::kIntervalTooShort);
  return PackHourMinute(interval);
}

HourMinute SmsIntervalShown(std::uint32_t stored) {
  HourMinute shown = UnpackHourMinute(stored);
  // The minutes count only when the hours are 0: 0:05 is shown as 0:10, while 1:05 stays.
  if (shown.hours == 0 && shown.minutes < kMinSmsMinutes) shown.minutes = kMinSmsMinutes;
  return shown;
}

}  // namespace camtune
