// camtune-cli: inspect, create and check camera configuration files from a shell.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

// Every value the command line can give, whichever command reads it.
struct Arguments {
  std::string file, fileB, table, outDir, country, shell;
  bool force = false, json = false, reveal = false, bytes = false;
  cli::SetRequest set;
  std::string database, providerCountry, providerName;
  std::optional<std::string> providerSearch;
  const char* argv0 = nullptr;
};

// One row per command: its name and summary, the options it takes, and what it
// runs. A call builds only the command it names: scripts start the tool
// thousands of times, and each command's options cost allocations at every
// start. The help's list of commands and the completion scripts read the whole
// table, so they build every row. The order is the help's order.
struct Command {
  const char* name;
  const char* summary;
  void (*options)(CLI::App& cmd, Arguments& a);
  int (*run)(Arguments& a, const CLI::App& app);
  bool readsTable = false;  // needs every other command built too
};

const Command kCommands[] = {
    {"new", "Write the factory-default configuration file.",
     [](CLI::App& cmd, Arguments& a) {
       cmd.add_option("FILE", a.file, "file to write")->required();
       cmd.add_flag("--force", a.force, "replace FILE if it exists");
       cmd.footer(kExitStatuses);
     },
     [](Arguments& a, const CLI::App&) { return cli::RunNew(a.file, a.force); }},
    {"show", "Print every setting of a configuration file.",
     [](CLI::App& cmd, Arguments& a) {
       cmd.add_option("FILE", a.file, "configuration file")->required();
       cmd.add_flag("--json", a.json, "print one JSON object keyed by field name");
       cmd.add_flag("--reveal", a.reveal, "print passwords in the clear");
       cmd.footer(kExitStatuses);
     },
     [](Arguments& a, const CLI::App&) { return cli::RunShow(a.file, a.json, cli::ShowOptions{a.reveal}); }},
    {"check", "Check that the camera can take a configuration file.",
     [](CLI::App& cmd, Arguments& a) {
       cmd.add_option("FILE", a.file, "configuration file")->required();
       cmd.footer(kExitStatuses);
     },
     [](Arguments& a, const CLI::App&) { return cli::RunCheck(a.file); }},
    {"batch", "Write one configuration file per row of a CSV table.",
     [](CLI::App& cmd, Arguments& a) {
       cmd.add_option("TEMPLATE", a.file, "configuration file the rows start from")->required();
       cmd.add_option("TABLE", a.table, "CSV: a File column and columns named like set's settings")->required();
       cmd.add_option("OUTDIR", a.outDir, "folder for the files (made if missing)")->required();
       cmd.footer(kExitStatuses);
     },
     [](Arguments& a, const CLI::App&) { return cli::RunBatch(a.file, a.table, a.outDir); }},
    {"diff", "Print the settings that differ between two configuration files.",
     [](CLI::App& cmd, Arguments& a) {
       cmd.add_option("A", a.file, "first configuration file")->required();
       cmd.add_option("B", a.fileB, "second configuration file")->required();
       cmd.add_flag("--reveal", a.reveal, "print passwords in the clear");
       cmd.add_flag("--bytes", a.bytes, "also print the texts stored in other bytes that read the same");
       cmd.footer(kExitStatuses);
     },
     [](Arguments& a, const CLI::App&) {
       return cli::RunDiff(a.file, a.fileB, cli::DiffOptions{{a.reveal}, a.bytes});
     }},
    {"set", "Change named settings of a configuration file and save it.",
     [](CLI::App& cmd, Arguments& a) {
       cmd.add_option("FILE", a.set.file, "configuration file")->required();
       cmd.add_option("NAME=VALUE", a.set.settings,
                      "settings as show prints them: ImageSize=1, \"Timer1Start=6:30\", ...");
       cmd.add_flag("--new", a.set.fromDefaults, "start from the factory defaults instead of FILE's settings");
       cmd.add_flag("--force", a.set.force, "with --new: replace FILE if it exists");
       cmd.add_option("--from-json", a.set.jsonPath,
                      "restore the state show --json --reveal printed (- reads standard input)");
#ifdef CAMTUNE_PROVIDER_DATABASE
       cmd.add_option("--database", a.set.database, "the mobile provider database that Provider= reads");
       a.set.argv0 = a.argv0;
#endif
       cmd.footer(kExitStatuses);
     },
     [](Arguments& a, const CLI::App&) { return cli::RunSet(a.set); }},
#ifdef CAMTUNE_PROVIDER_DATABASE
    {"providers",
     "List the mobile provider database: countries, a country's providers, a provider's APNs, or the providers "
     "a search word finds.",
     [](CLI::App& cmd, Arguments& a) {
       cmd.add_option("COUNTRY", a.providerCountry, "ISO code or name");
       cmd.add_option("PROVIDER", a.providerName, "provider name");
       cmd.add_option("--search", a.providerSearch,
                      "the providers whose name holds WORD, ignoring case: COUNTRY's, else every country's")
           ->type_name("WORD");
       cmd.add_flag("--json", a.json, "print JSON");
       cmd.add_option("--database", a.database,
                      "serviceproviders.xml to read (default: $CAMTUNE_PROVIDER_DATABASE, then "
                      "/usr/share/mobile-broadband-provider-info/serviceproviders.xml)");
       cmd.footer(kExitStatuses);
     },
     [](Arguments& a, const CLI::App&) {
       ProviderDatabase providers(cli::CliProviderSearch(a.database, a.argv0));
       return cli::RunProviders(providers, a.providerCountry, a.providerName, a.providerSearch, a.json);
     }},
#endif
    {"carriers", "List the built-in carrier catalogue: countries, or one country's carriers.",
     [](CLI::App& cmd, Arguments& a) {
       cmd.add_option("COUNTRY", a.country, "country index or name");
       cmd.add_flag("--json", a.json, "print JSON");
       cmd.footer(kExitStatuses);
     },
     [](Arguments& a, const CLI::App&) { return cli::RunCarriers(a.country, a.json); }},
    {"presets", "List the built-in mail-provider presets.",
     [](CLI::App& cmd, Arguments& a) {
       cmd.add_flag("--json", a.json, "print JSON");
       cmd.footer(kExitStatuses);
     },
     [](Arguments& a, const CLI::App&) { return cli::RunPresets(a.json); }},
    {"hash-password", cli::kHashPasswordSummary,
     [](CLI::App& cmd, Arguments&) { cmd.footer(cli::kHashPasswordFooter); },
     [](Arguments&, const CLI::App&) { return cli::RunHashPassword(); }},
    // The shell completion scripts, made from the commands above; hidden from
    // the help (no group), since the package installs them where the shells look.
    {"completion", "Print the shell completion script for SHELL.",
     [](CLI::App& cmd, Arguments& a) {
       cmd.group("");
       cmd.add_option("SHELL", a.shell, "bash, zsh or fish")
           ->required()
           ->check(CLI::IsMember(
               std::vector<std::string>(std::begin(cli::kCompletionShells), std::end(cli::kCompletionShells))));
     },
     [](Arguments& a, const CLI::App& app) {
       std::cout << cli::CompletionScript(app, a.shell);
       return cli::kExitOk;
     },
     true},
};

// The row the first word names, if it names one.
const Command* CommandNamed(int argc, char** argv) {
  if (argc < 2) return nullptr;
  const std::string_view word = argv[1];
  for (const Command& c : kCommands) {
    if (word == c.name) return &c;
  }
  return nullptr;
}

int Run(int argc, char** argv) {
  CLI::App app{"camtune-cli: inspect, create and check trail-camera configuration files (1792 bytes)."};
  app.footer(kExitStatuses);
  app.require_subcommand(1);
  app.set_version_flag("--version", std::string("camtune-cli ") + CAMTUNE_VERSION);

  Arguments arguments;
  arguments.argv0 = argc > 0 ? argv[0] : nullptr;
  const Command* named = CommandNamed(argc, argv);
  const bool whole = named == nullptr || named->readsTable;
  std::vector<std::pair<const Command*, CLI::App*>> built;
  for (const Command& c : kCommands) {
    if (!whole && &c != named) continue;
    CLI::App* cmd = app.add_subcommand(c.name, c.summary);
    c.options(*cmd, arguments);
    built.emplace_back(&c, cmd);
  }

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

  for (const auto& [command, cmd] : built) {
    if (*cmd) return command->run(arguments, app);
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
