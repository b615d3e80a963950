#include "config/forms/TimerForm.h"

#include "config/rules/FeatureRules.h"

namespace camtune {
namespace {

constexpr std::array<const TimerFeature*, kTimerCount> kTimers{&feature::Timer1, &feature::Timer2, &feature::Timer3};

using P = TimerForm::Part;
constexpr std::size_t F(std::size_t timer, P part) { return TimerForm::FieldOf(timer, part); }
// The order decides which field a failed conversion points at.
constexpr std::array<std::size_t, kTimerCount * 4> kReadOrder{
    F(0, P::StartHour), F(0, P::StartMinute), F(0, P::StopHour),    F(0, P::StopMinute),
    F(1, P::StartHour), F(2, P::StartHour),   F(1, P::StartMinute), F(2, P::StartMinute),
    F(1, P::StopHour),  F(2, P::StopHour),    F(1, P::StopMinute),  F(2, P::StopMinute),
};

}  // namespace

void TimerForm::Open(const CameraConfig& config) {
  std::array<std::uint8_t, kTimerCount * 4> values{};
  for (std::size_t i = 0; i < kTimerCount; ++i) {
    const HourMinute start = kTimers[i]->OpenStart(config);
    const HourMinute stop = kTimers[i]->OpenStop(config);
    values[FieldOf(i, StartHour)] = start.hours;
    values[FieldOf(i, StartMinute)] = start.minutes;
    values[FieldOf(i, StopHour)] = stop.hours;
    values[FieldOf(i, StopMinute)] = stop.minutes;
    on_[i] = config.Get(kTimers[i]->off) == 0;
  }
  ShowValues(values);
}

FormOutcome TimerForm::ReadFields() { return Read(kReadOrder); }

FormOutcome TimerForm::Ok(CameraConfig& config) {
  if (FormOutcome refused = ReadFields()) return refused;
  const auto& v = Values();
  for (std::size_t i = 0; i < kTimerCount; ++i) {
    if (!on_[i]) continue;
    const TimerFeature& timer = *kTimers[i];
    const RuleResult<TimerTimes> checked = timer.Judge({v[FieldOf(i, StartHour)], v[FieldOf(i, StartMinute)]},
                                                       {v[FieldOf(i, StopHour)], v[FieldOf(i, StopMinute)]});
    if (!checked) {
      if (IsHidden(i)) continue;
      return RuleRefusal(checked);
    }
    config.Set(timer.start, checked->start);
    config.Set(timer.stop, checked->stop);
  }
  for (std::size_t i = 0; i < kTimerCount; ++i) config.Set(kTimers[i]->off, on_[i] ? 0u : 1u);
  return std::nullopt;
}

}  // namespace camtune
