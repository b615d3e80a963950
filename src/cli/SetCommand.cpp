#include "cli/SetCommand.h"

#include <iostream>

#include "cli/CommandFiles.h"
#ifdef CAMTUNE_PROVIDER_DATABASE
#include "cli/ProvidersCommand.h"
#endif
#include "cli/Console.h"
#include "cli/ValueParsing.h"
#include "config/ConfigFile.h"

namespace camtune::cli {
namespace {

// show --json --reveal prints a few kilobytes.
constexpr std::size_t kJsonLimit = 1 << 20;
// A secret read from a file or standard input: one line.
constexpr std::size_t kValueLimit = std::size_t{64} * 1024;

std::optional<nlohmann::json> ReadJson(const std::string& path) {
  const auto text = ReadSmallFile(path, kJsonLimit);
  if (!text) return std::nullopt;
  auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    std::cerr << "error: " << path << " is not JSON\n";
    return std::nullopt;
  }
  return json;
}

// NAME=@- takes the value from standard input (one line, not shown on a
// terminal) and NAME=@FILE from FILE's first line, so that a secret never
// stands on the command line, which every user of the machine can see while
// the command runs. NAME=@@... is the value "@..." itself.
bool ResolveIndirectValue(Setting& setting, bool& inputUsed) {
  std::string& value = setting.value;
  if (value.empty() || value[0] != '@') return true;
  if (value.starts_with("@@")) {
    value.erase(0, 1);
    return true;
  }
  const std::string source = value.substr(1);
  std::string line;
  if (source == "-") {
    if (inputUsed) {
      std::cerr << "error: " << setting.name
                << "=@-: standard input is read once (by --from-json - or an earlier @-)\n";
      return false;
    }
    inputUsed = true;
    const auto take = [&](char c) {
      if (line.size() <= kValueLimit) line += c;
    };
    const std::string prompt = setting.name + ": ";
    const bool got = IsTerminal(StandardStream::Input) ? ReadHiddenLine(prompt.c_str(), take) : ReadInputLine(take);
    if (!got) {
      std::cerr << "error: " << setting.name << "=@-: standard input ended before a line\n";
      return false;
    }
  } else {
    const auto text = ReadSmallFile(source, kValueLimit);
    if (!text) return false;
    line = text->substr(0, text->find('\n'));
  }
  if (line.size() > kValueLimit) {
    std::cerr << "error: " << setting.name << "=@" << source << ": the line is longer than " << kValueLimit
              << " bytes\n";
    return false;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  value = std::move(line);
  return true;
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
  bool inputUsed = request.jsonPath == "-";
  for (Setting& setting : settings)
    if (!ResolveIndirectValue(setting, inputUsed)) return kExitFileError;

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

  // Every input is read before the lock is taken: a command that waits for
  // its standard input must not hold off every other writer meanwhile.
  std::optional<nlohmann::json> json;
  if (!request.jsonPath.empty()) {
    json = ReadJson(request.jsonPath);
    if (!json) return kExitFileError;
  }

  // The file stays locked from the read to the write, so that another set
  // (or the desktop program's save) cannot slip its change in between and lose
  // it, or lose this one. A new file without --force takes no lock: it is
  // made only where nothing has the name when it gets it.
  const bool createOnly = request.fromDefaults && !request.force;
  const FileLock lock = createOnly ? FileLock() : FileLock::Acquire(request.file);
  if (lock.timedOut()) {
    ReportLockTimedOut(request.file);
    return kExitFileError;
  }
  std::optional<CameraConfig> config;
  if (request.fromDefaults) {
    if (createOnly && RefuseExisting(request.file)) return kExitFileError;
    config = FactoryDefaultConfig();
  } else {
    config = LoadForCommand(request.file);
  }
  if (!config) return kExitFileError;

  if (json) {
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
  const bool saved = createOnly ? CreateForCommand(request.file, *result) : SaveForCommand(request.file, *result, lock);
  return saved ? kExitOk : kExitFileError;
}

}  // namespace camtune::cli
