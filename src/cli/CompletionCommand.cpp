/*
 * Writes completion scripts for bash, zsh and fish from the options the commands registered with
 * CLI11. CommandsOf and OptionsOf first reduce the live CLI11 objects to plain shapes: names,
 * descriptions, and the kind of word each argument takes. One function for each shell then turns
 * those shapes and the setting names into script text, quoting what it embeds. The result mirrors
 * the commands registered on the app at that moment, so they must be made before the script is
 * asked for.
 */
#include "cli/CompletionCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <sstream>
#include <vector>

#ifdef CAMTUNE_PROVIDER_DATABASE
#include "cli/ProvidersCommand.h"
#endif
#include "cli/CommandFiles.h"
#include "cli/ValueParsing.h"

namespace camtune::cli {
namespace {

// What a word of the command line holds, and so what completes it.
enum class WordKind { File, Folder, Setting, Other };

struct OptionShape {
  std::vector<std::string> names;  // "-h", "--help"
  std::string description;
  bool takesValue = false;
  bool fileValue = false;  // the value is a file name (else a word, which completes to nothing)
};

// Positionals stay in command-line order, since the bash and zsh scripts pick a word's kind by its
// position.
struct CommandShape {
  std::string name;
  std::string description;
  std::vector<OptionShape> options;
  std::vector<WordKind> positionals;
  bool lastRepeats = false;  // the last positional takes any number of words
};

// A word's kind, by the name a positional word or an option's value has in the
// command table: NAME=VALUE is a setting, OUTDIR a folder, COUNTRY and PROVIDER
// entries of the catalogue or the provider database, WORD a search word, every
// other one a file.
WordKind KindOf(const std::string& name) {
  // The test for '=' comes first, so a name holding one is a setting whatever its ending. Unlisted
  // names fall through to File, so a new kind of word that is not a file needs its own case here.
  if (name.find('=') != std::string::npos) return WordKind::Setting;
  if (name.ends_with("DIR")) return WordKind::Folder;
  if (name == "COUNTRY" || name == "PROVIDER" || name == "WORD") return WordKind::Other;
  return WordKind::File;
}

std::vector<OptionShape> OptionsOf(const CLI::App& app) {
  std::vector<OptionShape> options;
  for (const CLI::Option* o : app.get_options([](const CLI::Option* o) { return o->nonpositional(); })) {
    // A flag needs no items, so its minimum is 0; an option with a value needs at least 1.
    const bool takesValue = o->get_items_expected_min() > 0;
    // KindOf sees the option's type name here. CLI11's default name for a string, TEXT, matches
    // none of its cases and so counts as a file; an option whose value is a plain word needs a
    // type name that KindOf knows.
    OptionShape shape{{}, o->get_description(), takesValue, takesValue && KindOf(o->get_type_name()) == WordKind::File};
    // CLI11 stores names without their dashes, so they are put back here: "h" becomes "-h" and
    // "json" becomes "--json".
    for (const std::string& s : o->get_snames()) shape.names.push_back("-" + s);
    for (const std::string& l : o->get_lnames()) shape.names.push_back("--" + l);
    options.push_back(std::move(shape));
  }
  return options;
}

std::vector<CommandShape> CommandsOf(const CLI::App& app) {
  std::vector<CommandShape> commands;
  // Subcommands with an empty group are hidden from the help and skipped here too, which keeps the
  // completion command out of its own scripts.
  for (const CLI::App* sub : app.get_subcommands([](const CLI::App* s) { return !s->get_group().empty(); })) {
    CommandShape shape{sub->get_name(), sub->get_description(), OptionsOf(*sub), {}, false};
    for (const CLI::Option* p : sub->get_options([](const CLI::Option* o) { return !o->nonpositional(); })) {
      shape.positionals.push_back(KindOf(p->get_name()));
      // Overwritten on every pass, so the value that remains is that of the last positional.
      shape.lastRepeats = p->get_items_expected_max() > 1;
    }
    commands.push_back(std::move(shape));
  }
  return commands;
}

// Merges the names from all commands, each once, because the bash script skips option values in
// one loop that does not look at which command an option belongs to. A name should therefore take
// a value in every command that has it, or in none.
std::vector<std::string> ValueOptionNames(const std::vector<CommandShape>& commands) {
  std::vector<std::string> names;
  for (const CommandShape& c : commands)
    for (const OptionShape& o : c.options)
      if (o.takesValue)
        for (const std::string& n : o.names)
          if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
  return names;
}

std::string Joined(const std::vector<std::string>& words, std::string_view between) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : std::string(between)) + w;
  return out;
}

