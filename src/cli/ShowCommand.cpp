/*
 * Loads one configuration record and prints it, either as aligned text lines or as a JSON object.
 * Both forms walk kLayout in order and ask NonZeroReservedSpans which reserved spans deserve a
 * mention. The text form passes the reveal option on to FieldValueText, while the JSON form
 * decides itself whether a secret's value is shown.
 */
#include "cli/ShowCommand.h"

#include <algorithm>
#include <iostream>

#include "cli/CommandFiles.h"
#include "cli/ValueCodecs.h"

namespace camtune::cli {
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
    // The max keeps a name longer than 16 characters whole, since resize alone would cut it. A
    // 10-character name gets 6 spaces here and one more below, so its value starts after 17
    // characters.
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

// Hides nothing, so a caller must test f.secret first, as ShowJson does.
nlohmann::json FieldJson(const FieldInfo& f, const CameraConfig& config) { return CodecOf(f).json(f, config); }

nlohmann::ordered_json ShowJson(const CameraConfig& config, const ShowOptions& options) {
  const auto spans = NonZeroReservedSpans(config);
  // The ordered type keeps keys as inserted, where plain nlohmann::json would sort them by name.
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const FieldInfo& f : kLayout) {
    const std::string key(f.name);
    if (f.kind == FieldKind::Reserved && std::find(spans.begin(), spans.end(), key) == spans.end()) continue;
    // A hidden secret keeps its key, with null as its value, so a reader can tell it from a
    // reserved span left out above.
    if (f.secret && !options.reveal)
      out[key] = nullptr;
    else
      out[key] = FieldJson(f, config);
  }
  return out;
}

int RunShow(const std::string& path, bool json, const ShowOptions& options) {
  const auto config = LoadForCommand(path);
  // Leaves before anything goes to standard output, so a failed load never yields partial JSON.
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
  AddRequired("FILE", file_, "configuration file");
  AddFlag("--json", json_, "print one JSON object keyed by field name");
  AddFlag("--reveal", reveal_, "print passwords in the clear");
  SetFooter(kExitStatuses);
}

int ShowCommand::Run() { return RunShow(file_, json_, ShowOptions{reveal_}); }

}  // namespace camtune::cli
