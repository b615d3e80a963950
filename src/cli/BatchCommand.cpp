#include "cli/BatchCommand.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <vector>

#include "cli/CommandFiles.h"
#include "cli/Console.h"
#include "cli/CsvReader.h"
#include "cli/FieldText.h"
#include "cli/ValueParsing.h"
#include "config/ConfigFile.h"
#include "config/io/FileIdentity.h"
#include "config/io/FileIo.h"

namespace camtune::cli {
// Header names are read without regard to case; the file column's name must
// then name no setting.
static_assert(FieldNamed(kFileColumn) == nullptr);

namespace {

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

// Orders names as the folder's file system tells them apart: Windows compares
// file names without regard to case.
bool SameFileLess(std::string_view a, std::string_view b) {
#ifdef _WIN32
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) < std::tolower(y);
  });
#else
  return a < b;
#endif
}

bool SameFileName(std::string_view a, std::string_view b) { return !SameFileLess(a, b) && !SameFileLess(b, a); }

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

// The output names a batch keeps, one after another in one block, so that a
// long table costs little more than its names' bytes.
class KeptNames {
 public:
  void Add(std::string_view name) {
    text_ += name;
    ends_.push_back(text_.size());
  }
  std::string_view operator[](std::size_t row) const {
    const std::size_t begin = row == 0 ? 0 : ends_[row - 1];
    return std::string_view(text_).substr(begin, ends_[row] - begin);
  }
  std::size_t size() const { return ends_.size(); }

 private:
  std::string text_;
  std::vector<std::size_t> ends_;
};

// A refusal that comes from comparing rows, for the row at `row` (from 0).
struct RowRefusal {
  std::size_t row = 0;
  std::string message;
};

// One batch: its table's header read, then every row checked, then every row
// written. The check is the one pass that reads the rows as such: it keeps of
// each row its output name and a digest of its text, and nothing else. The
// later passes read the table again only for each row's settings, and stop
// where a row is not the one checked (someone rewrote the table meanwhile); the
// names given to the folder are the names checked, never names read again.
// (The digest finds a rewrite, not a crafted twin of a row: what decides where
// a file goes, its name, is kept itself.)
class Batch {
 public:
  Batch(const CameraConfig& base, const std::string& tablePath, const std::string& outDir, std::FILE* table)
      : base_(base), tablePath_(tablePath), outDir_(outDir), reader_(table) {}

  // Each step gives kExitOk to go on, else the status the batch ends with,
  // its message already on standard error.
  int ReadHeader();
  int CheckRows();
  int WriteRows();

 private:
  // An existing file a row names, and where the row is.
  struct Existing {
    file_io::FileIdentity identity;
    std::size_t row = 0, line = 0;
  };

  int ReadFailed() const;
  int Changed() const;
  int ReadAgain(const std::function<int(const Row&, std::size_t)>& each);
  std::string NameRefusal(const std::string& name) const;
  Refusals RowRefusals(const Row& row, const std::string& sameFile) const;
  CliResult<CameraConfig> RecordOf(const Row& row) const;
  std::vector<RowRefusal> SameFileRefusals();

  const CameraConfig& base_;
  const std::string& tablePath_;
  const std::string& outDir_;
  CsvReader reader_;
  Row header_;
  std::uint64_t headerDigest_ = 0;
  std::size_t fileColumn_ = 0;
  std::vector<std::string> columns_;                           // each column's name in its own spelling
  std::function<std::string(const std::string&)> fitsFolder_;  // why a name does not fit OUTDIR, or nothing
  // Of each row: its output name (empty where the row is refused for it) and its digest.
  KeptNames names_;
  std::vector<std::uint64_t> digests_;
  std::vector<Existing> existing_;
};

int Batch::ReadFailed() const {
  std::cerr << "error: " << tablePath_ << ": " << reader_.error() << "\n";
  return kExitFileError;
}

int Batch::Changed() const {
  std::cerr << "error: " << tablePath_ << " changed while it was read; nothing was written\n";
  return kExitFileError;
}

// The header: the file column once, every other column a setting.
int Batch::ReadHeader() {
  if (!reader_.Rewind()) return ReadFailed();
  if (!reader_.Next(header_)) {
    if (!reader_.error().empty()) return ReadFailed();
    std::cerr << "error: " << tablePath_ << " has no header line\n";
    return kExitFileError;
  }
  headerDigest_ = reader_.digest();
  std::optional<std::size_t> fileColumn;
  Refusals problems;
  std::set<std::string> seen;
  const std::string headerAt = tablePath_ + ":" + std::to_string(header_.line);
  for (std::size_t i = 0; i < header_.cells.size(); ++i) {
    const std::string& given = header_.cells[i].text;
    const auto setting = SettingNamed(given);
    const bool isFile = SameNameIgnoringCase(given, kFileColumn);
    const std::string name = isFile ? std::string(kFileColumn) : setting ? std::string(*setting) : given;
    columns_.push_back(name);
    if (!seen.insert(name).second)
      problems.push_back({headerAt + ": " + PrintableName(name), "a second column of that name"});
    if (isFile)
      fileColumn = i;
    else if (!setting)
      problems.push_back({headerAt + ": " + PrintableName(name), "no such setting (see camtune-cli show)"});
  }
  if (!fileColumn)
    problems.push_back({headerAt, "no column \"" + std::string(kFileColumn) + "\" for the output file names"});
  if (!problems.empty()) {
    PrintRefusals(std::cerr, problems);
    return kExitProblems;
  }
  fileColumn_ = *fileColumn;
  return kExitOk;
}

