// Any bytes as a configuration file, of any length, through the real file
// path: load, check, show, save, load again. A damaged file must never crash
// the tool, and what it saves must be exactly what it loaded.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "cli/CheckCommand.h"
#include "cli/ShowCommand.h"
#include "cli/ValueParsing.h"
#include "config/CameraConfig.h"
#include "config/ConfigFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace camtune;
  using fuzz::Require;
  const std::string input = fuzz::ScratchDir() + "/input.cfg";
  const std::string saved = fuzz::ScratchDir() + "/saved.cfg";
  fuzz::WriteWholeFile(input, data, size);

  CameraConfig config;
  config.Image().fill(0xA5);  // a load that fails must leave every byte of this
  const CameraConfig before = config;
  const LoadResult loaded = LoadConfigFile(input, config);
  Require(loaded.fileSize == std::int64_t(size), "load reports the file's length");
  if (size < kConfigSize) {
    Require(loaded.status == LoadStatus::TooShort, "a short file is refused as too short");
    Require(config == before, "a refused file leaves the record as it was");
    return 0;
  }
  Require(loaded.ok(), "a file of 1792 bytes or more loads");
  Require(loaded.hasTrailingBytes() == (size > kConfigSize), "trailing bytes are reported");
  for (std::size_t i = 0; i < kConfigSize; ++i)
    Require(config.Image()[i] == std::uint8_t(0x100 - data[i]), "the record holds the file's bytes negated");

  for (const cli::Refusal& problem : cli::CheckProblems(config))
    Require(fuzz::IsValidUtf8(problem.Line()), "check prints UTF-8");
  for (const std::string& line : cli::CheckWarnings(config)) Require(fuzz::IsValidUtf8(line), "check prints UTF-8");
  for (const bool reveal : {false, true}) {
    for (const std::string& line : cli::ShowLines(config, {reveal}))
      Require(fuzz::IsValidUtf8(line), "show prints UTF-8");
    const nlohmann::ordered_json json = cli::ShowJson(config, {reveal});
    const std::string text = json.dump(2);
    Require(fuzz::IsValidUtf8(text), "show --json prints UTF-8");
    Require(nlohmann::ordered_json::parse(text) == json, "show --json reads back as itself");
  }

  // The record's own JSON restores it onto the factory defaults: refused just
  // when check finds a problem, and otherwise the same settings, with the same
  // bytes but in the texts, which may keep the factory's bytes for the same text.
  const nlohmann::json own = cli::ShowJson(config, {true});
  const auto restored = cli::ApplyJsonSettings(FactoryDefaultConfig(), own);
  Require(bool(restored) == cli::CheckProblems(config).empty(), "a record's JSON is refused as check refuses it");
  if (restored) {
    Require(nlohmann::json(cli::ShowJson(*restored, {true})) == own, "a record's JSON restores every setting");
    for (const FieldInfo& f : kLayout)
      if (f.kind != FieldKind::Text)
        for (std::size_t i = f.offset; i < f.offset + f.width; ++i)
          Require(restored->Image()[i] == config.Image()[i], "a record's JSON restores each byte but the texts'");
  }

  const SaveResult save = SaveConfigFile(saved, config);
  Require(save.ok, "the record saves");
  Require(fuzz::ReadWholeFile(saved) == std::vector<std::uint8_t>(data, data + kConfigSize),
          "the saved file is the loaded file's first 1792 bytes");
  CameraConfig again;
  Require(LoadConfigFile(saved, again).ok() && again == config, "the saved file loads as the same record");
  return 0;
}
