/*
 * Opens a table as a stream that can be read more than once, and splits it into records of cells.
 * OpenTable hands back a regular file as it is, but copies a pipe to a temporary file, since
 * Rewind has to seek. Rewind goes to the first record, and each Next then draws bytes through Get,
 * Peek and Fill. The first failure stays in error_ and stops all further reading, even after
 * another Rewind; a false from Next with error_ empty means the end of the table.
 */
#include "cli/CsvReader.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "cli/CommandFiles.h"

namespace camtune::cli {
namespace {

// An unnamed file for a pipe's copy, and the folder it is in as the user
// knows it: a failure there is the folder's, not the pipe's.
struct Temporary {
  TableFile file{nullptr, &std::fclose};
  std::string folder;
};

// On failure the file is null and errno holds the cause, which OpenTable prints beside the folder.
Temporary MakeTemporary() {
  Temporary made;
#ifdef _WIN32
  made.folder = "the temporary folder";
  made.file.reset(std::tmpfile());
#else
  // tmpfile() takes no notice of TMPDIR, which is where the user keeps room for such files.
  const char* named = std::getenv("TMPDIR");  // NOLINT(concurrency-mt-unsafe): read before any thread starts
  const std::string folder = named != nullptr && *named != '\0' ? named : "/tmp";
  made.folder = "the temporary folder " + folder;
  // mkstemp writes the name it chose over the X's, so the string must be writable.
  std::string name = folder + "/camtune-table-XXXXXX";
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return made;
  ::unlink(name.c_str());
  // The name is already unlinked, so the copy disappears once the stream is closed.
  made.file.reset(::fdopen(fd, "w+b"));
  if (!made.file) {
    // close may change errno, and the caller reports the cause from fdopen.
    const int error = errno;
    ::close(fd);
    errno = error;
  }
#endif
  return made;
}

}  // namespace

std::optional<TableFile> OpenTable(const std::string& path) {
  const auto refuse = [](const std::string& what, const std::string& why) -> std::optional<TableFile> {
    std::cerr << "error: cannot " << what << ": " << why << "\n";
    return std::nullopt;
  };
  const std::string read = "read " + path;
  std::error_code ec;
  const auto kind = std::filesystem::status(PathFromUtf8(path), ec).type();
  if (ec) return refuse(read, ec.message());
  if (kind == std::filesystem::file_type::directory) return refuse(read, "it is a folder, not a table");
  if (kind != std::filesystem::file_type::regular && kind != std::filesystem::file_type::fifo)
    return refuse(read, "not a regular file or a pipe");
#ifdef _WIN32
  TableFile file(::_wfopen(PathFromUtf8(path).c_str(), L"rb"), &std::fclose);
#else
  TableFile file(std::fopen(path.c_str(), "rb"), &std::fclose);
#endif
  if (!file) return refuse(read, std::strerror(errno));
  if (kind == std::filesystem::file_type::regular) return file;

  Temporary copy = MakeTemporary();
  const std::string into = "copy the piped table into " + copy.folder;
  if (!copy.file) return refuse(into, std::strerror(errno));
  char block[65536];
  std::size_t total = 0;
  for (std::size_t n = 0; (n = std::fread(block, 1, sizeof block, file.get())) > 0;) {
    // The total is checked before the block is written, so the copy never grows past the limit.
    if ((total += n) > kLongestPipedTable)
      return refuse(read, "a piped table is limited to " + std::to_string(kLongestPipedTable >> 20) +
                              " MiB; save it to a file and name that");
    if (std::fwrite(block, 1, n, copy.file.get()) != n) return refuse(into, std::strerror(errno));
  }
  if (std::ferror(file.get())) return refuse(read, std::strerror(errno));
  // A full disk may show only here, when the last buffered bytes go out.
  if (std::fflush(copy.file.get()) != 0) return refuse(into, std::strerror(errno));
  // The stream stands at its end after the copying, so a reader must Rewind first.
  return std::move(copy.file);
}

bool CsvReader::Rewind() {
  if (std::fseek(file_, 0, SEEK_SET) != 0) return Fail(std::strerror(errno));
  at_ = end_ = 0;
  line_ = 1;
  Fill();
  static constexpr unsigned char kByteOrderMark[] = {0xEF, 0xBB, 0xBF};
  if (end_ >= 3 && std::equal(kByteOrderMark, kByteOrderMark + 3, buffer_.begin())) at_ = 3;
  return error_.empty();
}

// One digest covers the raw bytes taken by this call: quotes, commas, line ends and any blank
// lines skipped before the record.
bool CsvReader::Next(Row& row) {
  digest_ = 14695981039346656037ull;  // FNV-1a's offset basis
  for (;;) {
    // Kept from the record's start, because line_ moves on inside quoted cells.
    row.line = line_;
    row.cells.clear();
    Cell cell;
    bool inQuotes = false, content = false;
    std::size_t size = 0;
    int c = 0;
    while ((c = Get()) != EOF) {
      if (++size > kLongestRecord)
        return Fail("line " + std::to_string(row.line) + ": longer than " + std::to_string(kLongestRecord) + " bytes");
      if (inQuotes) {
        // A doubled quote stands for one: "a""b" gives a"b.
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
        // Quotes may open in mid-cell: ab"c,d"e is the single cell abc,de.
        inQuotes = cell.quoted = content = true;
      } else if (c == ',') {
        content = true;
        row.cells.push_back(std::move(cell));
        cell = Cell{};
      } else if (c == '\n') {
        ++line_;
        break;
      } else if (c == '\r' && Peek() == '\n') {
        // Only a CR right before LF is dropped; any other is cell text.
        continue;
      } else {
        content = true;
        cell.text += char(c);
      }
    }
    // Get returns EOF for a read error too, and a half-read record must not pass as the last one.
    if (!error_.empty()) return false;
    if (inQuotes) return Fail("line " + std::to_string(row.line) + ": a quoted cell is never closed");
    row.cells.push_back(std::move(cell));
    // A blank line has no content and is skipped, while a lone comma gives two empty cells. A last
    // record without a line end still counts.
    if (content) return true;
    if (c == EOF) return false;
  }
}

int CsvReader::Peek() {
  if (at_ == end_ && !Fill()) return EOF;
  return buffer_[at_];
}

int CsvReader::Get() {
  const int c = Peek();
  if (c == EOF) return c;
  ++at_;
  digest_ = (digest_ ^ static_cast<unsigned char>(c)) * 1099511628211ull;  // FNV-1a's prime
  return c;
}

// Overwrites the whole buffer, so it is called only when every byte has been used or, in Rewind,
// dropped.
bool CsvReader::Fill() {
  if (!error_.empty()) return false;
  at_ = 0;
  end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
  if (end_ == 0 && std::ferror(file_)) Fail(std::strerror(errno));
  return end_ > 0;
}

bool CsvReader::Fail(const std::string& why) {
  if (error_.empty()) error_ = why;
  return false;
}

}  // namespace camtune::cli
