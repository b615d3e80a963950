/*
 * Shows a group of controls per camera timer: an on switch, and start and stop times as hour and
 * minute fields. kTimers lists the control ids by timer; the template, the accessible names and
 * kFieldIds are built from it. The time fields go through the data exchange, while the switches
 * are copied by hand, into the boxes when the dialog opens and back to the form on OK, before the
 * fields are confirmed.
 */
#include "dialogs/CTimerSettingDlg.h"

#include "dialogs/FeatureDialogIds.h"
#include "dialogs/FeatureTemplate.h"
#include "dialogs/RuleFeedback.h"
#include "platform/Translation.h"

namespace camtune {
namespace {

// Control ids of one timer. The order of the fields must follow TimerForm::Part, since the
// template and the field numbering index them by part.
struct TimerSlot {
  int box, on, startLabel, stopLabel;
  std::array<int, 4> fields;  // by TimerForm::Part
};

// clang-format off
const std::array<TimerSlot, kTimerCount> kTimers{{
    {IDC_TIMER1_BOX, IDC_TIMER1_ON, IDC_TIMER1_START_LABEL, IDC_TIMER1_STOP_LABEL,
     {IDC_TIMER1_START_HOUR, IDC_TIMER1_START_MINUTE, IDC_TIMER1_STOP_HOUR, IDC_TIMER1_STOP_MINUTE}},
    {IDC_TIMER2_BOX, IDC_TIMER2_ON, IDC_TIMER2_START_LABEL, IDC_TIMER2_STOP_LABEL,
     {IDC_TIMER2_START_HOUR, IDC_TIMER2_START_MINUTE, IDC_TIMER2_STOP_HOUR, IDC_TIMER2_STOP_MINUTE}},
    {IDC_TIMER3_BOX, IDC_TIMER3_ON, IDC_TIMER3_START_LABEL, IDC_TIMER3_STOP_LABEL,
     {IDC_TIMER3_START_HOUR, IDC_TIMER3_START_MINUTE, IDC_TIMER3_STOP_HOUR, IDC_TIMER3_STOP_MINUTE}},
}};
// clang-format on

constexpr int kTimeFieldWidth = 4;

constexpr const TimerDialogTexts& kTexts = kTimerDialogTexts;

void AddTimerGroup(std::vector<ControlSpec>& controls, const TimerSlot& t, int column) {
  // Timer-3 exists in every camera's record but has no place on screen.
  const unsigned style = TimerForm::IsHidden(std::size_t(column)) ? ControlStyle::Hidden : ControlStyle::None;
  // Naming the group box in the placement makes row and column count inside that box, so the same
  // positions serve each timer.
  const auto in = [&](int row, int col) { return Placement{row, col, 1, 1, t.box}; };
  controls.push_back(
      {t.box, ControlKind::GroupBox, DialogText(kTexts.timers[std::size_t(column)]), {0, column}, style});
  controls.push_back({t.on, ControlKind::CheckBox, DialogText(kTexts.on), {0, 0, 1, 4, t.box}, style});
  controls.push_back({t.startLabel, ControlKind::Label, DialogText(kTexts.start), in(1, 0), style});
  controls.push_back({t.fields[TimerForm::StartHour], ControlKind::Edit, "", in(1, 1), style, kTimeFieldWidth});
  controls.push_back({IDC_STATIC, ControlKind::Label, ":", in(1, 2), style | ControlStyle::NoBuddy});
  controls.push_back({t.fields[TimerForm::StartMinute], ControlKind::Edit, "", in(1, 3), style, kTimeFieldWidth});
  controls.push_back({t.stopLabel, ControlKind::Label, DialogText(kTexts.stop), in(2, 0), style});
  controls.push_back({t.fields[TimerForm::StopHour], ControlKind::Edit, "", in(2, 1), style, kTimeFieldWidth});
  controls.push_back({IDC_STATIC, ControlKind::Label, ":", in(2, 2), style | ControlStyle::NoBuddy});
  controls.push_back({t.fields[TimerForm::StopMinute], ControlKind::Edit, "", in(2, 3), style, kTimeFieldWidth});
}

const DialogTemplate& TimerSettingTemplate() {
  static const DialogTemplate t = [] {
    DialogTemplate d = FeatureTemplate(IDD_TIMER_SETTING, DialogText(kTexts.title), {});
    // The index is also the grid column: the groups take columns 0 to 2 of row 0. The buttons go
    // below the first two, OK aligned right in column 0 and Cancel left in column 1, so they meet
    // in the middle of the visible groups.
    for (std::size_t i = 0; i < kTimers.size(); ++i) AddTimerGroup(d.controls, kTimers[i], int(i));
    d.controls.push_back(
        {IDOK, ControlKind::DefaultPushButton, DialogText(dialog_text::kOk), {1, 0, 1, 1, 0, Qt::AlignRight}});
    d.controls.push_back(
        {IDCANCEL, ControlKind::PushButton, DialogText(dialog_text::kCancel), {1, 1, 1, 1, 0, Qt::AlignLeft}});
    return d;
  }();
  return t;
}

// The twelve time fields in the form's numbering.
const std::array<int, kTimerCount* 4> kFieldIds = [] {
  std::array<int, kTimerCount * 4> ids{};
  // FieldOf has to give each pair of timer and part a different index below twelve; a repeated one
  // would leave another entry at its initial zero.
  for (std::size_t i = 0; i < kTimerCount; ++i)
    for (std::size_t part = 0; part < 4; ++part)
      ids[TimerForm::FieldOf(i, TimerForm::Part(part))] = kTimers[i].fields[part];
  return ids;
}();

}  // namespace

CTimerSettingDlg::CTimerSettingDlg(CameraConfig& config, QWidget* parent)
    : CLightDlg(TimerSettingTemplate(), parent), config_(config) {
  HandleClicked(IDOK, [this] { OnOkClicked(); });
  // "Start Time" and "Stop Time" name the hour fields; the ":" before a minute
  // field names nothing. Every time field gets a name of its own.
  for (std::size_t i = 0; i < kTimerCount; ++i) {
    for (std::size_t part = 0; part < 4; ++part)
      Item(kTimers[i].fields[part])
          ->setAccessibleName(QString("%1 %2").arg(Translated(DialogText(kTexts.timers[i])),
                                                   Translated(DialogText(kTexts.parts[part]))));
  }
}

bool CTimerSettingDlg::OnInitDialog() {
  form_.Open(config_);
  // The exchange covers the time fields, not the switches, so the boxes are set here from the
  // freshly opened form.
  for (std::size_t i = 0; i < kTimerCount; ++i) SetChecked(kTimers[i].on, form_.IsOn(i));
  return CLightDlg::OnInitDialog();
}

void CTimerSettingDlg::DoDataExchange(CDataExchange& dx) {
  CLightDlg::DoDataExchange(dx);
  ExchangeFields(dx, *this, form_, kFieldIds);
}

void CTimerSettingDlg::OnOkClicked() {
  // The form must know the switches before ConfirmFields, which is given just the ids of the time
  // fields. The hidden timer is included: its box carries the state set at opening.
  for (std::size_t i = 0; i < kTimerCount; ++i) form_.Switch(i, IsChecked(kTimers[i].on));
  ConfirmFields(*this, form_, kFieldIds, config_);
}

}  // namespace camtune
