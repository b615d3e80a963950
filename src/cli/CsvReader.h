// camtune-cli batch's table: opened once (a pipe copied, within a bound), then
// read record by record, each with a digest of its text, so that a later pass
// can tell whether it still reads the rows an earlier one checked.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace camtune::cli {

struct Cell {
  std::string text;
  bool quoted = false;
};

struct Row {
  std::size_t line = 0;  // where the row starts in the table, from 1
  std::vector<Cell> cells;
};

// The longest record a table may hold: far more than any row of settings.
inline constexpr std::size_t kLongestRecord = std::size_t{64} * 1024;

// The most a piped table may hold: it is copied to the temporary folder so that
// it can be read more than once, and a pipe may never end.
inline constexpr std::size_t kLongestPipedTable = std::size_t{64} * 1024 * 1024;

// A table opened for reading from its start as often as needed: a regular file
// itself, a pipe (standard input, a fifo) as an unnamed copy in the temporary
// folder. Anything else is refused: a folder, or a device such as /dev/zero,
// which never ends. Nothing on a refusal: the message is already on standard
// error.
using TableFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
std::optional<TableFile> OpenTable(const std::string& path);

// RFC 4180 records, read one at a time from the table so that a table of any
// length needs no more memory than its longest record; a line break inside
// quotes belongs to the cell. A UTF-8 byte-order mark at the start (as
// spreadsheets write it) is skipped.
class CsvReader {
 public:
  explicit CsvReader(std::FILE* file) : file_(file) {}

  // Back to the first record, for another pass.
  bool Rewind();

  // The next record with content, or false at the end of the table or on an
  // error (error() says which).
  bool Next(Row& row);

  // A digest (64-bit FNV-1a) of the bytes the last Next read: its record's
  // text, with any empty lines before it.
  std::uint64_t digest() const { return digest_; }

  const std::string& error() const { return error_; }

 private:
  int Peek();
  int Get();
  bool Fill();
  bool Fail(const std::string& why);

  std::FILE* file_;
  std::array<unsigned char, 65536> buffer_{};
  std::size_t at_ = 0, end_ = 0;
  std::size_t line_ = 1;
  std::uint64_t digest_ = 0;
  std::string error_;
};

}  // namespace camtune::cli
