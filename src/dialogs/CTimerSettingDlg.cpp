#include "dialogs/CTimerSettingDlg.h"

#include "config/ValueEncodings.h"
#include "config/rules/FeatureRules.h"
#include "dialogs/FeatureDialogIds.h"
#include "dialogs/FeatureTemplate.h"
#include "dialogs/RuleFeedback.h"
#include "platform/Translation.h"

namespace camtune {
namespace {

// The four time fields of a timer, in the order the record pairs them.
enum Part : std::size_t { StartHour, StartMinute, StopHour, StopMinute };

struct TimerSlot {
  const char* title;
  int box, on, startLabel, stopLabel;
  std::array<int, 4> fields;  // by Part
  const TimerFeature& timer;
  bool hidden;
};

// Timer-3 exists in every camera's record but has no place on screen.
// clang-format off
const std::array<TimerSlot, 3> kTimers{{
    {QT_TRANSLATE_NOOP("camtune", "Timer-1"), IDC_TIMER1_BOX, IDC_TIMER1_ON, IDC_TIMER1_START_LABEL, IDC_TIMER1_STOP_LABEL,
     {IDC_TIMER1_START_HOUR, IDC_TIMER1_START_MINUTE, IDC_TIMER1_STOP_HOUR, IDC_TIMER1_STOP_MINUTE},
     feature::Timer1, false},
    {QT_TRANSLATE_NOOP("camtune", "Timer-2"), IDC_TIMER2_BOX, IDC_TIMER2_ON, IDC_TIMER2_START_LABEL, IDC_TIMER2_STOP_LABEL,
     {IDC_TIMER2_START_HOUR, IDC_TIMER2_START_MINUTE, IDC_TIMER2_STOP_HOUR, IDC_TIMER2_STOP_MINUTE},
     feature::Timer2, false},
    {QT_TRANSLATE_NOOP("camtune", "Timer-3"), IDC_TIMER3_BOX, IDC_TIMER3_ON, IDC_TIMER3_START_LABEL, IDC_TIMER3_STOP_LABEL,
     {IDC_TIMER3_START_HOUR, IDC_TIMER3_START_MINUTE, IDC_TIMER3_STOP_HOUR, IDC_TIMER3_STOP_MINUTE},
     feature::Timer3, true},
}};
// clang-format on

constexpr std::array<const char*, 4> kPartNames{
    QT_TRANSLATE_NOOP("camtune", "Start Time hours"), QT_TRANSLATE_NOOP("camtune", "Start Time minutes"),
    QT_TRANSLATE_NOOP("camtune", "Stop Time hours"), QT_TRANSLATE_NOOP("camtune", "Stop Time minutes")};

constexpr int kTimeFieldWidth = 4;

void AddTimerGroup(std::vector<ControlSpec>& controls, const TimerSlot& t, int column) {
  const unsigned style = t.hidden ? ControlStyle::Hidden : ControlStyle::None;
  const auto in = [&](int row, int col) { return Placement{row, col, 1, 1, t.box}; };
  controls.push_back({t.box, ControlKind::GroupBox, t.title, {0, column}, style});
  controls.push_back({t.on, ControlKind::CheckBox, QT_TRANSLATE_NOOP("camtune", "ON"), {0, 0, 1, 4, t.box}, style});
  controls.push_back({t.startLabel, ControlKind::Label, QT_TRANSLATE_NOOP("camtune", "Start Time"), in(1, 0), style});
  controls.push_back({t.fields[StartHour], ControlKind::Edit, "", in(1, 1), style, kTimeFieldWidth});
  controls.push_back({IDC_STATIC, ControlKind::Label, ":", in(1, 2), style | ControlStyle::NoBuddy});
  controls.push_back({t.fields[StartMinute], ControlKind::Edit, "", in(1, 3), style, kTimeFieldWidth});
  controls.push_back({t.stopLabel, ControlKind::Label, QT_TRANSLATE_NOOP("camtune", "Stop Time"), in(2, 0), style});
  controls.push_back({t.fields[StopHour], ControlKind::Edit, "", in(2, 1), style, kTimeFieldWidth});
  controls.push_back({IDC_STATIC, ControlKind::Label, ":", in(2, 2), style | ControlStyle::NoBuddy});
  controls.push_back({t.fields[StopMinute], ControlKind::Edit, "", in(2, 3), style, kTimeFieldWidth});
}

const DialogTemplate& TimerSettingTemplate() {
  static const DialogTemplate t = [] {
    DialogTemplate d = FeatureTemplate(IDD_TIMER_SETTING, QT_TRANSLATE_NOOP("camtune", "Timer Setting"), {});
    for (std::size_t i = 0; i < kTimers.size(); ++i) AddTimerGroup(d.controls, kTimers[i], int(i));
    d.controls.push_back(
        {IDOK, ControlKind::DefaultPushButton, QT_TRANSLATE_NOOP("camtune", "OK"), {1, 0, 1, 1, 0, Qt::AlignRight}});
    d.controls.push_back(
        {IDCANCEL, ControlKind::PushButton, QT_TRANSLATE_NOOP("camtune", "Cancel"), {1, 1, 1, 1, 0, Qt::AlignLeft}});
    return d;
  }();
  return t;
}

struct ExchangeStep {
  std::size_t timer;
  Part part;
};
// clang-format off
// Timer 1 is read whole, then timers 2 and 3 side by side, field by field.
// The order decides which field a failed conversion points at.
constexpr std::array<ExchangeStep, 12> kExchangeOrder{{
    {0, StartHour}, {0, StartMinute}, {0, StopHour}, {0, StopMinute},
    {1, StartHour}, {2, StartHour}, {1, StartMinute}, {2, StartMinute},
    {1, StopHour}, {2, StopHour}, {1, StopMinute}, {2, StopMinute},
}};
// clang-format on

}  // namespace

CTimerSettingDlg::CTimerSettingDlg(CameraConfig& config, QWidget* parent)
    : CLightDlg(TimerSettingTemplate(), parent), config_(config) {
  HandleClicked(IDOK, [this] { OnOkClicked(); });
  // "Start Time" and "Stop Time" name the hour fields; the ":" before a minute
  // field names nothing. Every time field gets a name of its own.
  for (const ExchangeStep& s : kExchangeOrder) {
    const TimerSlot& t = kTimers[s.timer];
    Item(t.fields[s.part])
        ->setAccessibleName(QString("%1 %2").arg(Translated(t.title), Translated(kPartNames[s.part])));
  }
}

bool CTimerSettingDlg::OnInitDialog() {
  for (std::size_t i = 0; i < kTimers.size(); ++i) {
    const TimerFeature& timer = kTimers[i].timer;
    const HourMinute start = timer.OpenStart(config_);
    const HourMinute stop = timer.OpenStop(config_);
    times_[i] = {start.hours, start.minutes, stop.hours, stop.minutes};
    SetChecked(kTimers[i].on, config_.Get(timer.off) == 0);
  }
  return CLightDlg::OnInitDialog();
}

void CTimerSettingDlg::DoDataExchange(CDataExchange& dx) {
  CLightDlg::DoDataExchange(dx);
  for (const ExchangeStep& s : kExchangeOrder) {
    dx.Byte(kTimers[s.timer].fields[s.part], times_[s.timer][s.part], ByteFieldRules());
  }
}

void CTimerSettingDlg::OnOkClicked() {
  if (!UpdateData(true)) return;
  // Each switched-on timer is stored as soon as it passes, before the next one
  // is looked at; a refusal further on leaves the earlier ones stored.
  for (std::size_t i = 0; i < kTimers.size(); ++i) {
    if (!IsChecked(kTimers[i].on)) continue;
    const auto& t = times_[i];
    const TimerFeature& timer = kTimers[i].timer;
    const auto checked = timer.Judge({t[StartHour], t[StartMinute]}, {t[StopHour], t[StopMinute]});
    if (!checked) {
      // The user can neither see nor mend the hidden timer, so refusing it would
      // keep the dialog from ever closing: it stays in the record as loaded.
      if (kTimers[i].hidden) continue;
      ShowRuleMessage(*this, checked.error());
      return;
    }
    config_.Set(timer.start, checked->start);
    config_.Set(timer.stop, checked->stop);
  }
  for (const TimerSlot& t : kTimers) config_.Set(t.timer.off, IsChecked(t.on) ? 0u : 1u);
  EndDialog(IDOK);
}

}  // namespace camtune
