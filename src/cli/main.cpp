// camtune-cli: inspect, create and check camera configuration files from a shell.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/BatchCommand.h"
#include "cli/CarriersCommand.h"
#include "cli/CheckCommand.h"
#include "cli/CommandFiles.h"
#include "cli/CompletionCommand.h"
#include "cli/Console.h"
#include "cli/DiffCommand.h"
#include "cli/HashPasswordCommand.h"
#include "cli/NewCommand.h"
#include "cli/PresetsCommand.h"
#ifdef CAMTUNE_PROVIDER_DATABASE
#include "cli/ProvidersCommand.h"
#endif
#include "cli/SetCommand.h"
#include "cli/ShowCommand.h"
#include "cli/TextEncoding.h"

namespace {

using namespace camtune;

using cli::kExitFileError;

constexpr const char* kExitStatuses =
    "Exit status:\n"
    "  0  success (check: the camera can take the file; diff: the same settings)\n"
    "  1  check found problems (one line per problem on standard output); diff: a setting or a\n"
    "     reserved span differs; set, batch: a value was refused (one line each on standard error,\n"
    "     nothing written)\n"
    "  2  the file is missing, unreadable or shorter than 1792 bytes, it could not be written, or the\n"
    "     command line is wrong (a message on standard error)\n";

int Run(int argc, char** argv) {
  CLI::App app{"camtune-cli: inspect, create and check trail-camera configuration files (1792 bytes)."};
  app.footer(kExitStatuses);
  app.require_subcommand(1);
  app.set_version_flag("--version", std::string("camtune-cli ") + CAMTUNE_VERSION);

  std::string file;
  bool force = false, json = false, reveal = false;

  auto* cmdNew = app.add_subcommand("new", "Write the factory-default configuration file.");
  cmdNew->add_option("FILE", file, "file to write")->required();
  cmdNew->add_flag("--force", force, "replace FILE if it exists");
  cmdNew->footer(kExitStatuses);

  auto* cmdShow = app.add_subcommand("show", "Print every setting of a configuration file.");
  cmdShow->add_option("FILE", file, "configuration file")->required();
  cmdShow->add_flag("--json", json, "print one JSON object keyed by field name");
  cmdShow->add_flag("--reveal", reveal, "print passwords in the clear");
  cmdShow->footer(kExitStatuses);

  auto* cmdCheck = app.add_subcommand("check", "Check that the camera can take a configuration file.");
  cmdCheck->add_option("FILE", file, "configuration file")->required();
  cmdCheck->footer(kExitStatuses);

  std::string table, outDir;
  auto* cmdBatch = app.add_subcommand("batch", "Write one configuration file per row of a CSV table.");
  cmdBatch->add_option("TEMPLATE", file, "configuration file the rows start from")->required();
  cmdBatch->add_option("TABLE", table, "CSV: a File column and columns named like set's settings")->required();
  cmdBatch->add_option("OUTDIR", outDir, "folder for the files (made if missing)")->required();
  cmdBatch->footer(kExitStatuses);

  std::string fileB;
  auto* cmdDiff = app.add_subcommand("diff", "Print the settings that differ between two configuration files.");
  cmdDiff->add_option("A", file, "first configuration file")->required();
  cmdDiff->add_option("B", fileB, "second configuration file")->required();
  cmdDiff->add_flag("--reveal", reveal, "print passwords in the clear");
  bool bytes = false;
  cmdDiff->add_flag("--bytes", bytes, "also print the texts stored in other bytes that read the same");
  cmdDiff->footer(kExitStatuses);

  cli::SetRequest set;
  auto* cmdSet = app.add_subcommand("set", "Change named settings of a configuration file and save it.");
  cmdSet->add_option("FILE", set.file, "configuration file")->required();
  cmdSet->add_option("NAME=VALUE", set.settings,
                     "settings as show prints them: ImageSize=1, \"Timer1Start=6:30\", ...");
  cmdSet->add_flag("--new", set.fromDefaults, "start from the factory defaults instead of FILE's settings");
  cmdSet->add_flag("--force", set.force, "with --new: replace FILE if it exists");
  cmdSet->add_option("--from-json", set.jsonPath, "restore the state show --json --reveal printed (- reads standard input)");
#ifdef CAMTUNE_PROVIDER_DATABASE
  std::string database;
  cmdSet->add_option("--database", set.database, "the mobile provider database that Provider= reads");
  set.argv0 = argc > 0 ? argv[0] : nullptr;

  std::string providerCountry, providerName;
  auto* cmdProviders = app.add_subcommand(
      "providers",
      "List the mobile provider database: countries, a country's providers, a provider's APNs, or the providers "
      "a search word finds.");
  cmdProviders->add_option("COUNTRY", providerCountry, "ISO code or name");
  cmdProviders->add_option("PROVIDER", providerName, "provider name");
  std::optional<std::string> providerSearch;
  cmdProviders
      ->add_option("--search", providerSearch,
                   "the providers whose name holds WORD, ignoring case: COUNTRY's, else every country's")
      ->type_name("WORD");
  cmdProviders->add_flag("--json", json, "print JSON");
  cmdProviders->add_option("--database", database,
                           "serviceproviders.xml to read (default: $CAMTUNE_PROVIDER_DATABASE, then "
                           "/usr/share/mobile-broadband-provider-info/serviceproviders.xml)");
  cmdProviders->footer(kExitStatuses);
#endif
  cmdSet->footer(kExitStatuses);

  std::string country;
  auto* cmdCarriers =
      app.add_subcommand("carriers", "List the built-in carrier catalogue: countries, or one country's carriers.");
  cmdCarriers->add_option("COUNTRY", country, "country index or name");
  cmdCarriers->add_flag("--json", json, "print JSON");
  cmdCarriers->footer(kExitStatuses);

  auto* cmdPresets = app.add_subcommand("presets", "List the built-in mail-provider presets.");
  cmdPresets->add_flag("--json", json, "print JSON");
  cmdPresets->footer(kExitStatuses);

  auto* cmdHashPassword = app.add_subcommand("hash-password", cli::kHashPasswordSummary);
  cmdHashPassword->footer(cli::kHashPasswordFooter);

  // The shell completion scripts, made from the commands above; hidden from the
  // help (no group), since the package installs them where the shells look.
  std::string shell;
  auto* cmdCompletion = app.add_subcommand("completion", "Print the shell completion script for SHELL.");
  cmdCompletion->group("");
  cmdCompletion->add_option("SHELL", shell, "bash, zsh or fish")
      ->required()
      ->check(CLI::IsMember(
          std::vector<std::string>(std::begin(cli::kCompletionShells), std::end(cli::kCompletionShells))));

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return kExitFileError;
  }

