#include "cli/BatchCommand.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <vector>

#include "cli/CommandFiles.h"
#include "cli/Console.h"
#include "cli/ValueParsing.h"
#include "config/ConfigFile.h"

namespace camtune::cli {
namespace {

struct Cell {
  std::string text;
  bool quoted = false;
};

struct Row {
  std::size_t line = 0;  // where the row starts in the table, from 1
  std::vector<Cell> cells;
};

// RFC 4180 records; a line break inside quotes belongs to the cell. A UTF-8
// byte-order mark at the start (as spreadsheets write it) is skipped. nullopt
// with `error` set for a quote left open.
std::optional<std::vector<Row>> ParseCsv(std::string_view text, std::string& error) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<Row> rows;
  Row row{1, {}};
  Cell cell;
  std::size_t line = 1;
  bool inQuotes = false, rowHasContent = false;
  const auto endCell = [&] {
    row.cells.push_back(std::move(cell));
    cell = Cell{};
  };
  const auto endRow = [&] {
    endCell();
    if (rowHasContent) rows.push_back(std::move(row));
    row = Row{line + 1, {}};
    rowHasContent = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inQuotes) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        cell.text += '"';
        ++i;
      } else if (c == '"') {
        inQuotes = false;
      } else {
        if (c == '\n') ++line;
        cell.text += c;
      }
      continue;
    }
    if (c == '"') {
      inQuotes = cell.quoted = rowHasContent = true;
    } else if (c == ',') {
      rowHasContent = true;
      endCell();
    } else if (c == '\n') {
      endRow();
      ++line;
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      continue;
    } else {
      rowHasContent = true;
      cell.text += c;
    }
  }
  if (inQuotes) {
    error = "line " + std::to_string(row.line) + ": a quoted cell is never closed";
    return std::nullopt;
  }
  if (rowHasContent) endRow();
  return rows;
}

// A plain name inside OUTDIR: a table must not write elsewhere.
bool IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
      name.find('\0') != std::string::npos)
    return false;
#ifdef _WIN32
  // Windows reads '\\' and ':' (a drive, a data stream) as path syntax and
  // refuses a few more characters; it drops trailing dots and spaces, so
  // "a.cfg." would be "a.cfg"; and a device name with any extension opens the
  // device ("NUL.cfg" is the null device: nothing would be written).
  if (name.find_first_of("\\:*?\"<>|") != std::string::npos || name.back() == '.' || name.back() == ' ') return false;
  for (const char c : name)
    if (static_cast<unsigned char>(c) < 0x20) return false;
  std::string stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  for (char& c : stem) c = char(std::toupper(static_cast<unsigned char>(c)));
  const bool numbered =
      stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '1' && stem[3] <= '9';
  if (numbered || stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL") return false;
#endif
  return true;
}

// Two names for one file: Windows compares file names without regard to case.
std::string SameFileKey(const std::string& name) {
#ifdef _WIN32
  std::string key = name;
  for (char& c : key) c = char(std::tolower(static_cast<unsigned char>(c)));
  return key;
#else
  return name;
#endif
}

struct Output {
  std::string name;
  CameraConfig config;
};

class Progress {
 public:
  explicit Progress(std::size_t total) : total_(total), shown_(IsTerminal(StandardStream::Error) && total >= 100) {}
  void Step(std::size_t done) {
    if (!shown_ || (done % 100 != 0 && done != total_)) return;
    std::cerr << "\rwritten " << done << " of " << total_ << " files" << (done == total_ ? "\n" : "") << std::flush;
  }

 private:
  std::size_t total_;
  bool shown_;
};

}  // namespace

int RunBatch(const std::string& templatePath, const std::string& tablePath, const std::string& outDir) {
  const auto base = LoadForCommand(templatePath);
  if (!base) return kExitFileError;
  std::ifstream in(PathFromUtf8(tablePath), std::ios::binary);
  if (!in) {
    std::cerr << "error: cannot open " << tablePath << "\n";
    return kExitFileError;
  }
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  std::string csvError;
  const auto rows = ParseCsv(text, csvError);
  if (!rows) {
    std::cerr << "error: " << tablePath << ": " << csvError << "\n";
    return kExitFileError;
  }
  if (rows->empty()) {
    std::cerr << "error: " << tablePath << " has no header line\n";
    return kExitFileError;
  }

  // The header: the file column once, every other column a setting.
  const Row& header = rows->front();
  std::optional<std::size_t> fileColumn;
  Refusals problems;
  std::set<std::string> seen;
  const std::string headerAt = tablePath + ":" + std::to_string(header.line);
  for (std::size_t i = 0; i < header.cells.size(); ++i) {
    const std::string& name = header.cells[i].text;
    if (!seen.insert(name).second) problems.push_back({headerAt + ": " + name, "a second column of that name"});
    if (name == kFileColumn)
      fileColumn = i;
    else if (!IsSettingName(name))
      problems.push_back({headerAt + ": " + name, "no such setting (see camtune-cli show)"});
  }
  if (!fileColumn)
    problems.push_back({headerAt, "no column \"" + std::string(kFileColumn) + "\" for the output file names"});
  if (!problems.empty()) {
    PrintRefusals(std::cerr, problems);
    return kExitProblems;
  }

  // Every row is checked before anything is written.
  std::vector<Output> outputs;
  std::set<std::string> names;
  for (std::size_t r = 1; r < rows->size(); ++r) {
    const Row& row = (*rows)[r];
    const std::string rowAt = tablePath + ":" + std::to_string(row.line);
    if (row.cells.size() != header.cells.size()) {
      problems.push_back(
          {rowAt, std::to_string(row.cells.size()) + " cells, the header has " + std::to_string(header.cells.size())});
      continue;
    }
    const std::string fileAt = rowAt + ": " + std::string(kFileColumn);
    const std::string& name = row.cells[*fileColumn].text;
    if (!IsPlainFileName(name))
      problems.push_back({fileAt, "\"" + name + "\" is not a plain file name"});
    else if (!names.insert(SameFileKey(name)).second)
      problems.push_back({fileAt, "\"" + name + "\" is named by an earlier row"});
    std::vector<Setting> settings;
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
      if (i == *fileColumn || (row.cells[i].text.empty() && !row.cells[i].quoted)) continue;
      settings.push_back({header.cells[i].text, row.cells[i].text});
    }
    const auto config = ApplySettings(*base, settings);
    if (!config) {
      const Refusals refused = Located(rowAt, config.refusals());
      problems.insert(problems.end(), refused.begin(), refused.end());
      continue;
    }
    outputs.push_back({name, *config});
  }
  if (!problems.empty()) {
    PrintRefusals(std::cerr, problems);
    std::cerr << "nothing was written\n";
    return kExitProblems;
  }

  std::error_code ec;
  std::filesystem::create_directories(PathFromUtf8(outDir), ec);
  if (ec) {
    std::cerr << "error: cannot make the folder " << outDir << ": " << ec.message() << "\n";
    return kExitFileError;
  }
  Progress progress(outputs.size());
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const SaveResult saved = SaveConfigFileDeferred(outDir + "/" + outputs[i].name, outputs[i].config);
    if (!saved.ok) {
      std::cerr << "error: cannot write " << saved.error << " (" << i << " files were written before it)\n";
      return kExitFileError;
    }
    progress.Step(i + 1);
  }
  const WriteResult synced = SyncFolder(outDir);
  if (!synced.ok) {
    std::cerr << "error: the files could not be flushed to the device: " << synced.error << "\n";
    return kExitFileError;
  }
  return kExitOk;
}

}  // namespace camtune::cli
