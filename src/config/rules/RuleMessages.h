// The texts the feature settings show when a value is refused, and the main
// window's own messages.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "config/Translatable.h"

namespace camtune::msg {

inline constexpr std::string_view kIllegalTime = CAMTUNE_TRANSLATE_NOOP("camtune", "Illegal time!");
inline constexpr std::string_view kInvalidTimer = CAMTUNE_TRANSLATE_NOOP("camtune", "Invalid timer!");
inline constexpr std::string_view kInvalidTimeLapse = CAMTUNE_TRANSLATE_NOOP("camtune", "Invalid time-lapse!");
inline constexpr std::string_view kInvalidInterval = CAMTUNE_TRANSLATE_NOOP("camtune", "Invalid interval!");
inline constexpr std::string_view kIntervalTooShort =
    CAMTUNE_TRANSLATE_NOOP("camtune", "Interval must be 10 mins at least!");
inline constexpr std::string_view kNullPassword = CAMTUNE_TRANSLATE_NOOP("camtune", "Null password!");
inline constexpr std::string_view kNullSerialNumber = CAMTUNE_TRANSLATE_NOOP("camtune", "Null serial number!");
inline constexpr std::string_view kEmptyName = CAMTUNE_TRANSLATE_NOOP("camtune", "Empty name!");
inline constexpr std::string_view kMustBe8Characters = CAMTUNE_TRANSLATE_NOOP("camtune", "Must be 8 characters!");

// The main window's messages: a file that does not load, a save done, and
// Default Config's question with its caption.
inline constexpr std::string_view kNoConfigFile = CAMTUNE_TRANSLATE_NOOP("camtune", "No Config File!");
inline constexpr std::string_view kFileSizeError = CAMTUNE_TRANSLATE_NOOP("camtune", "File Size Error!");
inline constexpr std::string_view kSaveOk = CAMTUNE_TRANSLATE_NOOP("camtune", "Save Config File OK!");
inline constexpr std::string_view kRestoreDefaults =
    CAMTUNE_TRANSLATE_NOOP("camtune", "Restore default config,are you sure?");
inline constexpr std::string_view kCaptionDefault = CAMTUNE_TRANSLATE_NOOP("camtune", "Default");
// The question's buttons are the platform's standard Yes and No, whose texts
// the platform translates itself; they are not the program's to translate.
inline constexpr std::string_view kYes = "Yes";
inline constexpr std::string_view kNo = "No";

// The captions of the message boxes: one space for the program's own
// messages, the application's name for the framework's.
inline constexpr std::string_view kPlainCaption = " ";
inline constexpr std::string_view kApplicationName = "camtune";

// Framework text (this program's framework strings are Simplified Chinese).
inline constexpr std::string_view kOverLengthTemplate =
    CAMTUNE_TRANSLATE_NOOP("camtune", "输入的字符请不要多于 %1 个。");
// A number field that does not hold an unsigned decimal number (ParseNumberField).
inline constexpr std::string_view kNeedUnsignedNumber = CAMTUNE_TRANSLATE_NOOP("camtune", "请输入一个正整数。");
// A byte field, such as an hour or a minute, that does not hold 0..255 (ParseByteField).
inline constexpr std::string_view kNeedByte = CAMTUNE_TRANSLATE_NOOP("camtune", "请输入一个 0 至 255 之间的整数。");

// The over-length text with %1 replaced by the field's limit.
std::string OverLength(std::size_t limit);

// A message made from a template and a value (as OverLength makes one): the
// template, looked up in the user's language, and the value to put back in
// place of its %1.
struct TemplatedMessage {
  std::string_view source;  // the template's source text
  std::string value;
};
// The template and value a message was made from; none for a message that is
// a text of its own.
std::optional<TemplatedMessage> TemplateOf(std::string_view text);
// A template (in any language) with its first %1 replaced by the value.
std::string FillTemplate(std::string_view text, std::string_view value);

}  // namespace camtune::msg