// `text` inside single quotes for bash, zsh and fish alike.
std::string Quoted(std::string_view text) {
  // A single quote cannot stand inside single quotes in bash or zsh, so the string is closed, an
  // escaped quote added and the string reopened: it's becomes 'it'\''s'.
  std::string out = "'";
  for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// A description for zsh's _arguments ([...]) and _describe (NAME:...) entries.
std::string ZshText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // Brackets and colons delimit the parts of a zsh entry, so in a text they need a backslash, as
    // does the backslash itself: "a:b" becomes "a\:b".
    if (c == '[' || c == ']' || c == ':' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// These words are the labels tested by "case $kind" in BashScript, so the two must change
// together. "other" has no branch there and so completes to nothing.
std::string BashWord(WordKind kind) {
  switch (kind) {
    case WordKind::File: return "file";
    case WordKind::Folder: return "folder";
    case WordKind::Setting: return "setting";
    case WordKind::Other: break;
  }
  return "other";
}

// A command's line in the bash script's case: its options, those that take a
// value (and of them those whose value is a word), its positional words' kinds.
std::string BashCommandCase(const CommandShape& c) {
  // A command check with one file word and just the help option gives: 'check') options='-h
  // --help' values='' wordvalues='' kinds=(file) ;;
  std::vector<std::string> names, values, wordValues, kinds;
  for (const OptionShape& o : c.options) {
    names.insert(names.end(), o.names.begin(), o.names.end());
    if (o.takesValue) values.insert(values.end(), o.names.begin(), o.names.end());
    if (o.takesValue && !o.fileValue) wordValues.insert(wordValues.end(), o.names.begin(), o.names.end());
  }
  for (const WordKind k : c.positionals) kinds.push_back(BashWord(k));
  return "        " + Quoted(c.name) + ") options=" + Quoted(Joined(names, " ")) +
         " values=" + Quoted(Joined(values, " ")) + " wordvalues=" + Quoted(Joined(wordValues, " ")) + " kinds=(" +
         Joined(kinds, " ") + ")" + (c.lastRepeats ? " repeats=1" : "") + " ;;\n";
}

std::string BashScript(const CLI::App& app, const std::vector<CommandShape>& commands,
                       const std::vector<std::string>& settings) {
  // Where no command has been typed yet, the choices are the command names and the program's own
  // options.
  std::vector<std::string> top;
  top.reserve(commands.size());
  for (const CommandShape& c : commands) top.push_back(c.name);
  for (const OptionShape& o : OptionsOf(app)) top.insert(top.end(), o.names.begin(), o.names.end());
  const std::vector<std::string> valueOptions = ValueOptionNames(commands);

  std::ostringstream s;
  // "-n =" keeps '=' from splitting words, so NAME=VALUE reaches the script as one word. Without
  // it the later test for '=' in $cur would not see the whole setting.
  s << "# bash completion for camtune-cli, made by the program from its own command table\n"
       "# (camtune-cli completion bash). Needs the bash-completion package.\n"
       "_camtune_cli() {\n"
       "    local cur prev words cword\n"
       "    _init_completion -n = || return\n"
       "    # the subcommand, and how many of its positional words come before the cursor\n"
       "    local command='' positional=0 i\n"
       "    for ((i = 1; i < cword; i++)); do\n"
       "        case ${words[i]} in\n";
  // The names become one pattern such as "-o|--out", whose branch steps over the value so that it
  // is not counted as a command or positional word. With no names the pattern would be empty, a
  // syntax error in bash, so the line is left out.
  if (!valueOptions.empty()) s << "            " << Joined(valueOptions, "|") << ") ((i++)) ;;\n";
  // Bash takes the first branch that matches, so this one for the remaining options must follow
  // the value options. In "camtune-cli diff a" with the cursor on the next word, diff becomes the
  // command and a raises positional to 1, so kinds[1] decides what is offered.
  s << "            -*) ;;\n"
       "            *) if [[ -z $command ]]; then command=${words[i]}; else ((positional++)); fi ;;\n"
       "        esac\n"
       "    done\n"
       "    local options='' values='' wordvalues='' repeats=0\n"
       "    local -a kinds=()\n"
       "    case $command in\n"
       "        '') COMPREPLY=($(compgen -W "
    << Quoted(Joined(top, " ")) << " -- \"$cur\")); return ;;\n";
  for (const CommandShape& c : commands) s << BashCommandCase(c);
  // The word before the cursor is tested first, since after an option with a value the current
  // word belongs to that option. Past the last positional a repeating command reuses its last
  // kind. For a setting, "-S =" with nospace leaves the cursor right behind "NAME=", and nothing
  // more is offered once the word holds '='.
  s << "        *) return ;;\n"
       "    esac\n"
       "    if [[ -n $values && \" $values \" == *\" $prev \"* ]]; then\n"
       "        [[ \" $wordvalues \" == *\" $prev \"* ]] || _filedir\n"
       "        return\n"
       "    fi\n"
       "    if [[ $cur == -* ]]; then COMPREPLY=($(compgen -W \"$options\" -- \"$cur\")); return; fi\n"
       "    local kind=${kinds[positional]-}\n"
       "    if [[ -z $kind && $repeats == 1 ]]; then kind=${kinds[-1]}; fi\n"
       "    case $kind in\n"
       "        file) _filedir ;;\n"
       "        folder) _filedir -d ;;\n"
       "        setting)\n"
       "            if [[ $cur != *=* ]]; then\n"
       "                COMPREPLY=($(compgen -S = -W "
    << Quoted(Joined(settings, " "))
    << " -- \"$cur\"))\n"
       "                compopt -o nospace\n"
       "            fi ;;\n"
       "    esac\n"
       "}\n"
       "complete -F _camtune_cli camtune-cli\n";
  return s.str();
}

std::string ZshOptionArguments(const std::vector<OptionShape>& options) {
  std::string out;
  for (const OptionShape& o : options) {
    // The list in parentheses tells zsh which spellings exclude each other: with -h and --help
    // both entries begin with "(-h --help)", so once one is typed the other is no longer offered.
    const std::string exclusive = o.names.size() > 1 ? "(" + Joined(o.names, " ") + ")" : "";
    for (const std::string& n : o.names)
      out += " \\\n            " + Quoted(exclusive + n + "[" + ZshText(o.description) + "]" +
                                          (o.fileValue    ? ":file:_files"
                                           : o.takesValue ? ":word: "
                                                          : ""));
  }
  return out;
}

std::string ZshScript(const CLI::App& app, const std::vector<CommandShape>& commands,
                      const std::vector<std::string>& settings) {
  std::ostringstream s;
  // The first word sets the state "command". The doubled colon in "*::argument" narrows the words
  // to those after the options, so $line[1] is the command and the inner _arguments call counts
  // positions from it.
  s << "#compdef camtune-cli\n"
       "# zsh completion for camtune-cli, made by the program from its own command table\n"
       "# (camtune-cli completion zsh).\n"
       "_camtune_cli_settings() {\n"
       "    compadd -S = -- "
    << Joined(settings, " ")
    << "\n"
       "}\n"
       "_camtune_cli() {\n"
       "    local curcontext=$curcontext state line\n"
       "    _arguments -C"
    << ZshOptionArguments(OptionsOf(app))
    << " \\\n"
       "            '1:command:->command' '*::argument:->argument'\n"
       "    case $state in\n"
       "    command)\n"
       "        local -a commands=(";
  // Name and description are escaped separately, because the colon joining them must stay bare for
  // _describe to split there.
  for (const CommandShape& c : commands)
    s << "\n            " << Quoted(ZshText(c.name) + ":" + ZshText(c.description));
  s << ")\n"
       "        _describe -t commands 'camtune-cli command' commands ;;\n"
       "    argument)\n"
       "        case $line[1] in\n";
  for (const CommandShape& c : commands) {
    s << "        " << Quoted(c.name) << ")\n            _arguments" << ZshOptionArguments(c.options);
    for (std::size_t i = 0; i < c.positionals.size(); ++i) {
      // Positions in zsh count from 1, and '*' stands for all remaining words. A file followed by
      // repeated settings gives '1:argument:_files' and '*:setting:_camtune_cli_settings'.
      const bool rest = c.lastRepeats && i + 1 == c.positionals.size();
      const std::string action = c.positionals[i] == WordKind::File      ? "_files"
                                 : c.positionals[i] == WordKind::Folder  ? "_files -/"
                                 : c.positionals[i] == WordKind::Setting ? "_camtune_cli_settings"
                                                                         : " ";
      s << " \\\n            "
        << Quoted((rest ? std::string("*") : std::to_string(i + 1)) + ":" +
                  (c.positionals[i] == WordKind::Setting ? "setting" : "argument") + ":" + action);
    }
    s << " ;;\n";
  }
  s << "        esac ;;\n"
       "    esac\n"
       "}\n"
       "_camtune_cli \"$@\"\n";
  return s.str();
}

std::string FishScript(const CLI::App& app, const std::vector<CommandShape>& commands,
                       const std::vector<std::string>& settings) {
  std::ostringstream s;
  // "-f" turns off fish's file names for the whole program; the "-F" on single options and
  // commands below turns them back on where a file or folder belongs.
  s << "# fish completion for camtune-cli, made by the program from its own command table\n"
       "# (camtune-cli completion fish).\n"
       "complete -c camtune-cli -f\n";
  const auto option = [&s](const std::string& condition, const OptionShape& o) {
    s << "complete -c camtune-cli -n " << Quoted(condition);
    // Fish wants names without dashes, long after -l and short after -s: "--json" gives " -l json"
    // and "-h" gives " -s h".
    for (const std::string& n : o.names) s << (n.starts_with("--") ? " -l " + n.substr(2) : " -s " + n.substr(1));
    s << (o.fileValue ? " -r -F" : o.takesValue ? " -r" : "") << " -d " << Quoted(o.description) << "\n";
  };
  for (const OptionShape& o : OptionsOf(app)) option("__fish_use_subcommand", o);
  for (const CommandShape& c : commands)
    s << "complete -c camtune-cli -n __fish_use_subcommand -a " << Quoted(c.name) << " -d " << Quoted(c.description)
      << "\n";
  for (const CommandShape& c : commands) {
    const std::string seen = "__fish_seen_subcommand_from " + c.name;
    for (const OptionShape& o : c.options) option(seen, o);
    const auto has = [&c](WordKind k) {
      return std::find(c.positionals.begin(), c.positionals.end(), k) != c.positionals.end();
    };
    // Unlike the other two scripts, this one does not count positions: a command with any file or
    // folder word offers files at each of them.
    if (has(WordKind::File) || has(WordKind::Folder)) s << "complete -c camtune-cli -n " << Quoted(seen) << " -F\n";
    // Joining with "= " and adding a final "=" puts the sign behind each name: A and B become "A=
    // B=".
    if (has(WordKind::Setting))
      s << "complete -c camtune-cli -n " << Quoted(seen) << " -a " << Quoted(Joined(settings, "= ") + "=") << "\n";
  }
  return s.str();
}

}  // namespace

std::string CompletionScript(const CLI::App& app, std::string_view shell) {
  const std::vector<CommandShape> commands = CommandsOf(app);
  // Provider= goes in second place, so SettingNames() must give at least one name when the
  // provider database is built in.
  std::vector<std::string> settings;
  for (const std::string_view name : SettingNames()) settings.emplace_back(name);
#ifdef CAMTUNE_PROVIDER_DATABASE
  // Provider= stands for the settings a provider of the database gives, as
  // Carrier= for those of a catalogue's carrier.
  settings.insert(settings.begin() + 1, std::string(kProviderSetting));
#endif
  if (shell == "bash") return BashScript(app, commands, settings);
  if (shell == "zsh") return ZshScript(app, commands, settings);
  if (shell == "fish") return FishScript(app, commands, settings);
  // An unknown shell gives an empty script. From the command line this does not arise, as the
  // check on SHELL refuses such a word while parsing.
  return {};
}

CompletionCommand::CompletionCommand(const CommandLine& line)
    : Command(line, kName, "Print the shell completion script for SHELL.") {
  // The empty group hides the command from the help's list and is also what CommandsOf filters on.
  options().group("");
  // Added through CLI11 itself because the Add functions of Command offer no way to limit a word
  // to a set of values.
  options()
      .add_option("SHELL", shell_, "bash, zsh or fish")
      ->required()
      ->check(CLI::IsMember(std::vector<std::string>(std::begin(kCompletionShells), std::end(kCompletionShells))));
}

int CompletionCommand::Run() {
  // Reads the whole app, not just this command's part, so a command that was not made before
  // parsing would be absent from the script.
  std::cout << CompletionScript(line().app, shell_);
  return kExitOk;
}

}  // namespace camtune::cli