// Every row is checked before anything is written; where any is refused, the
// table is read again to report every refusal in the table's order.
int Batch::CheckRows() {
  fitsFolder_ = StagedFolder::NameCheck(outDir_);
  std::size_t found = 0;
  Row row;
  while (reader_.Next(row)) {
    found += RowRefusals(row, {}).size();
    digests_.push_back(reader_.digest());
    const bool fits = row.cells.size() == header_.cells.size() && NameRefusal(row.cells[fileColumn_].text).empty();
    names_.Add(fits ? std::string_view(row.cells[fileColumn_].text) : std::string_view());
    // A symbolic link is not followed: the batch replaces it, and writes nothing through it.
    if (fits)
      if (const auto identity = file_io::RegularFileIdentity(outDir_ + "/" + row.cells[fileColumn_].text))
        existing_.push_back({*identity, names_.size() - 1, row.line});
  }
  if (!reader_.error().empty()) return ReadFailed();
  const std::vector<RowRefusal> sameFile = SameFileRefusals();
  if (found == 0 && sameFile.empty()) return kExitOk;

  auto next = sameFile.begin();
  const int status = ReadAgain([&](const Row& again, std::size_t index) {
    const bool duplicate = next != sameFile.end() && next->row == index;
    PrintRefusals(std::cerr, RowRefusals(again, duplicate ? (next++)->message : std::string()));
    return kExitOk;
  });
  if (status != kExitOk) return status;
  std::cerr << "nothing was written\n";
  return kExitProblems;
}

int Batch::WriteRows() {
  std::error_code ec;
#ifdef _WIN32
  std::filesystem::create_directories(PathFromUtf8(outDir_), ec);
#else
  // A new OUTDIR itself is made by the staging, with all its files at once.
  std::filesystem::path parent = PathFromUtf8(outDir_);
  if (!parent.has_filename()) parent = parent.parent_path();
  parent = parent.parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
#endif
  if (ec) {
    std::cerr << "error: cannot make the folder " << outDir_ << ": " << ec.message() << "\n";
    return kExitFileError;
  }
  // Every file is staged without its name first; only when all are
  // complete and flushed do they get their names. A failure on the way leaves
  // the folder as it was.
  StagedFolder staged;
  if (const WriteResult opened = staged.Open(outDir_, names_.size()); !opened.ok) {
    std::cerr << "error: cannot write " << opened.error << "\n";
    return kExitFileError;
  }
  const Progress progress(names_.size());
  const int status = ReadAgain([&](const Row& row, std::size_t index) {
    const auto config = RecordOf(row);
    if (!config) return Changed();
    if (const WriteResult r = staged.Stage(std::string(names_[index]), EncodeConfig(*config)); !r.ok) {
      std::cerr << "error: cannot write " << r.error << "; nothing was written\n";
      return kExitFileError;
    }
    progress.Step(index + 1);
    return kExitOk;
  });
  if (status != kExitOk) return status;
  std::size_t named = 0;
  const WriteResult committed =
      staged.Commit([&] { return std::string(named < names_.size() ? names_[named++] : std::string_view()); });
  if (!committed.ok) {
    std::cerr << "error: " << WriteFailureText(committed) << "\n";
    return kExitFileError;
  }
  return kExitOk;
}

// Reads the table again from its start, giving `each` every row with its
// index as long as it is the row the check read; `each` gives kExitOk to go
// on. kExitOk once every row was given, else the status the batch ends with.
int Batch::ReadAgain(const std::function<int(const Row&, std::size_t)>& each) {
  Row row;
  if (!reader_.Rewind() || !reader_.Next(row)) return reader_.error().empty() ? Changed() : ReadFailed();
  if (reader_.digest() != headerDigest_) return Changed();
  std::size_t index = 0;
  for (; reader_.Next(row); ++index) {
    if (index == digests_.size() || reader_.digest() != digests_[index]) return Changed();
    if (const int status = each(row, index); status != kExitOk) return status;
  }
  if (!reader_.error().empty()) return ReadFailed();
  return index == digests_.size() ? kExitOk : Changed();
}

