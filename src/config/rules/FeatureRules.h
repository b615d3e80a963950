// The features a settings dialog edits and judges on OK, each with the one rule
// that judges it. A dialog opens a feature with Open (the record's values as it
// shows them) and judges what the user typed with Judge; camtune-cli's check
// and set judge a record's stored values through the same feature, so that the
// dialogs and the command line give one answer with one message.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "config/CameraConfig.h"
#include "config/ValueEncodings.h"
#include "config/rules/CodeRules.h"
#include "config/rules/RuleResult.h"
#include "config/rules/TimeRules.h"

namespace camtune {

// A timer: start and stop, judged together.
struct TimerFeature {
  U32Field off, start, stop;
  // The timer dialog loads hours and minutes from bits 8..15 and 0..7.
  HourMinute OpenStart(const CameraConfig& c) const { return UnpackHourMinute(c.Get(start)); }
  HourMinute OpenStop(const CameraConfig& c) const { return UnpackHourMinute(c.Get(stop)); }
  RuleResult<TimerTimes> Judge(HourMinute from, HourMinute to) const { return CheckTimer(from, to); }
};

// The camera password or the serial number: a code shown as text, read back on OK.
struct DigitCodeFeature {
  U32Field off;
  DigitField code;
  DigitCodeKind kind;
  std::u16string Open(const CameraConfig& c) const { return FormatDigitCode(c.Get(code)); }
  RuleResult<DigitCode> Judge(std::u16string_view text) const { return ParseDigitCode(text, kind); }
};

struct TimeLapseFeature {
  U32Field off, period;
  HourMinuteSecond Open(const CameraConfig& c) const { return UnpackHourMinuteSecond(c.Get(period)); }
  RuleResult<std::uint32_t> Judge(HourMinuteSecond value) const { return CheckTimeLapse(value); }
};

struct SmsCtrlFeature {
  U32Field off, interval;
  // The dialog shows a stored interval shorter than ten minutes as 0:10.
  HourMinute Open(const CameraConfig& c) const { return SmsIntervalShown(c.Get(interval)); }
  RuleResult<std::uint32_t> Judge(HourMinute value) const { return CheckSmsInterval(value); }
};

struct OrgNameFeature {
  U32Field off;
  TextField name;
  std::u16string Open(const CameraConfig& c) const { return c.Text(name); }
  // The value is the text to store.
  RuleResult<std::u16string> Judge(std::u16string_view text) const { return CheckOrgName(text); }
};

namespace feature {
inline constexpr TimerFeature Timer1{field::Timer1Off, field::Timer1Start, field::Timer1Stop};
inline constexpr TimerFeature Timer2{field::Timer2Off, field::Timer2Start, field::Timer2Stop};
inline constexpr TimerFeature Timer3{field::Timer3Off, field::Timer3Start, field::Timer3Stop};
inline constexpr TimeLapseFeature TimeLapse{field::TimeLapseOff, field::TimeLapseTime};
inline constexpr SmsCtrlFeature SmsCtrl{field::SmsCtrlOff, field::SmsCtrlInterval};
inline constexpr DigitCodeFeature CameraPassword{field::PasswordOff, field::CameraPassword, DigitCodeKind::Password};
inline constexpr DigitCodeFeature SerialNumber{field::SerialNoOff, field::SerialNumber, DigitCodeKind::SerialNumber};
inline constexpr OrgNameFeature OrgName{field::OrgNameOff, field::OrgName};
}  // namespace feature

// One row per feature, for the code that goes through all of them (check, set,
// the main window's On/Off switches).
struct FeatureRule {
  U32Field off;                            // the feature's Off flag (0 On)
  std::array<const FieldInfo*, 2> fields;  // what its dialog edits; the second may be null
  const FieldInfo* clearedWhenOff;         // the value switching it Off clears, or null
  std::optional<DigitCodeKind> digitKind;  // a four-digit code: how its text is read
  // A text its dialog checks before storing: the text to store, or the
  // dialog's message. Null for the other features.
  RuleResult<std::u16string> (*judgeText)(std::u16string_view text);
  // The feature's stored values, read as its dialog reads them, judged by its
  // rule: the dialog's message, or nullopt when the dialog takes them.
  std::optional<RuleMessage> (*judgeStored)(const CameraConfig& config);

  // The fields as printed: "Timer1Start, Timer1Stop".
  std::string FieldNames() const;
  bool Edits(const FieldInfo& f) const { return fields[0] == &f || fields[1] == &f; }
};

std::span<const FeatureRule> FeatureRules();

// The feature whose dialog edits `f`, or nullptr.
const FeatureRule* FeatureEditing(const FieldInfo& f);
// The feature that `off` switches, or nullptr.
const FeatureRule* FeatureSwitchedBy(U32Field off);

}  // namespace camtune
