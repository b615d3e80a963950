#include "cli/BatchCommand.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "cli/CommandFiles.h"
#include "cli/Console.h"
#include "cli/ValueParsing.h"
#include "config/ConfigFile.h"
#include "config/FileIo.h"

namespace camtune::cli {
// Header names are read without regard to case; the file column's name must
// then name no setting.
static_assert(FieldNamed(kFileColumn) == nullptr);

namespace {

struct Cell {
  std::string text;
  bool quoted = false;
};

struct Row {
  std::size_t line = 0;  // where the row starts in the table, from 1
  std::vector<Cell> cells;
};

// The longest record a table may hold: far more than any row of settings.
constexpr std::size_t kLongestRecord = std::size_t{64} * 1024;

// RFC 4180 records, read one at a time from the table so that a table of any
// length needs no more memory than its longest record; a line break inside
// quotes belongs to the cell. A UTF-8 byte-order mark at the start (as
// spreadsheets write it) is skipped.
class CsvReader {
 public:
  explicit CsvReader(std::FILE* file) : file_(file) {}

  // Back to the first record, for another pass.
  bool Rewind() {
    if (std::fseek(file_, 0, SEEK_SET) != 0) return Fail(std::strerror(errno));
    at_ = end_ = 0;
    line_ = 1;
    Fill();
    static constexpr unsigned char kByteOrderMark[] = {0xEF, 0xBB, 0xBF};
    if (end_ >= 3 && std::equal(kByteOrderMark, kByteOrderMark + 3, buffer_.begin())) at_ = 3;
    return error_.empty();
  }

  // The next record with content, or false at the end of the table or on an
  // error (error() says which).
  bool Next(Row& row) {
    for (;;) {
      row.line = line_;
      row.cells.clear();
      Cell cell;
      bool inQuotes = false, content = false;
      std::size_t size = 0;
      int c = 0;
      while ((c = Get()) != EOF) {
        if (++size > kLongestRecord)
          return Fail("line " + std::to_string(row.line) + ": longer than " + std::to_string(kLongestRecord) +
                      " bytes");
        if (inQuotes) {
          if (c == '"' && Peek() == '"') {
            Get();
            cell.text += '"';
          } else if (c == '"') {
            inQuotes = false;
          } else {
            if (c == '\n') ++line_;
            cell.text += char(c);
          }
          continue;
        }
        if (c == '"') {
          inQuotes = cell.quoted = content = true;
        } else if (c == ',') {
          content = true;
          row.cells.push_back(std::move(cell));
          cell = Cell{};
        } else if (c == '\n') {
          ++line_;
          break;
        } else if (c == '\r' && Peek() == '\n') {
          continue;
        } else {
          content = true;
          cell.text += char(c);
        }
      }
      if (!error_.empty()) return false;
      if (inQuotes) return Fail("line " + std::to_string(row.line) + ": a quoted cell is never closed");
      row.cells.push_back(std::move(cell));
      if (content) return true;
      if (c == EOF) return false;
    }
  }

  const std::string& error() const { return error_; }

 private:
  int Peek() {
    if (at_ == end_ && !Fill()) return EOF;
    return buffer_[at_];
  }
  int Get() {
    const int c = Peek();
    if (c != EOF) ++at_;
    return c;
  }
  bool Fill() {
    if (!error_.empty()) return false;
    at_ = 0;
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    if (end_ == 0 && std::ferror(file_)) Fail(std::strerror(errno));
    return end_ > 0;
  }
  bool Fail(const std::string& why) {
    if (error_.empty()) error_ = why;
    return false;
  }

