#include "cli/ShowCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "cli/CommandFiles.h"
#include "cli/TextEncoding.h"

namespace camtune::cli {
namespace {

// Every code unit ReadTextField gives stands alone (one byte makes no
// surrogate), so the text always has a UTF-8 form.
std::string Utf8(const std::u16string& text) { return EncodeUtf8(text).value_or(std::string()); }

}  // namespace

std::vector<std::string> NonZeroReservedSpans(const CameraConfig& config) {
  std::vector<std::string> names;
  for (const FieldInfo& f : kLayout) {
    if (f.kind != FieldKind::Reserved) continue;
    const auto bytes = config.Bytes(f);
    if (std::any_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b != 0; })) names.emplace_back(f.name);
  }
  return names;
}

std::vector<std::string> ShowLines(const CameraConfig& config, const ShowOptions& options) {
  std::vector<std::string> lines;
  for (const FieldInfo& f : kLayout) {
    if (f.kind == FieldKind::Reserved) continue;
    std::string name(f.name);
    name.resize(std::max<std::size_t>(name.size(), 16), ' ');
    lines.push_back(name + " " + FieldValueText(f, config, options));
  }
  std::string reserved = "Reserved spans with non-zero bytes: ";
  const auto spans = NonZeroReservedSpans(config);
  if (spans.empty()) reserved += "none";
  for (std::size_t i = 0; i < spans.size(); ++i) reserved += (i ? ", " : "") + spans[i];
  lines.push_back(reserved);
  return lines;
}

nlohmann::json FieldJson(const FieldInfo& f, const CameraConfig& config) {
  switch (f.kind) {
    case FieldKind::Reserved: {
      static constexpr char kHex[] = "0123456789abcdef";
      std::string hex;
      for (const std::uint8_t b : config.Bytes(f)) {
        hex.push_back(kHex[b >> 4]);
        hex.push_back(kHex[b & 0xF]);
      }
      return hex;
    }
    case FieldKind::Text: return Utf8(ReadTextField(config.Bytes(f)));
    case FieldKind::Digits: {
      const DigitCode d = config.Get(DigitField{f.offset});
      return {d[0], d[1], d[2], d[3]};
    }
    case FieldKind::U8:
    case FieldKind::U32: break;
  }
  return config.Number(f);
}

nlohmann::ordered_json ShowJson(const CameraConfig& config, const ShowOptions& options) {
  const auto spans = NonZeroReservedSpans(config);
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const FieldInfo& f : kLayout) {
    const std::string key(f.name);
    if (f.kind == FieldKind::Reserved && std::find(spans.begin(), spans.end(), key) == spans.end()) continue;
    if (f.secret && !options.reveal)
      out[key] = nullptr;
    else
      out[key] = FieldJson(f, config);
  }
  return out;
}

int RunShow(const std::string& path, bool json, const ShowOptions& options) {
  const auto config = LoadForCommand(path);
  if (!config) return kExitFileError;
  if (json) {
    std::cout << ShowJson(*config, options).dump(2) << "\n";
  } else {
    for (const std::string& line : ShowLines(*config, options)) std::cout << line << "\n";
  }
  return kExitOk;
}

ShowCommand::ShowCommand(const CommandLine& line)
    : Command(line, kName, "Print every setting of a configuration file.") {
  options().add_option("FILE", file_, "configuration file")->required();
  options().add_flag("--json", json_, "print one JSON object keyed by field name");
  options().add_flag("--reveal", reveal_, "print passwords in the clear");
  options().footer(kExitStatuses);
}

int ShowCommand::Run() { return RunShow(file_, json_, ShowOptions{reveal_}); }

}  // namespace camtune::cli
