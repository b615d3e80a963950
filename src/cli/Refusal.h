// What any camtune-cli subcommand answers when it will not do what it was
// asked: one line per refused thing, named as the user gave it (a setting, a
// JSON key, a table's line and column), with the reason. The settings
// dialogs' rules answer with RuleResult; a subcommand with CliResult, the same
// shape holding refusals.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "config/rules/RuleResult.h"

namespace camtune::cli {

struct Refusal {
  std::string subject;  // what was refused, as named by the user; may be empty
  std::string message;  // UTF-8: the dialog's own message where a dialog rule refused it

  // "SUBJECT: message", or the message alone.
  std::string Line() const { return subject.empty() ? message : subject + ": " + message; }
  friend bool operator==(const Refusal&, const Refusal&) = default;
};

using Refusals = std::vector<Refusal>;

// The refusals with `where` put before each subject ("table.csv:3" gives
// "table.csv:3: Phone1: ...").
Refusals Located(const std::string& where, Refusals refusals);

// Prints "error: LINE" for each refusal on `out`.
void PrintRefusals(std::ostream& out, std::span<const Refusal> refusals);

// The value a subcommand's step gives, or every reason it refuses.
template <class T>
using CliResult = Result<T, Refusals>;

}  // namespace camtune::cli