  std::FILE* file_;
  std::array<unsigned char, 65536> buffer_{};
  std::size_t at_ = 0, end_ = 0;
  std::size_t line_ = 1;
  std::string error_;
};

// A plain name inside OUTDIR: a table must not write elsewhere.
bool IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
      name.find('\0') != std::string::npos)
    return false;  // NOLINT(readability-simplify-boolean-expr): Windows has more checks below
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
  // NOLINTNEXTLINE(readability-simplify-boolean-expr): the last of the refusals, as on every system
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

// A table is read several times (checked, written, named): a pipe is first
// copied into an unnamed temporary file. Anything but a regular file or a pipe
// is refused: a folder, or a device such as /dev/zero, which never ends.
using TableFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::optional<TableFile> OpenTable(const std::string& path) {
  const auto refuse = [&](const std::string& why) -> std::optional<TableFile> {
    std::cerr << "error: cannot read " << path << ": " << why << "\n";
    return std::nullopt;
  };
  std::error_code ec;
  const auto kind = std::filesystem::status(PathFromUtf8(path), ec).type();
  if (ec) return refuse(ec.message());
  if (kind == std::filesystem::file_type::directory) return refuse("it is a folder, not a table");
  if (kind != std::filesystem::file_type::regular && kind != std::filesystem::file_type::fifo)
    return refuse("not a regular file or a pipe");
#ifdef _WIN32
  TableFile file(::_wfopen(PathFromUtf8(path).c_str(), L"rb"), &std::fclose);
#else
  TableFile file(std::fopen(path.c_str(), "rb"), &std::fclose);
#endif
  if (!file) return refuse(std::strerror(errno));
  if (kind == std::filesystem::file_type::regular) return file;
  TableFile copy(std::tmpfile(), &std::fclose);
  if (!copy) return refuse(std::string("no temporary file for the piped table: ") + std::strerror(errno));
  char block[65536];
  for (std::size_t n = 0; (n = std::fread(block, 1, sizeof block, file.get())) > 0;)
    if (std::fwrite(block, 1, n, copy.get()) != n) return refuse(std::strerror(errno));
  if (std::ferror(file.get())) return refuse(std::strerror(errno));
  if (std::fflush(copy.get()) != 0) return refuse(std::strerror(errno));
  return copy;
}

// A row's output name as a number, for finding two rows that name one file
// without keeping every name.
std::uint64_t NameHash(const std::string& key) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const unsigned char c : key) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

class Progress {
 public:
  explicit Progress(std::size_t total) : total_(total), shown_(IsTerminal(StandardStream::Error) && total >= 100) {}
  void Step(std::size_t done) const {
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
  auto table = OpenTable(tablePath);
  if (!table) return kExitFileError;
  CsvReader reader(table->get());
  const auto readFailed = [&] {
    std::cerr << "error: " << tablePath << ": " << reader.error() << "\n";
    return kExitFileError;
  };
  Row header;
  if (!reader.Rewind()) return readFailed();
  if (!reader.Next(header)) {
    if (!reader.error().empty()) return readFailed();
    std::cerr << "error: " << tablePath << " has no header line\n";
    return kExitFileError;
  }

  // The header: the file column once, every other column a setting.
  std::optional<std::size_t> fileColumn;
  Refusals problems;
  std::set<std::string> seen;
  const std::string headerAt = tablePath + ":" + std::to_string(header.line);
  std::vector<std::string> columns;  // each column's name in its own spelling
  for (std::size_t i = 0; i < header.cells.size(); ++i) {
    const std::string& given = header.cells[i].text;
    const auto setting = SettingNamed(given);
    const bool isFile = SameNameIgnoringCase(given, kFileColumn);
    const std::string name = isFile ? std::string(kFileColumn) : setting ? std::string(*setting) : given;
    columns.push_back(name);
    if (!seen.insert(name).second) problems.push_back({headerAt + ": " + name, "a second column of that name"});
    if (isFile)
      fileColumn = i;
    else if (!setting)
      problems.push_back({headerAt + ": " + name, "no such setting (see camtune-cli show)"});
  }
  if (!fileColumn)
    problems.push_back({headerAt, "no column \"" + std::string(kFileColumn) + "\" for the output file names"});
  if (!problems.empty()) {
    PrintRefusals(std::cerr, problems);
    return kExitProblems;
  }

  // A row's record, or its refusals.
  const auto recordOf = [&](const Row& row) {
    std::vector<Setting> settings;
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
      if (i == *fileColumn || (row.cells[i].text.empty() && !row.cells[i].quoted)) continue;
      settings.push_back({columns[i], row.cells[i].text});
    }
    return ApplySettings(*base, settings);
  };
  // Rewinds past the header for another pass.
  const auto toFirstRow = [&] {
    Row skipped;
    return reader.Rewind() && reader.Next(skipped);
  };

