// The timer dialog without its widgets: three timers of four time fields and
// an "ON" switch each. The third timer has no place on screen, yet it is
// opened, read, checked and stored like the other two, so a camera that uses
// it keeps it; a hidden timer that fails its check never blocks Ok (the user
// could not mend it) and stays in the record as it was.
#pragma once

#include <array>
#include <cstddef>

#include "config/CameraConfig.h"
#include "config/forms/FeatureForms.h"

namespace camtune {

inline constexpr std::size_t kTimerCount = 3;

class TimerForm : public TimeFields<kTimerCount * 4> {
 public:
  // The four time fields of a timer, in the order the record pairs them.
  enum Part : std::size_t { StartHour, StartMinute, StopHour, StopMinute };
  // The form's numbering of the twelve fields (FieldRefusal::field).
  static constexpr std::size_t FieldOf(std::size_t timer, Part part) { return timer * 4 + part; }
  static constexpr bool IsHidden(std::size_t timer) { return timer == 2; }

  void Open(const CameraConfig& config);

  using TimeFields::Text;
  using TimeFields::Type;
  const std::u16string& Text(std::size_t timer, Part part) const { return TimeFields::Text(FieldOf(timer, part)); }
  void Type(std::size_t timer, Part part, std::u16string_view text) { TimeFields::Type(FieldOf(timer, part), text); }
  bool IsOn(std::size_t timer) const { return on_[timer]; }
  void Switch(std::size_t timer, bool on) { on_[timer] = on; }

  // Converts all twelve fields, switched on or not: timer 1 whole, then
  // timers 2 and 3 side by side, field by field.
  FormOutcome ReadFields();
  // Reads the fields, then each switched-on timer in turn: a timer that passes
  // is stored before the next is looked at, so a refusal further on leaves the
  // earlier ones stored. Once all passed, the three switches are stored.
  FormOutcome Ok(CameraConfig& config);

 private:
  std::array<bool, kTimerCount> on_{};
};

}  // namespace camtune
