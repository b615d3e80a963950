#include "cli/FieldText.h"

#include <algorithm>

#include "cli/CatalogueNames.h"
#include "cli/TextEncoding.h"
#include "cli/ValueCodecs.h"
#include "config/ValueEncodings.h"

namespace camtune::cli {

std::optional<std::string> CatalogueEntry(const FieldInfo& f, const CameraConfig& config, std::uint32_t v) {
  if (f.encoding == Encoding::CountryIndex) return CountryName(v);
  if (f.encoding == Encoding::CarrierIndex) return CarrierName(config.Get(field::CountryIndex), v);
  if (f.encoding == Encoding::MailPresetIndex) return MailPresetName(v);
  return std::nullopt;
}

std::string FieldValueText(const FieldInfo& f, const CameraConfig& config, const ShowOptions& options) {
  if (f.secret && !options.reveal) return "<hidden>";
  return CodecOf(f).words(f, config);
}

namespace {

// One character as camtune-cli prints the texts it did not write: printable
// ASCII as is, a backslash (and, inside quotes, a quote) escaped, anything
// else, a control character above all, as \xNN of its low byte.
void AppendEscaped(std::string& out, unsigned c, bool quoted) {
  if (c == '\\' || (quoted && c == '"')) {
    out += '\\';
    out += char(c);
  } else if (c >= 0x20 && c < 0x7F) {
    out += char(c);
  } else {
    out += Format("\\x%02X", c & 0xFF);
  }
}

}  // namespace

std::string QuoteText(const std::u16string& text) {
  std::string out = "\"";
  for (const char16_t c : text) AppendEscaped(out, c, true);  // each unit is a byte the record holds
  return out + "\"";
}

std::string PrintableText(std::string_view utf8) {
  const bool wellFormed = DecodeUtf8(utf8).has_value();
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    const auto next = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0U;
    if (byte < 0x80 || !wellFormed) {
      AppendEscaped(out, byte, false);
    } else if (byte == 0xC2 && next < 0xA0) {  // U+0080..U+009F, the C1 controls
      AppendEscaped(out, next, false);
      ++i;
    } else {
      out += char(byte);
    }
  }
  return out;
}

std::string PrintableName(std::string_view utf8) {
  std::string shown = PrintableText(utf8);
  // Each escape but a doubled backslash adds three characters or more.
  if (shown.size() == utf8.size() + std::size_t(std::count(utf8.begin(), utf8.end(), '\\'))) return std::string(utf8);
  return shown;
}

}  // namespace camtune::cli
