/*
 * Builds a random temporary name and the failure texts callers put after a path, and judges
 * whether a written file holds exactly the intended bytes; an empty string from that check means
 * success.
 */
#include "config/FileIoCommon.h"

#include <algorithm>
#include <random>
#include <vector>

namespace camtune::file_io {

// Each 32-bit draw gives eight hex digits, lowest four bits first: 0x1A becomes "a1000000".
std::string TemporaryName() {
  std::random_device entropy;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string name = ".camtune-";
  for (int word = 0; word < 2; ++word) {
    std::uint32_t bits = entropy();
    for (int i = 0; i < 8; ++i, bits >>= 4) name += kHex[bits & 0xF];
  }
  return name + ".tmp";
}

std::string WriteFailure(const std::string& reason, std::size_t done, std::size_t total) {
  if (done == 0) return reason;
  return "only " + std::to_string(done) + " of " + std::to_string(total) + " bytes could be written: " + reason;
}

std::string ShortRead(std::size_t got, std::size_t wanted) {
  return "the file ended after " + std::to_string(got) + " of " + std::to_string(wanted) + " bytes";
}

std::string CheckWritten(std::int64_t size, std::span<const std::uint8_t> bytes,
                         const std::function<std::string(std::span<std::uint8_t>, std::size_t&)>& read) {
  // Catches a leftover tail, which the read below, limited to bytes.size(), would miss.
  if (size != std::int64_t(bytes.size()))
    return "the file holds " + std::to_string(size) + " bytes after the write, not " + std::to_string(bytes.size());
  // Without a reader, the length alone decides.
  if (!read) return {};
  std::vector<std::uint8_t> back(bytes.size());
  std::size_t got = 0;
  if (std::string failed = read(back, got); !failed.empty()) return failed;
  // `back` starts zeroed, so without the count a short read could match bytes ending in zeros.
  if (got != bytes.size() || !std::ranges::equal(back, bytes))
    return "the bytes read back differ from the bytes written";
  return {};
}

std::string FolderNotFlushed(const std::string& reason) { return "the folder could not be flushed: " + reason; }

}  // namespace camtune::file_io
