// Feeds arbitrary bytes to everything that reads a record or a user's text:
// a damaged file must never crash the tool, whatever it holds.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "cli/ConfigReport.h"
#include "config/CameraConfig.h"
#include "config/rules/ByteField.h"
#include "config/rules/CodeRules.h"
#include "config/rules/MmsRules.h"
#include "config/rules/NumberField.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace camtune;
  CameraConfig config;
  std::memcpy(config.Image().data(), data, size < kConfigSize ? size : kConfigSize);
  for (const bool reveal : {false, true}) {
    cli::ShowLines(config, {reveal});
    cli::ShowJson(config, {reveal}).dump();
  }
  cli::CheckProblems(config);
  cli::CheckWarnings(config);

  // The same bytes as typed text, two bytes a code unit.
  std::u16string text;
  for (std::size_t i = 0; i + 1 < size && text.size() < 64; i += 2)
    text.push_back(char16_t(data[i] | data[i + 1] << 8));
  ParseByteField(text);
  ParseNumberField(text);
  ParseDigitCode(text, DigitCodeKind::Password);
  CheckOrgName(text);
  MmsTexts texts = ReadMmsTexts(config);
  texts[MmsText::MmscUrl] = text;
  texts[MmsText::Mailbox1] = text;
  CleanUpMmsTexts(texts);
  StoreMmsTexts(texts, config);
  FormatDigitCode(config.Get(field::SerialNumber));
  return 0;
}
