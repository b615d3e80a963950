/*
 * Converts fixed-width text bytes to and from UTF-16, reads numbers through the layout table and
 * fills in the factory defaults. The text methods only pick the field's bytes and leave the rules
 * to the two free functions. The defaults are driven by kLayout, one rule per field.
 */
#include "config/CameraConfig.h"

#include <algorithm>

namespace camtune {

std::u16string ReadTextField(std::span<const std::uint8_t> bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  for (std::uint8_t b : bytes) {
    if (b == 0) continue;  // not a terminator: later bytes still count
    // The byte is taken as a signed 8-bit number and widened: 0x80..0xFF become
    // U+FF80..U+FFFF, which store back as the same byte.
    text.push_back(
        static_cast<char16_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(static_cast<std::int8_t>(b)))));
  }
  // For "AB" and two spaces, last is 1 and the erase starts at 2. Text that is empty or all spaces
  // gives npos and becomes empty.
  const auto last = text.find_last_not_of(u' ');
  text.erase(last == std::u16string::npos ? 0 : last + 1);
  return text;
}

void WriteTextField(std::u16string_view text, std::span<std::uint8_t> bytes) {
  std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
  const std::size_t n = std::min(text.size(), bytes.size());
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(text[i] & 0xFF);
}

std::u16string CameraConfig::Text(TextField f) const { return ReadTextField(Bytes(f)); }

void CameraConfig::SetText(TextField f, std::u16string_view text) { WriteTextField(text, Bytes(f)); }

std::uint32_t CameraConfig::Number(const FieldInfo& f) const {
  if (f.kind == FieldKind::U8) return image_[f.offset];
  return Get(U32Field{f.offset});
}

void ApplyDefaults(CameraConfig& config) {
  for (const FieldInfo& f : kLayout) {
    auto bytes = config.Bytes(f);
    switch (f.rule) {
      case DefaultRule::NotTouched: break;
      case DefaultRule::Spaces: std::fill(bytes.begin(), bytes.end(), std::uint8_t{0x20}); break;
      case DefaultRule::Zeros: std::fill(bytes.begin(), bytes.end(), std::uint8_t{0}); break;
      case DefaultRule::Value:
        // A one-byte field needs its own branch: a four-byte write would spill into the next three
        // bytes of the image.
        if (f.kind == FieldKind::U8)
          config.Set(U8Field{f.offset}, static_cast<std::uint8_t>(f.defaultValue));
        else
          config.Set(U32Field{f.offset}, f.defaultValue);
        break;
    }
  }
}

}  // namespace camtune
