// CameraConfig: the 1792-byte settings image the camera reads from its SD card
// (after the byte negation of ConfigCodec), with typed access to every field.
//
// Numbers are little-endian and read byte by byte; nothing is ever cast to a
// packed struct, so the image means the same on every host.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "config/ConfigLayout.h"
#include "config/OptionLists.h"

namespace camtune {

inline constexpr std::size_t kConfigSize = 1792;
using ConfigImage = std::array<std::uint8_t, kConfigSize>;

enum class FieldKind : std::uint8_t { Reserved, U32, U8, Digits, Text };

// What a stored value means to the person setting up the camera.
enum class Encoding : std::uint8_t {
  Reserved,
  List,             // index into the field's option list
  OffFlag,          // 0 = On, anything else = Off (1 written)
  Seconds,          // plain number of seconds
  Interval,         // 0..60 seconds, above 60: value - 60 minutes
  TimeHM,           // hours << 8 | minutes
  TimeHMS,          // hours << 16 | minutes << 8 | seconds
  Fixed,            // set by the defaults and by a load, never edited
  Digits,           // four digit values 0..9, thousands first
  Text,             // fixed-width bytes, no terminator
  CountryIndex,     // position in the carrier catalogue's countries
  CarrierIndex,     // position in the chosen country's carriers
  MailPresetIndex,  // position in the mail-provider presets
};

enum class DefaultRule : std::uint8_t { NotTouched, Value, Spaces, Zeros };

struct FieldInfo {
  std::string_view name;
  std::size_t offset;
  std::size_t width;
  FieldKind kind;
  Encoding encoding;
  DefaultRule rule;
  std::uint32_t defaultValue;
  OptionList options;
  bool secret;  // never shown in the clear unless the user asks
};

// Typed handles: a field's kind is part of its type, so a text field cannot be
// read as a number by mistake.
struct U32Field {
  std::size_t offset;
};
struct U8Field {
  std::size_t offset;
};
struct DigitField {
  std::size_t offset;
};
struct TextField {
  std::size_t offset;
  std::size_t width;
};
struct ReservedSpan {
  std::size_t offset;
  std::size_t width;
};

namespace field {
#define CAMTUNE_HANDLE_Reserved(n, o, w) inline constexpr ReservedSpan n{o, w};
#define CAMTUNE_HANDLE_U32(n, o, w) inline constexpr U32Field n{o};
#define CAMTUNE_HANDLE_U8(n, o, w) inline constexpr U8Field n{o};
#define CAMTUNE_HANDLE_Digits(n, o, w) inline constexpr DigitField n{o};
#define CAMTUNE_HANDLE_Text(n, o, w) inline constexpr TextField n{o, w};
#define CAMTUNE_HANDLE(n, o, w, kind, enc, rule, def, opts, secret) CAMTUNE_HANDLE_##kind(n, o, w)
CAMTUNE_CONFIG_LAYOUT(CAMTUNE_HANDLE)
#undef CAMTUNE_HANDLE
#undef CAMTUNE_HANDLE_Reserved
#undef CAMTUNE_HANDLE_U32
#undef CAMTUNE_HANDLE_U8
#undef CAMTUNE_HANDLE_Digits
#undef CAMTUNE_HANDLE_Text
}  // namespace field

inline constexpr auto kLayout = std::to_array<FieldInfo>({
#define CAMTUNE_INFO(n, o, w, kind, enc, rule, def, opts, secret) \
  FieldInfo{#n, o, w, FieldKind::kind, Encoding::enc, DefaultRule::rule, def, opts, secret},
    CAMTUNE_CONFIG_LAYOUT(CAMTUNE_INFO)
#undef CAMTUNE_INFO
});

namespace detail {
constexpr bool LayoutIsSound() {
  std::size_t next = 0;
  for (const FieldInfo& f : kLayout) {
    if (f.offset != next || f.width == 0) return false;  // a gap or an overlap
    if (f.kind == FieldKind::U32 && f.width != 4) return false;
    if (f.kind == FieldKind::U8 && f.width != 1) return false;
    if (f.kind == FieldKind::Digits && f.width != 4) return false;
    if ((f.encoding == Encoding::List) != !f.options.empty()) return false;
    next = f.offset + f.width;
  }
  return next == kConfigSize;
}
}  // namespace detail
static_assert(detail::LayoutIsSound(), "the record's fields must tile the 1792-byte image exactly");
static_assert(kLayout.size() == 82);

// Every lookup of a field by offset or by name goes through the table.
// The field that starts at `offset`, or nullptr.
constexpr const FieldInfo* FieldAt(std::size_t offset) {
  for (const FieldInfo& f : kLayout)
    if (f.offset == offset) return &f;
  return nullptr;
}
// The table's entry of a typed handle (every handle in field:: has one).
template <class Handle>
constexpr const FieldInfo& InfoOf(Handle handle) {
  return *FieldAt(handle.offset);
}

// An ASCII letter in lower case; any other character as it is.
constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Whether two names are the same ignoring the case of ASCII letters.
constexpr bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

// The field a user names, in any case ("phone1" finds Phone1); nullptr if none.
constexpr const FieldInfo* FieldNamed(std::string_view name) {
  for (const FieldInfo& f : kLayout)
    if (SameNameIgnoringCase(f.name, name)) return &f;
  return nullptr;
}

namespace detail {
constexpr bool NamesUniqueIgnoringCase() {
  for (std::size_t i = 0; i < kLayout.size(); ++i)
    for (std::size_t j = i + 1; j < kLayout.size(); ++j)
      if (SameNameIgnoringCase(kLayout[i].name, kLayout[j].name)) return false;
  return true;
}
}  // namespace detail
static_assert(detail::NamesUniqueIgnoringCase(), "a field name read without regard to case must name one field");

using DigitCode = std::array<std::uint8_t, 4>;

class CameraConfig {
 public:
  CameraConfig() { image_.fill(0); }

  ConfigImage& Image() { return image_; }
  const ConfigImage& Image() const { return image_; }

  std::uint32_t Get(U32Field f) const {
    return std::uint32_t(image_[f.offset]) | std::uint32_t(image_[f.offset + 1]) << 8 |
           std::uint32_t(image_[f.offset + 2]) << 16 | std::uint32_t(image_[f.offset + 3]) << 24;
  }
  void Set(U32Field f, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) image_[f.offset + i] = std::uint8_t(v >> (8 * i));
  }
  std::uint8_t Get(U8Field f) const { return image_[f.offset]; }
  void Set(U8Field f, std::uint8_t v) { image_[f.offset] = v; }

  DigitCode Get(DigitField f) const {
    return {image_[f.offset], image_[f.offset + 1], image_[f.offset + 2], image_[f.offset + 3]};
  }
  void Set(DigitField f, const DigitCode& d) {
    for (std::size_t i = 0; i < 4; ++i) image_[f.offset + i] = d[i];
  }

  std::span<std::uint8_t> Bytes(TextField f) { return {image_.data() + f.offset, f.width}; }
  std::span<const std::uint8_t> Bytes(TextField f) const { return {image_.data() + f.offset, f.width}; }
  std::span<const std::uint8_t> Bytes(const FieldInfo& f) const { return {image_.data() + f.offset, f.width}; }
  std::span<std::uint8_t> Bytes(const FieldInfo& f) { return {image_.data() + f.offset, f.width}; }

  // The text shown for a text field, and storing a text into it (ReadTextField /
  // WriteTextField rules).
  std::u16string Text(TextField f) const;
  void SetText(TextField f, std::u16string_view text);

  // Stored value of a numeric field described by the layout table (U32 or U8).
  std::uint32_t Number(const FieldInfo& f) const;

  friend bool operator==(const CameraConfig&, const CameraConfig&) = default;

 private:
  ConfigImage image_;
};

// Writes the factory defaults. Fields marked "not touched" in the layout
// (SmsCtrlInterval, the data access point, ApnMode, CountryIndex, CarrierIndex
// and every reserved span) keep what they hold, e.g. the values of a loaded file.
void ApplyDefaults(CameraConfig& config);

// Text field rules shared by every window that shows a text field of the record.
// Reading skips zero bytes (they are not terminators), widens each byte as a
// signed 8-bit number, and drops the trailing run of spaces.
std::u16string ReadTextField(std::span<const std::uint8_t> bytes);
// Writing zero-fills the field, then stores the low 8 bits of each UTF-16 code
// unit, cut to the field's width.
void WriteTextField(std::u16string_view text, std::span<std::uint8_t> bytes);

}  // namespace camtune
