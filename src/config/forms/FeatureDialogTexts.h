// What the feature dialogs and the timer dialog show around their forms'
// fields: the title, the label before the fields, the headings above them,
// each field's own name for a screen reader, and the order in which Tab
// visits the dialog's controls. The desktop's templates and the page are both
// built from these; the fields themselves and every decision are the forms'.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/Translatable.h"
#include "config/forms/TimerForm.h"

namespace camtune {

namespace dialog_text {
inline constexpr std::string_view kOk = CAMTUNE_TRANSLATE_NOOP("camtune", "OK");
inline constexpr std::string_view kCancel = CAMTUNE_TRANSLATE_NOOP("camtune", "Cancel");
// The column headings above the time fields.
inline constexpr std::string_view kHours = CAMTUNE_TRANSLATE_NOOP("camtune", "HH");
inline constexpr std::string_view kMinutes = CAMTUNE_TRANSLATE_NOOP("camtune", "MM  ");
inline constexpr std::string_view kSeconds = CAMTUNE_TRANSLATE_NOOP("camtune", "SS");
}  // namespace dialog_text

// What Tab visits in a feature dialog, in order: the fields (in the form's
// numbering), the check box, OK and Cancel.
enum class DialogStop : std::uint8_t { Fields, CheckBox, Ok, Cancel };

// The feature dialogs over the On/Off pairs' forms, in PanelSwitch order.
enum class FeatureDialog : std::uint8_t { Password, SerialNo, TimeLapse, OrgName, SmsCtrl };
inline constexpr std::size_t kFeatureDialogCount = 5;
inline constexpr std::size_t kMaxDialogFields = 3;

struct FeatureDialogTexts {
  std::string_view title;
  std::string_view label;  // names the first field
  std::size_t fieldCount;
  std::array<std::string_view, kMaxDialogFields> headings;  // above each field; empty: none
  std::array<std::string_view, kMaxDialogFields> names;     // each field's own name; empty: the label
  std::string_view checkBox;                                // empty: none
  std::array<DialogStop, 4> order;
  std::size_t stopCount;
};

// clang-format off
inline constexpr std::array<FeatureDialogTexts, kFeatureDialogCount> kFeatureDialogTexts{{
    {CAMTUNE_TRANSLATE_NOOP("camtune", "Password Setting"), CAMTUNE_TRANSLATE_NOOP("camtune", "Password"), 1, {}, {},
     CAMTUNE_TRANSLATE_NOOP("camtune", "Show password"),
     {DialogStop::Fields, DialogStop::Ok, DialogStop::Cancel, DialogStop::CheckBox}, 4},
    {CAMTUNE_TRANSLATE_NOOP("camtune", "Serial Number Setting"), CAMTUNE_TRANSLATE_NOOP("camtune", "Serial No."), 1,
     {}, {}, {}, {DialogStop::Fields, DialogStop::Ok, DialogStop::Cancel}, 3},
    {CAMTUNE_TRANSLATE_NOOP("camtune", "Time-lapse Setting"), CAMTUNE_TRANSLATE_NOOP("camtune", "Time-lapse"), 3,
     {dialog_text::kHours, dialog_text::kMinutes, dialog_text::kSeconds},
     {CAMTUNE_TRANSLATE_NOOP("camtune", "Time-lapse hours"), CAMTUNE_TRANSLATE_NOOP("camtune", "Time-lapse minutes"),
      CAMTUNE_TRANSLATE_NOOP("camtune", "Time-lapse seconds")},
     {}, {DialogStop::Fields, DialogStop::Ok, DialogStop::Cancel}, 3},
    {CAMTUNE_TRANSLATE_NOOP("camtune", "Organization Name Setting"),
     CAMTUNE_TRANSLATE_NOOP("camtune", "Organization Name"), 1, {}, {}, {},
     {DialogStop::Fields, DialogStop::Ok, DialogStop::Cancel}, 3},
    // "Interval" stands before the buttons in the template, and so do they before the fields.
    {CAMTUNE_TRANSLATE_NOOP("camtune", "SMS Control Setting"), CAMTUNE_TRANSLATE_NOOP("camtune", "Interval"), 2,
     {dialog_text::kHours, dialog_text::kMinutes},
     {CAMTUNE_TRANSLATE_NOOP("camtune", "Interval hours"), CAMTUNE_TRANSLATE_NOOP("camtune", "Interval minutes")},
     {}, {DialogStop::Ok, DialogStop::Cancel, DialogStop::Fields}, 3},
}};
// clang-format on

constexpr const FeatureDialogTexts& TextsOf(FeatureDialog dialog) { return kFeatureDialogTexts[std::size_t(dialog)]; }

// The timer dialog: a group per timer (the third one hidden, TimerForm::IsHidden)
// with its "ON" switch, then its start and stop fields; OK and Cancel last.
// Tab visits each group's switch and four fields in TimerForm::Part order.
struct TimerDialogTexts {
  std::string_view title;
  std::array<std::string_view, kTimerCount> timers;
  std::string_view on;
  std::string_view start;  // names the start hours
  std::string_view stop;   // names the stop hours
  // Each field's own name follows its timer's title ("Timer-1 Start Time hours").
  std::array<std::string_view, 4> parts;  // TimerForm::Part order
};

inline constexpr TimerDialogTexts kTimerDialogTexts{
    CAMTUNE_TRANSLATE_NOOP("camtune", "Timer Setting"),
    {CAMTUNE_TRANSLATE_NOOP("camtune", "Timer-1"), CAMTUNE_TRANSLATE_NOOP("camtune", "Timer-2"),
     CAMTUNE_TRANSLATE_NOOP("camtune", "Timer-3")},
    CAMTUNE_TRANSLATE_NOOP("camtune", "ON"),
    CAMTUNE_TRANSLATE_NOOP("camtune", "Start Time"),
    CAMTUNE_TRANSLATE_NOOP("camtune", "Stop Time"),
    {CAMTUNE_TRANSLATE_NOOP("camtune", "Start Time hours"), CAMTUNE_TRANSLATE_NOOP("camtune", "Start Time minutes"),
     CAMTUNE_TRANSLATE_NOOP("camtune", "Stop Time hours"), CAMTUNE_TRANSLATE_NOOP("camtune", "Stop Time minutes")},
};

}  // namespace camtune
