#include "config/forms/FeatureForms.h"

namespace camtune {
namespace {

constexpr std::array<std::size_t, 3> kTimeLapseOrder{TimeLapseForm::Hours, TimeLapseForm::Minutes,
                                                     TimeLapseForm::Seconds};
constexpr std::array<std::size_t, 2> kSmsCtrlOrder{SmsCtrlForm::Hours, SmsCtrlForm::Minutes};

}  // namespace

void TimeLapseForm::Open(const CameraConfig& config) {
  const HourMinuteSecond period = feature::TimeLapse.Open(config);
  ShowValues({period.hours, period.minutes, period.seconds});
}

FormOutcome TimeLapseForm::ReadFields() { return Read(kTimeLapseOrder); }

FormOutcome TimeLapseForm::Ok(CameraConfig& config) {
  if (FormOutcome refused = ReadFields()) return refused;
  const auto& v = Values();
  const RuleResult<std::uint32_t> checked = feature::TimeLapse.Judge({v[Hours], v[Minutes], v[Seconds]});
  if (!checked) return RuleRefusal(checked);
  config.Set(feature::TimeLapse.period, *checked);
  return std::nullopt;
}

void SmsCtrlForm::Open(const CameraConfig& config) {
  const HourMinute interval = feature::SmsCtrl.Open(config);
  ShowValues({interval.hours, interval.minutes});
}

FormOutcome SmsCtrlForm::ReadFields() { return Read(kSmsCtrlOrder); }

FormOutcome SmsCtrlForm::Ok(CameraConfig& config) {
  if (FormOutcome refused = ReadFields()) return refused;
  const auto& v = Values();
  const RuleResult<std::uint32_t> checked = feature::SmsCtrl.Judge({v[Hours], v[Minutes]});
  if (!checked) return RuleRefusal(checked);
  config.Set(feature::SmsCtrl.interval, *checked);
  return std::nullopt;
}

FormOutcome DigitCodeForm::Ok(CameraConfig& config) const {
  if (FormOutcome refused = ReadFields()) return refused;
  const RuleResult<DigitCode> checked = feature_->Judge(text_);
  if (!checked) return RuleRefusal(checked);
  config.Set(feature_->code, *checked);
  return std::nullopt;
}

FormOutcome OrgNameForm::Ok(CameraConfig& config) const {
  if (FormOutcome refused = ReadFields()) return refused;
  const RuleResult<std::u16string> checked = feature::OrgName.Judge(text_);
  if (!checked) return RuleRefusal(checked);
  config.SetText(feature::OrgName.name, *checked);
  return std::nullopt;
}

}  // namespace camtune
