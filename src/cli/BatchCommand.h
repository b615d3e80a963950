// camtune-cli batch: one configuration file per row of a table.
#pragma once

#include <string>
#include <string_view>

#include "cli/Command.h"

namespace camtune::cli {

// The column of the table that names each row's output file.
inline constexpr std::string_view kFileColumn = "File";

// TABLE is CSV (comma-separated, double quotes around a cell that holds a
// comma, quote or line break, "" for a quote inside). Its first line names the
// columns: kFileColumn and any settings as set takes them (names in any case). Each further row
// gives TEMPLATE's record with that row's values applied (an empty cell keeps
// the template's value; a quoted empty cell "" sets an empty text) and is
// written to OUTDIR/<File>, a plain file name.
//
// Every row is checked before anything is written: a refused value is reported
// as "TABLE:LINE: NAME: message" on standard error (every one of them) and no
// file is written (status 1); so are two rows that name one file (one name, or
// two hard links to an existing file). The files are then written one by one,
// each by a replace, and made durable with one flush at the end, under the
// names the check read: a table that changed meanwhile stops the batch with
// nothing written (status 2). A progress line goes to standard error when it
// is a terminal.
int RunBatch(const std::string& templatePath, const std::string& tablePath, const std::string& outDir);

// The command line's "batch".
class BatchCommand : public Command {
 public:
  static constexpr const char* kName = "batch";
  explicit BatchCommand(const CommandLine& line);
  int Run() override;

 private:
  std::string template_, table_, outDir_;
};

}  // namespace camtune::cli