  if (*cmdNew) return cli::RunNew(file, force);
  if (*cmdShow) return cli::RunShow(file, json, cli::ShowOptions{reveal});
  if (*cmdCheck) return cli::RunCheck(file);
  if (*cmdBatch) return cli::RunBatch(file, table, outDir);
  if (*cmdSet) return cli::RunSet(set);
  if (*cmdDiff) return cli::RunDiff(file, fileB, cli::DiffOptions{{reveal}, bytes});
  if (*cmdCarriers) return cli::RunCarriers(country, json);
  if (*cmdPresets) return cli::RunPresets(json);
#ifdef CAMTUNE_PROVIDER_DATABASE
  if (*cmdProviders) {
    ProviderDatabase providers(cli::CliProviderSearch(database, argc > 0 ? argv[0] : nullptr));
    return cli::RunProviders(providers, providerCountry, providerName, providerSearch, json);
  }
#endif
  if (*cmdHashPassword) return cli::RunHashPassword();
  if (*cmdCompletion) {
    std::cout << cli::CompletionScript(app, shell);
    return cli::kExitOk;
  }
  return kExitFileError;
}

// Whatever escapes a command (memory exhausted, a library's own exception)
// ends the program with a message and status 2, never with an abort.
int RunCaught(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << "\n";
  } catch (...) {
    std::cerr << "error: an unexpected failure\n";
  }
  return kExitFileError;
}

}  // namespace

#ifdef _WIN32
// Windows hands a program its arguments as UTF-16. They become UTF-8, the
// encoding every command and the file layer take, so that a file name in any
// script ("D:\相机\menu.cfg") reaches the file as typed. A lone surrogate
// has no UTF-8 form: such an argument is refused like any wrong command line.
int wmain(int argc, wchar_t** argv) {
  cli::ProtectSecretsInMemory();
  cli::ConsoleSession console;
  cli::SayWhileWaitingForLocks();
  std::vector<std::string> words;
  for (int i = 0; i < argc; ++i) {
    const std::u16string word(argv[i], argv[i] + std::wcslen(argv[i]));
    std::size_t bad = 0;
    auto utf8 = cli::EncodeUtf8(word, &bad);
    if (!utf8) {
      char unit[8];
      std::snprintf(unit, sizeof unit, "%04X", unsigned(word[bad]));
      std::cerr << "error: argument " << i << " is not valid text: its character " << bad + 1 << " is U+" << unit
                << ", half of a UTF-16 surrogate pair without the other half\n";
      return kExitFileError;
    }
    words.push_back(std::move(*utf8));
  }
  std::vector<char*> pointers;
  pointers.reserve(words.size() + 1);
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return cli::FinishOutput(RunCaught(argc, pointers.data()));
}
#else
int main(int argc, char** argv) {
  cli::ProtectSecretsInMemory();
  cli::ConsoleSession console;
  cli::SayWhileWaitingForLocks();
  return cli::FinishOutput(RunCaught(argc, argv));
}
#endif
