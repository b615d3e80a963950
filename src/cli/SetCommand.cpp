#include "cli/SetCommand.h"

#include <fstream>
#include <iostream>
#include <iterator>

#include "cli/CommandFiles.h"
#ifdef CAMTUNE_PROVIDER_DATABASE
#include "cli/ProvidersCommand.h"
#endif
#include "cli/ValueParsing.h"
#include "config/ConfigFile.h"

namespace camtune::cli {
namespace {

std::optional<nlohmann::json> ReadJson(const std::string& path) {
  std::string text;
  if (path == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), {});
  } else {
    std::ifstream in(PathFromUtf8(path), std::ios::binary);
    if (!in) {
      std::cerr << "error: cannot open " << path << "\n";
      return std::nullopt;
    }
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    std::cerr << "error: " << path << " is not JSON\n";
    return std::nullopt;
  }
  return json;
}

}  // namespace

int RunSet(const SetRequest& request) {
  std::vector<Setting> settings;
  for (const std::string& argument : request.settings) {
    const auto setting = SplitSetting(argument);
    if (!setting) {
      std::cerr << "error: \"" << argument << "\" is not NAME=VALUE\n";
      return kExitFileError;
    }
    settings.push_back(*setting);
  }
#ifdef CAMTUNE_PROVIDER_DATABASE
  // Provider=COUNTRY/PROVIDER[/APN] stands for the settings it gives; the
  // database is read only when one is given.
  ProviderDatabase database(CliProviderSearch(request.database, request.argv0));
  auto expanded = ExpandProviderSettings(database, std::move(settings));
  if (!expanded) {
    PrintRefusals(std::cerr, expanded.refusals());
    return kExitProblems;
  }
  settings = *expanded;
#endif
  std::optional<CameraConfig> config;
  if (request.fromDefaults) {
    if (!request.force && RefuseExisting(request.file)) return kExitFileError;
    config = FactoryDefaultConfig();
  } else {
    config = LoadForCommand(request.file);
  }
  if (!config) return kExitFileError;

  if (!request.jsonPath.empty()) {
    const auto json = ReadJson(request.jsonPath);
    if (!json) return kExitFileError;
    const auto fromJson = ApplyJsonSettings(*config, *json);
    if (!fromJson) {
      PrintRefusals(std::cerr, fromJson.refusals());
      return kExitProblems;
    }
    config = *fromJson;
  }
  const auto result = ApplySettings(*config, settings);
  if (!result) {
    PrintRefusals(std::cerr, result.refusals());
    return kExitProblems;
  }
  return SaveForCommand(request.file, *result) ? kExitOk : kExitFileError;
}

}  // namespace camtune::cli
