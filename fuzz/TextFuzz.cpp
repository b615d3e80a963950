// The conversions between what the user types or sees and the record's bytes:
// the 8-bit time fields, the 32-bit number fields, the four-digit codes, the
// organization name, the text fields and the MMS / 4G texts' clean-up. Each is checked against a plain
// reading of its rule, so a wrong answer stops the run as a crash would.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "config/CameraConfig.h"
#include "config/rules/ByteField.h"
#include "config/rules/CodeRules.h"
#include "config/rules/MmsRules.h"
#include "config/rules/NumberField.h"

namespace {

using namespace camtune;
using fuzz::Require;

std::u16string Widen(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

// The leading number as a string of digits: blanks, an optional '+' (and '-'
// where it is a sign), then the digits; leading zeros dropped ("0" stays).
struct Leading {
  bool minus = false;
  std::string digits;  // as typed
};
Leading LeadingDigits(std::u16string_view text, bool minusIsSign) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r'))) ++i;
  Leading n;
  if (i < text.size() && (text[i] == u'+' || (minusIsSign && text[i] == u'-'))) n.minus = text[i++] == u'-';
  while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') n.digits += char(text[i++]);
  return n;
}
// The number's value when it has at most `maxDigits` significant digits.
std::optional<std::uint64_t> ValueOf(std::string digits, std::size_t maxDigits) {
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  if (digits.size() > maxDigits) return std::nullopt;
  return digits.empty() ? 0 : std::stoull(digits);
}

void ByteFields(std::u16string_view text, std::uint8_t byte) {
  const Leading n = LeadingDigits(text, true);
  std::optional<std::uint8_t> expected;
  if (const auto v = ValueOf(n.digits, 3); !n.digits.empty() && v && *v <= 255 && !(n.minus && *v != 0))
    expected = std::uint8_t(*v);
  Require(ParseByteField(text) == expected, "ParseByteField reads the leading number 0..255");
  Require(FormatByteField(byte) == Widen(std::to_string(byte)), "FormatByteField writes plain decimal");
  Require(ParseByteField(FormatByteField(byte)) == byte, "a byte survives format then parse");
}

void NumberFields(std::u16string_view text, std::uint32_t number) {
  const Leading n = LeadingDigits(text.substr(0, std::min<std::size_t>(text.size(), 63)), false);
  std::optional<std::uint32_t> expected;
  if (const auto v = ValueOf(n.digits, 10); !n.digits.empty() && v && *v <= 0xFFFFFFFFu) expected = std::uint32_t(*v);
  Require(ParseNumberField(text) == expected, "ParseNumberField reads the leading number of the first 63 characters");
  // The window writes a number as "%u" and reads it back.
  Require(ParseNumberField(Widen(std::to_string(number))) == number, "a number survives %u then parse");
}

void DigitCodes(std::u16string_view text, const DigitCode& stored) {
  for (const DigitCodeKind kind : {DigitCodeKind::Password, DigitCodeKind::SerialNumber}) {
    const auto parsed = ParseDigitCode(text, kind);
    if (!parsed) continue;
    Require(text.size() <= 4, "a code longer than four characters is refused");
    const DigitCode code = parsed.value();
    for (const std::uint8_t d : code) Require(d <= 9, "a parsed code holds digit values only");
    const auto again = ParseDigitCode(FormatDigitCode(code), kind);
    Require(again && again.value() == code, "a parsed code survives format then parse");
  }
  const std::u16string shown = FormatDigitCode(stored);  // any stored bytes, damaged ones too
  Require(!shown.empty() && shown.size() <= 6, "a stored code shows as a short number");
  for (const char16_t c : shown) Require((c >= u'0' && c <= u'9') || c == u'-', "a stored code shows as digits");
}

// Reading then writing a text field keeps every non-zero byte in order, drops
// only the trailing spaces and zero-fills the rest.
void TextFields(const std::uint8_t* data, std::size_t width) {
  const std::vector<std::uint8_t> stored(data, data + width);
  std::vector<std::uint8_t> expected;
  for (const std::uint8_t b : stored)
    if (b != 0) expected.push_back(b);
  while (!expected.empty() && expected.back() == 0x20) expected.pop_back();
  expected.resize(width, 0);

  const std::u16string text = ReadTextField(stored);
  std::vector<std::uint8_t> written(width, 0xEE);
  WriteTextField(text, written);
  Require(written == expected, "a stored byte survives read then write");

  // The organization name's check keeps what it accepts byte for byte.
  const auto name = CheckOrgName(text);
  if (name) Require(name.value() == text && text.size() <= kOrgNameLength, "the org name check keeps an accepted text");
}

// The MMS / 4G dialog's OK: every text cleaned up, then stored. A second
// clean-up changes nothing (a second OK stores the same), and storing writes
// no byte outside the texts' own fields.
void MmsTextsStored(std::u16string_view text, const std::uint8_t* data, std::size_t size) {
  CameraConfig config;
  std::copy_n(data, std::min(size, kConfigSize), config.Image().begin());
  MmsTexts texts = ReadMmsTexts(config);
  for (std::size_t i = 0; i < kMmsTextCount; i += 1 + data[i % size] % 3) texts[MmsText(i)] = text;
  CleanUpMmsTexts(texts);
  MmsTexts again = texts;
  CleanUpMmsTexts(again);
  Require(again == texts, "cleaning up cleaned texts changes nothing");

  CameraConfig stored = config;
  StoreMmsTexts(texts, stored);
  for (const MmsTextSlot& slot : kMmsStoringOrder)
    for (std::size_t i = 0; i < slot.field.width; ++i)
      config.Image()[slot.field.offset + i] = stored.Image()[slot.field.offset + i];
  Require(config == stored, "storing the MMS / 4G texts writes only their fields");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  // The same bytes as typed text, two bytes a code unit, up to 80 characters.
  std::u16string text;
  for (std::size_t i = 0; i + 1 < size && text.size() < 80; i += 2)
    text.push_back(char16_t(data[i] | data[i + 1] << 8));
  const std::uint32_t number = std::uint32_t(data[0]) | std::uint32_t(data[1]) << 8 | std::uint32_t(data[2]) << 16 |
                               std::uint32_t(data[3]) << 24;

  ByteFields(text, data[0]);
  NumberFields(text, number);
  DigitCodes(text, {data[0], data[1], data[2], data[3]});
  TextFields(data, std::min<std::size_t>(size, 128));
  MmsTextsStored(text, data, size);
  return 0;
}
