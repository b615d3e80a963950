/*
 * Builds the program's command line, parses it and runs the command it names. A table holds one
 * factory for each command, and Run makes either the single command the first word names or the
 * whole set. Making a command registers its subcommand and options with the CLI11 app, so this
 * must happen before parsing; parsing then writes into the command's own members, and the chosen
 * command's Run gives the exit status. RunCommandLine wraps it all so that an exception ends in a
 * message and status 2.
 */
#include "cli/Command.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/BatchCommand.h"
#include "cli/CarriersCommand.h"
#include "cli/CheckCommand.h"
#include "cli/CommandFiles.h"
#include "cli/CompletionCommand.h"
#include "cli/DiffCommand.h"
#include "cli/HashPasswordCommand.h"
#include "cli/NewCommand.h"
#include "cli/PresetsCommand.h"
#ifdef CAMTUNE_PROVIDER_DATABASE
#include "cli/ProvidersCommand.h"
#endif
#include "cli/SetCommand.h"
#include "cli/ShowCommand.h"

namespace camtune::cli {

// The CLI11 app owns the subcommand and options_ merely points at it, so the app must outlive the
// command. Run declares the app before the list of commands for that reason.
Command::Command(const CommandLine& line, const char* name, const char* summary)
    : line_(line), options_(line.app.add_subcommand(name, summary)) {}

bool Command::Chosen() const { return bool(*options_); }

// CLI11 keeps a reference to `into` and writes it during parsing, so the string must stay at its
// address until then. Members of a command held by unique_ptr do; a local variable of a
// constructor would not.
void Command::AddRequired(const char* name, std::string& into, const char* description) {
  options_->add_option(name, into, description)->required();
}

void Command::AddOption(const char* name, std::string& into, const char* description) {
  options_->add_option(name, into, description);
}

void Command::AddOption(const char* name, std::vector<std::string>& into, const char* description) {
  options_->add_option(name, into, description);
}

void Command::AddOption(const char* name, std::optional<std::string>& into, const char* description,
                        const char* typeName) {
  options_->add_option(name, into, description)->type_name(typeName);
}

void Command::AddFlag(const char* name, bool& into, const char* description) {
  options_->add_flag(name, into, description);
}

void Command::SetFooter(const char* text) { options_->footer(text); }

namespace {

// A command as the list names it: made only when the command line asks for
// it, since scripts start the tool thousands of times and each command's
// options cost allocations at every start. The help's list of commands and
// the completion scripts read every command, so they make them all.
struct Listed {
  const char* name;
  std::unique_ptr<Command> (*make)(const CommandLine& line);
  bool readsEveryCommand;
};

// kReadsEveryCommand is looked up through C, so a command that declares its own constant of that
// name hides the false in Command. The lambda captures nothing, which lets it convert to the plain
// function pointer in Listed.
template <class C>
constexpr Listed List() {
  return {C::kName, [](const CommandLine& line) -> std::unique_ptr<Command> { return std::make_unique<C>(line); },
          C::kReadsEveryCommand};
}

// The commands in the help's order.
// clang-format off
const Listed kCommands[] = {
    List<NewCommand>(),
    List<ShowCommand>(),
    List<CheckCommand>(),
    List<BatchCommand>(),
    List<DiffCommand>(),
    List<SetCommand>(),
#ifdef CAMTUNE_PROVIDER_DATABASE
    List<ProvidersCommand>(),
#endif
    List<CarriersCommand>(),
    List<PresetsCommand>(),
    List<HashPasswordCommand>(),
    List<CompletionCommand>(),
};
// clang-format on

// The command the first word names, if it names one.
const Listed* CommandNamed(int argc, char** argv) {
  if (argc < 2) return nullptr;
  const std::string_view word = argv[1];
  for (const Listed& c : kCommands) {
    if (word == c.name) return &c;
  }
  return nullptr;
}

int Run(int argc, char** argv) {
  CLI::App app{"camtune-cli: inspect, create and check trail-camera configuration files (1792 bytes)."};
  app.footer(kExitStatuses);
  app.require_subcommand(1);
  app.set_version_flag("--version", std::string("camtune-cli ") + CAMTUNE_VERSION);

  const CommandLine line{app, argc > 0 ? argv[0] : nullptr};
  const Listed* named = CommandNamed(argc, argv);
  // With "check FILE" just CheckCommand is made. With "--help", a misspelt word or no word,
  // `named` is null and every command is made, so help and error messages know the full list.
  const bool every = named == nullptr || named->readsEveryCommand;
  std::vector<std::unique_ptr<Command>> made;
  for (const Listed& c : kCommands) {
    if (every || &c == named) made.push_back(c.make(line));
  }

  // The help and version exceptions derive from CLI::ParseError, so their handlers must come
  // first; otherwise asking for help would end with status 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // exit() prints the message; the status it returns is CLI11's own number and is dropped for
    // the one the help documents.
    app.exit(e);
    return kExitFileError;
  }

  for (const auto& command : made) {
    if (command->Chosen()) return command->Run();
  }
  return kExitFileError;
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << "\n";
  } catch (...) {
    std::cerr << "error: an unexpected failure\n";
  }
  return kExitFileError;
}

}  // namespace camtune::cli
