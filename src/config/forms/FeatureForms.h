// The feature dialogs without their widgets: the time-lapse period, the SMS
// control interval, the camera password, the serial number and the
// organization name (the timers are TimerForm's). Each form opens on the
// record (Open: its fields' texts as the dialog shows them), takes the user's typing,
// and on Ok reads its fields, runs its feature's rule and stores the value
// only when all of that passed; a refusal leaves the record as it was and the
// texts as typed. Cancel is leaving the form without Ok: nothing is stored.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "config/CameraConfig.h"
#include "config/forms/FieldRefusal.h"
#include "config/forms/FormFields.h"
#include "config/rules/ByteField.h"
#include "config/rules/FeatureRules.h"

namespace camtune {

// The refusal of a rule, which names no field; nothing when it passed.
template <class T>
FormOutcome RuleRefusal(const RuleResult<T>& result) {
  if (result) return std::nullopt;
  return FieldRefusal{std::nullopt, result.error()};
}

// N small time fields (0..255 each), read in the order their form gives.
template <std::size_t N>
class TimeFields {
 public:
  static constexpr std::size_t kFieldCount = N;
  const std::u16string& Text(std::size_t field) const { return texts_[field]; }
  void Type(std::size_t field, std::u16string_view text) { texts_[field].assign(text); }

 protected:
  void ShowValues(const std::array<std::uint8_t, N>& values) {
    values_ = values;
    for (std::size_t i = 0; i < N; ++i) texts_[i] = FormatByteField(values[i]);
  }
  FormOutcome Read(std::span<const std::size_t, N> order) { return ReadByteFields(texts_, order, values_); }
  const std::array<std::uint8_t, N>& Values() const { return values_; }

 private:
  std::array<std::u16string, N> texts_;
  std::array<std::uint8_t, N> values_{};
};

class TimeLapseForm : public TimeFields<3> {
 public:
  enum Field : std::size_t { Hours, Minutes, Seconds };
  void Open(const CameraConfig& config);
  // Converts the three fields in order; the first that is no 0..255 is refused.
  FormOutcome ReadFields();
  // "Illegal time!", "Invalid time-lapse!", else TimeLapseTime is stored.
  FormOutcome Ok(CameraConfig& config);
};

class SmsCtrlForm : public TimeFields<2> {
 public:
  enum Field : std::size_t { Hours, Minutes };
  // An interval shorter than ten minutes opens as 0:10.
  void Open(const CameraConfig& config);
  FormOutcome ReadFields();
  FormOutcome Ok(CameraConfig& config);
};

// One four-digit code (the camera password or the serial number) in one field.
// Typing stops at four characters; the form takes the text as the field holds
// it, so a longer one that a damaged record opened with is refused on Ok.
class DigitCodeForm {
 public:
  static constexpr std::size_t kTypingLimit = kDigitCodeLength;
  explicit DigitCodeForm(const DigitCodeFeature& feature) : feature_(&feature) {}
  void Open(const CameraConfig& config) { text_ = feature_->Open(config); }
  const std::u16string& Text() const { return text_; }
  void Type(std::u16string text) { text_ = std::move(text); }
  // The over-length refusal (field 0).
  FormOutcome ReadFields() const { return CheckTextLimit(text_, kTypingLimit, 0); }
  // The over-length refusal, then "Null password!" / "Null serial number!",
  // else the code's four digits are stored.
  FormOutcome Ok(CameraConfig& config) const;

 private:
  const DigitCodeFeature* feature_;
  std::u16string text_;
};

// How the password field hides what it holds: masked with the platform's own
// character when the dialog opens; after "Show password" is clicked, in the
// clear while it is ticked and with asterisks once it is cleared again.
enum class CodeMask : std::uint8_t { PlatformDefault, Plain, Asterisk };

// The password dialog's "Show password" switch.
class PasswordMask {
 public:
  bool Shown() const { return shown_; }
  CodeMask Mask() const { return mask_; }
  void SetShown(bool shown) {
    shown_ = shown;
    mask_ = shown ? CodeMask::Plain : CodeMask::Asterisk;
  }

 private:
  bool shown_ = false;
  CodeMask mask_ = CodeMask::PlatformDefault;
};

class OrgNameForm {
 public:
  static constexpr std::size_t kTypingLimit = kOrgNameLength;
  void Open(const CameraConfig& config) { text_ = feature::OrgName.Open(config); }
  const std::u16string& Text() const { return text_; }
  void Type(std::u16string text) { text_ = std::move(text); }
  FormOutcome ReadFields() const { return CheckTextLimit(text_, kTypingLimit, 0); }
  // "Empty name!", "Must be 8 characters!", else OrgName is stored.
  FormOutcome Ok(CameraConfig& config) const;

 private:
  std::u16string text_;
};

}  // namespace camtune
