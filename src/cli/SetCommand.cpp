#include "cli/SetCommand.h"

#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/CheckCommand.h"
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
constexpr std::size_t kValueLimit = kMostInputLineBytes;

// The first key that appears twice in one object of a JSON text, and where
// that object is, found while the text is parsed. The parser keeps the last of
// such keys, so a file that says two things of one setting would otherwise
// give one of them silently. Each open container keeps only what its place
// needs (an array's count, an object's latest key); the place of the object is
// put together only when a key repeats, so deep nesting costs no more than the
// parser's own stack.
class DuplicateKeyFinder {
 public:
  struct Duplicate {
    std::string key;
    std::string object;  // where the object is: empty for the outermost one
  };

  bool Take(nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    switch (event) {
      case Event::object_start:
        open_.push_back({false, 0, {}});
        keys_.emplace_back();
        break;
      case Event::array_start: open_.push_back({true, 0, {}}); break;
      case Event::object_end: keys_.pop_back(); [[fallthrough]];
      case Event::array_end:
        open_.pop_back();
        Counted();
        break;
      case Event::key: {
        std::string& key = open_.back().key;
        key = parsed.get<std::string>();
        if (!keys_.back().insert(key).second && !duplicate_) duplicate_ = Duplicate{key, PlaceOfLast()};
        break;
      }
      case Event::value: Counted(); break;
    }
    return true;
  }
  const std::optional<Duplicate>& duplicate() const { return duplicate_; }

 private:
  struct Container {
    bool array = false;
    std::size_t values = 0;  // an array's values so far
    std::string key;         // an object's latest key
  };

  // Where the innermost open container stands in the text, as a JSON pointer
  // ("/a/1/b"; empty for the outermost one), or how deep it lies where a
  // pointer would be longer than the message should be.
  std::string PlaceOfLast() const {
    constexpr std::size_t kMostShownLevels = 32;
    if (open_.size() > kMostShownLevels) return "nested " + std::to_string(open_.size()) + " levels deep";
    nlohmann::json::json_pointer at;
    for (std::size_t i = 0; i + 1 < open_.size(); ++i)
      at.push_back(open_[i].array ? std::to_string(open_[i].values) : open_[i].key);
    return at.empty() ? std::string() : "at " + at.to_string();
  }
  void Counted() {
    if (!open_.empty() && open_.back().array) ++open_.back().values;
  }

  std::vector<Container> open_;
  std::vector<std::set<std::string>> keys_;  // each open object's keys so far
  std::optional<Duplicate> duplicate_;
};

std::optional<nlohmann::json> ReadJson(const std::string& path) {
  const auto text = ReadSmallFile(path, kJsonLimit);
  if (!text) return std::nullopt;
  DuplicateKeyFinder finder;
  auto json = nlohmann::json::parse(
      *text,
      [&finder](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        return finder.Take(event, parsed);
      },
      /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    std::cerr << "error: " << path << " is not JSON\n";
    return std::nullopt;
  }
  if (const auto& twice = finder.duplicate()) {
    // The key as JSON writes it, escaped: a file's text never reaches the terminal raw.
    std::cerr << "error: " << path << ": the key " << nlohmann::json(twice->key).dump(-1, ' ', /*ensure_ascii=*/true)
              << " appears twice";
    if (!twice->object.empty()) std::cerr << " in the object " << twice->object;
    std::cerr << "\n";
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
    const auto take = [&](char c) { line += c; };
    const std::string prompt = setting.name + ": ";
    const InputLine got =
        IsTerminal(StandardStream::Input) ? ReadHiddenLine(prompt.c_str(), take) : ReadInputLine(take);
    if (got != InputLine::Read) {
      std::cerr << "error: " << setting.name << "=@-: "
                << (got == InputLine::TooLong ? InputLineTooLongReason() : "standard input ended before a line")
                << "\n";
      return false;
    }
  } else {
    const auto text = ReadSmallFile(source, kValueLimit);
    if (!text) return false;
    line = text->substr(0, text->find('\n'));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  value = std::move(line);
  return true;
}

// The settings of the command line, with the values they read from elsewhere
// (NAME=@FILE, NAME=@-) and the providers they name looked up: kExitOk, else
// the status the command ends with, its message already on standard error.
int ReadSettings(const SetRequest& request, std::vector<Setting>& settings) {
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
  // Provider=COUNTRY/PROVIDER[/APN] stands for the values the provider gives;
  // the database is read only when one is given.
  ProviderDatabase database(CliProviderSearch(request.database, request.argv0));
  auto lookedUp = LookUpProviders(database, std::move(settings));
  if (!lookedUp) {
    PrintRefusals(std::cerr, lookedUp.error());
    return kExitProblems;
  }
  settings = *lookedUp;
#endif
  return kExitOk;
}

// The record the settings change: FILE's, or the factory defaults (--new).
std::optional<CameraConfig> StartingRecord(const SetRequest& request, bool createOnly) {
  if (!request.fromDefaults) return LoadForCommand(request.file);
  if (createOnly && RefuseExisting(request.file)) return std::nullopt;
  return FactoryDefaultConfig();
}

}  // namespace

int RunSet(const SetRequest& request) {
  std::vector<Setting> settings;
  if (const int status = ReadSettings(request, settings); status != kExitOk) return status;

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
  std::optional<CameraConfig> config = StartingRecord(request, createOnly);
  if (!config) return kExitFileError;

  if (json) {
    const auto fromJson = ApplyJsonSettings(*config, *json);
    if (!fromJson) {
      PrintRefusals(std::cerr, fromJson.error());
      return kExitProblems;
    }
    config = *fromJson;
  }
  const auto result = ApplySettings(*config, settings);
  if (!result) {
    PrintRefusals(std::cerr, result.error());
    return kExitProblems;
  }
  const bool saved = createOnly ? CreateForCommand(request.file, *result) : SaveForCommand(request.file, *result, lock);
  if (!saved) return kExitFileError;
  // A restored state may hold what the dialogs would not have stored; it is
  // kept, and said as check says it.
  if (json) PrintCheckWarnings(std::cerr, *result);
  return kExitOk;
}

SetCommand::SetCommand(const CommandLine& line)
    : Command(line, kName, "Change named settings of a configuration file and save it.") {
  AddRequired("FILE", request_.file, "configuration file");
  AddOption("NAME=VALUE", request_.settings, "settings as show prints them: ImageSize=1, \"Timer1Start=6:30\", ...");
  AddFlag("--new", request_.fromDefaults, "start from the factory defaults instead of FILE's settings");
  AddFlag("--force", request_.force, "with --new: replace FILE if it exists");
  AddOption("--from-json", request_.jsonPath,
            "restore the state show --json --reveal printed (- reads standard input)");
#ifdef CAMTUNE_PROVIDER_DATABASE
  AddOption("--database", request_.database, "the mobile provider database that Provider= reads");
  request_.argv0 = line.argv0;
#endif
  SetFooter(kExitStatuses);
}

int SetCommand::Run() { return RunSet(request_); }

}  // namespace camtune::cli
