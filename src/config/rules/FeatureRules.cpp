#include "config/rules/FeatureRules.h"

#include <algorithm>

namespace camtune {
namespace {

template <class T>
std::optional<RuleMessage> MessageOf(const RuleResult<T>& result) {
  if (result) return std::nullopt;
  return result.error();
}

// The feature is a template argument because judgeStored is a plain function pointer and cannot
// carry along which timer it judges.
template <const TimerFeature& F>
std::optional<RuleMessage> JudgeStoredTimer(const CameraConfig& c) {
  return MessageOf(F.Judge(F.OpenStart(c), F.OpenStop(c)));
}

template <const DigitCodeFeature& F>
std::optional<RuleMessage> JudgeStoredCode(const CameraConfig& c) {
  return MessageOf(F.Judge(F.Open(c)));
}

template <const TimerFeature& F>
constexpr FeatureRule TimerRow() {
  // The first nullptr is clearedWhenOff: switching a timer Off keeps its start and stop.
  return {F.off, {&InfoOf(F.start), &InfoOf(F.stop)}, nullptr, std::nullopt, nullptr, &JudgeStoredTimer<F>};
}

template <const DigitCodeFeature& F>
constexpr FeatureRule CodeRow() {
  // The code is both the edited field and the one cleared when the feature is switched Off.
  return {F.off, {&InfoOf(F.code), nullptr}, &InfoOf(F.code), F.kind, nullptr, &JudgeStoredCode<F>};
}

// Timer 3 has no place in the timer dialog, which keeps an invalid one as it is;
// the camera would still run it, so it is judged like the others.
constexpr FeatureRule kFeatureRules[] = {
    TimerRow<feature::Timer1>(),
    TimerRow<feature::Timer2>(),
    TimerRow<feature::Timer3>(),
    {feature::TimeLapse.off,
     {&InfoOf(feature::TimeLapse.period), nullptr},
     &InfoOf(feature::TimeLapse.period),
     std::nullopt,
     nullptr,
     [](const CameraConfig& c) { return MessageOf(feature::TimeLapse.Judge(feature::TimeLapse.Open(c))); }},
    // The stored interval, not the 0:10 the dialog shows for a shorter one: the
    // camera runs what is stored.
    {feature::SmsCtrl.off,
     {&InfoOf(feature::SmsCtrl.interval), nullptr},
     nullptr,
     std::nullopt,
     nullptr,
     [](const CameraConfig& c) {
       return MessageOf(feature::SmsCtrl.Judge(UnpackHourMinute(c.Get(feature::SmsCtrl.interval))));
     }},
    CodeRow<feature::CameraPassword>(),
    CodeRow<feature::SerialNumber>(),
    {feature::OrgName.off,
     {&InfoOf(feature::OrgName.name), nullptr},
     nullptr,
     std::nullopt,
     [](std::u16string_view text) { return feature::OrgName.Judge(text); },
     [](const CameraConfig& c) { return MessageOf(feature::OrgName.Judge(feature::OrgName.Open(c))); }},
};

}  // namespace

std::string FeatureRule::FieldNames() const {
  std::string names(fields[0]->name);
  if (fields[1] != nullptr) names += ", " + std::string(fields[1]->name);
  return names;
}

std::span<const FeatureRule> FeatureRules() { return kFeatureRules; }

const FeatureRule* FeatureEditing(const FieldInfo& f) {
  const auto* it = std::find_if(std::begin(kFeatureRules), std::end(kFeatureRules),
                                [&](const FeatureRule& r) { return r.Edits(f); });
  return it == std::end(kFeatureRules) ? nullptr : it;
}

const FeatureRule* FeatureSwitchedBy(U32Field off) {
  const auto* it = std::find_if(std::begin(kFeatureRules), std::end(kFeatureRules),
                                [&](const FeatureRule& r) { return r.off.offset == off.offset; });
  return it == std::end(kFeatureRules) ? nullptr : it;
}

}  // namespace camtune