// Why a row's file name is refused, or nothing.
std::string Batch::NameRefusal(const std::string& name) const {
  if (!IsPlainFileName(name)) return "\"" + PrintableName(name) + "\" is not a plain file name";
  if (const std::string tooLong = fitsFolder_(name); !tooLong.empty())
    return "\"" + PrintableName(name) + "\": " + tooLong;
  return {};
}

// What is wrong with a row: its cells, its file name (then `sameFile`, what
// comparing it with the other rows found), its values.
Refusals Batch::RowRefusals(const Row& row, const std::string& sameFile) const {
  const std::string rowAt = tablePath_ + ":" + std::to_string(row.line);
  if (row.cells.size() != header_.cells.size())
    return {
        {rowAt, std::to_string(row.cells.size()) + " cells, the header has " + std::to_string(header_.cells.size())}};
  Refusals refused;
  const std::string fileAt = rowAt + ": " + std::string(kFileColumn);
  if (const std::string why = NameRefusal(row.cells[fileColumn_].text); !why.empty()) refused.push_back({fileAt, why});
  if (!sameFile.empty()) refused.push_back({fileAt, sameFile});
  if (const auto config = RecordOf(row); !config) {
    const Refusals located = Located(rowAt, config.error());
    refused.insert(refused.end(), located.begin(), located.end());
  }
  return refused;
}

// A row's record, or its refusals.
CliResult<CameraConfig> Batch::RecordOf(const Row& row) const {
  std::vector<Setting> settings;
  for (std::size_t i = 0; i < row.cells.size(); ++i) {
    if (i == fileColumn_ || (row.cells[i].text.empty() && !row.cells[i].quoted)) continue;
    settings.push_back({columns_[i], row.cells[i].text});
  }
  return ApplySettings(base_, settings);
}

// The rows that name a file an earlier row names: by its name (on Windows in
// any case), or by another name of one existing file (a hard link). In the
// table's order; a row whose name is refused names nothing.
std::vector<RowRefusal> Batch::SameFileRefusals() {
  std::vector<RowRefusal> found;
  {
    std::vector<std::size_t> byName;
    byName.reserve(names_.size());
    for (std::size_t i = 0; i < names_.size(); ++i)
      if (!names_[i].empty()) byName.push_back(i);
    std::stable_sort(byName.begin(), byName.end(),
                     [&](std::size_t a, std::size_t b) { return SameFileLess(names_[a], names_[b]); });
    for (std::size_t k = 1; k < byName.size(); ++k)
      if (SameFileName(names_[byName[k - 1]], names_[byName[k]]))
        found.push_back({byName[k], "\"" + PrintableName(names_[byName[k]]) + "\" is named by an earlier row"});
  }
  const auto byRow = [](const RowRefusal& a, const RowRefusal& b) { return a.row < b.row; };
  std::sort(found.begin(), found.end(), byRow);
  const std::size_t byNameOnly = found.size();
  std::sort(existing_.begin(), existing_.end(), [](const Existing& a, const Existing& b) {
    return std::tie(a.identity, a.row) < std::tie(b.identity, b.row);
  });
  for (std::size_t k = 1, first = 0; k < existing_.size(); ++k) {
    if (existing_[k].identity != existing_[first].identity) {
      first = k;
      continue;
    }
    const Existing& earlier = existing_[first];
    const std::size_t row = existing_[k].row;
    if (std::binary_search(found.begin(), found.begin() + std::ptrdiff_t(byNameOnly), RowRefusal{row, {}}, byRow))
      continue;  // already refused for its name
    found.push_back({row, "\"" + PrintableName(names_[row]) + "\" is the same file as \"" +
                              PrintableName(names_[earlier.row]) + "\" on line " + std::to_string(earlier.line)});
  }
  std::sort(found.begin(), found.end(), byRow);
  return found;
}

}  // namespace

int RunBatch(const std::string& templatePath, const std::string& tablePath, const std::string& outDir) {
  const auto base = LoadForCommand(templatePath);
  if (!base) return kExitFileError;
  const auto table = OpenTable(tablePath);
  if (!table) return kExitFileError;
  Batch batch(*base, tablePath, outDir, table->get());
  for (const auto step : {&Batch::ReadHeader, &Batch::CheckRows, &Batch::WriteRows})
    if (const int status = (batch.*step)(); status != kExitOk) return status;
  return kExitOk;
}

BatchCommand::BatchCommand(const CommandLine& line)
    : Command(line, kName, "Write one configuration file per row of a CSV table.") {
  AddRequired("TEMPLATE", template_, "configuration file the rows start from");
  AddRequired("TABLE", table_, "CSV: a File column and columns named like set's settings");
  AddRequired("OUTDIR", outDir_, "folder for the files (made if missing)");
  SetFooter(kExitStatuses);
}

int BatchCommand::Run() { return RunBatch(template_, table_, outDir_); }

}  // namespace camtune::cli