  // Every row is checked before anything is written, keeping no more than a
  // number per row: a first pass counts the problems and notes the names'
  // numbers; where it found any, or two rows whose names share a number, a
  // second pass reports them in the table's order.
  const auto nameRefusal = StagedFolder::NameCheck(outDir);
  std::vector<std::uint64_t> hashes;
  std::set<std::uint64_t> suspects;
  std::size_t rows = 0;
  const auto checkRows = [&](bool report) -> std::optional<std::size_t> {
    std::size_t found = 0;
    std::set<std::string> suspectNames;
    Row row;
    if (!toFirstRow()) return std::nullopt;
    while (reader.Next(row)) {
      if (!report) ++rows;
      const std::string rowAt = tablePath + ":" + std::to_string(row.line);
      Refusals refused;
      if (row.cells.size() != header.cells.size()) {
        refused.push_back({rowAt, std::to_string(row.cells.size()) + " cells, the header has " +
                                      std::to_string(header.cells.size())});
      } else {
        const std::string fileAt = rowAt + ": " + std::string(kFileColumn);
        const std::string& name = row.cells[*fileColumn].text;
        if (!IsPlainFileName(name)) {
          refused.push_back({fileAt, "\"" + name + "\" is not a plain file name"});
        } else if (const std::string tooLong = nameRefusal(name); !tooLong.empty()) {
          refused.push_back({fileAt, "\"" + name + "\": " + tooLong});
        } else {
          const std::string key = SameFileKey(name);
          const std::uint64_t hash = NameHash(key);
          if (!report) hashes.push_back(hash);
          if (suspects.contains(hash) && !suspectNames.insert(key).second)
            refused.push_back({fileAt, "\"" + name + "\" is named by an earlier row"});
        }
        const auto config = recordOf(row);
        if (!config) {
          const Refusals located = Located(rowAt, config.refusals());
          refused.insert(refused.end(), located.begin(), located.end());
        }
      }
      if (report) PrintRefusals(std::cerr, refused);
      found += refused.size();
    }
    if (!reader.error().empty()) return std::nullopt;
    return found;
  };
  auto found = checkRows(false);
  if (!found) return readFailed();
  std::sort(hashes.begin(), hashes.end());
  for (std::size_t i = 1; i < hashes.size(); ++i)
    if (hashes[i] == hashes[i - 1]) suspects.insert(hashes[i]);
  std::vector<std::uint64_t>().swap(hashes);
  if (*found > 0 || !suspects.empty()) {
    found = checkRows(true);
    if (!found) return readFailed();
    if (*found > 0) {
      std::cerr << "nothing was written\n";
      return kExitProblems;
    }
  }

  std::error_code ec;
#ifdef _WIN32
  std::filesystem::create_directories(PathFromUtf8(outDir), ec);
#else
  // A new OUTDIR itself is made by the staging, with all its files at once.
  std::filesystem::path parent = PathFromUtf8(outDir);
  if (!parent.has_filename()) parent = parent.parent_path();
  parent = parent.parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
#endif
  if (ec) {
    std::cerr << "error: cannot make the folder " << outDir << ": " << ec.message() << "\n";
    return kExitFileError;
  }
  // Every file is staged without its name first; only when all are
  // complete and flushed do they get their names. A failure on the way leaves
  // the folder as it was.
  StagedFolder staged;
  if (const WriteResult opened = staged.Open(outDir, rows); !opened.ok) {
    std::cerr << "error: cannot write " << opened.error << "\n";
    return kExitFileError;
  }
  Progress progress(rows);
  std::size_t done = 0;
  Row row;
  if (!toFirstRow()) return readFailed();
  while (reader.Next(row)) {
    const auto config = row.cells.size() == header.cells.size() ? recordOf(row) : CliResult<CameraConfig>(Refusal{});
    if (!config) {
      std::cerr << "error: " << tablePath << " changed while it was read; nothing was written\n";
      return kExitFileError;
    }
    if (const WriteResult r = staged.Stage(row.cells[*fileColumn].text, EncodeConfig(*config)); !r.ok) {
      std::cerr << "error: cannot write " << r.error << "; nothing was written\n";
      return kExitFileError;
    }
    progress.Step(++done);
  }
  if (!reader.error().empty()) return readFailed();
  if (!toFirstRow()) return readFailed();
  const WriteResult committed = staged.Commit(
      [&] { return reader.Next(row) && row.cells.size() > *fileColumn ? row.cells[*fileColumn].text : std::string(); });
  if (!committed.ok) {
    std::cerr << "error: cannot write " << committed.error << "\n";
    return kExitFileError;
  }
  return kExitOk;
}

}  // namespace camtune::cli
