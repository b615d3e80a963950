/*
 * Builds and parses temporary names, ties a granted lock to the file its path names now, compares
 * a file with the bytes written to it, and words the failures. Callers pass their system calls in
 * as callbacks, so the loop and the comparisons are the same on every system. The lock-wait
 * settings sit in one process-wide object: a LockWaiter refers to it rather than copying it, and
 * LockTimedOut reads it again for its message.
 */
#include "config/io/FileIoCommon.h"

#include <algorithm>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "config/io/FileIo.h"

namespace camtune::file_io {

namespace {
constexpr char kHex[] = "0123456789abcdef";
constexpr char kTemporaryStart[] = ".camtune-";
constexpr char kTemporaryEnd[] = ".tmp";
constexpr std::size_t kStartLength = sizeof kTemporaryStart - 1;
}  // namespace

// Plain stores only: a signal handler calls it.
void FormatTemporaryName(TemporaryNameBuffer& out, std::uint32_t series, std::uint32_t index) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < kStartLength; ++i) out[at++] = kTemporaryStart[i];
  // Eight digits a word, highest first: series 0x1a and index 2 give 0000001a00000002. With 9
  // characters before and 4 after, the name fills its 29.
  for (const std::uint32_t word : {series, index})
    for (int shift = 28; shift >= 0; shift -= 4) out[at++] = kHex[(word >> shift) & 0xF];
  for (std::size_t i = 0; i < sizeof kTemporaryEnd - 1; ++i) out[at++] = kTemporaryEnd[i];
  out[at] = '\0';
}

std::uint32_t RandomSeries() {
  std::random_device entropy;
  return entropy();
}

std::string TemporaryName() {
  TemporaryNameBuffer name;
  FormatTemporaryName(name, RandomSeries(), RandomSeries());
  return name;
}

bool ParseTemporaryName(const char* name, std::uint32_t& series, std::uint32_t& index) {
  const std::string_view text(name);
  // The exact length leaves 16 characters between start and end. On a false return neither output
  // has been touched.
  if (text.size() != kTemporaryNameLength || !text.starts_with(kTemporaryStart) || !text.ends_with(kTemporaryEnd))
    return false;
  const std::string_view digits = text.substr(kStartLength, 16);
  // Only lower-case digits pass, as FormatTemporaryName writes them, so every find below succeeds.
  if (digits.find_first_not_of(kHex) != std::string_view::npos) return false;
  std::uint64_t value = 0;
  // A digit's place in kHex is its value. Sixteen of them fill the 64 bits, which leaves the
  // series in the upper half.
  for (const char c : digits) value = value << 4 | std::uint64_t(std::string_view(kHex).find(c));
  series = std::uint32_t(value >> 32);
  index = std::uint32_t(value);
  return true;
}

TestHooks& Hooks() {
  static TestHooks hooks;
  return hooks;
}

std::intptr_t LockNamedFile(const std::function<LockedFile()>& lock,
                            const std::function<std::optional<FileIdentity>()>& namedNow,
                            const std::function<void(std::intptr_t)>& release) {
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const LockedFile locked = lock();
    if (locked.handle == kNoLock) return kNoLock;
    Step("file locked");
    const std::optional<FileIdentity> now = namedNow();
    // An empty `now` equals no identity, so a name that is gone also reaches the release below;
    // only a name that leads to another file goes round again.
    if (now == locked.identity) return locked.handle;
    release(locked.handle);
    if (!now) return kNoLock;
  }
  return kNoLock;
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
  if (size != std::int64_t(bytes.size()))
    return "the file holds " + std::to_string(size) + " bytes after the write, not " + std::to_string(bytes.size());
  // Without a reader the length is all that can be checked.
  if (!read) return {};
  std::vector<std::uint8_t> back(bytes.size());
  std::size_t got = 0;
  if (std::string failed = read(back, got); !failed.empty()) return failed;
  if (got != bytes.size() || !std::equal(back.begin(), back.end(), bytes.begin(), bytes.end()))
    return "the bytes read back differ from the bytes written";
  return {};
}

std::string FolderNotFlushed(const std::string& reason) { return "the folder could not be flushed: " + reason; }

LockWaiter::LockWaiter(const std::string& path)
    : path_(path), wait_(CurrentLockWait()), start_(std::chrono::steady_clock::now()) {}

std::optional<std::chrono::milliseconds> LockWaiter::NextPause() {
  constexpr std::chrono::milliseconds kPollEvery{10};
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_);
  // Tested before the notice, so a wait whose noticeAfter is not below giveUpAfter ends without
  // one.
  if (waited >= wait_.giveUpAfter) {
    gaveUp_ = true;
    return std::nullopt;
  }
  if (!noticed_ && waited >= wait_.noticeAfter) {
    noticed_ = true;
    if (wait_.notice) wait_.notice(path_);
  }
  // The last pause is cut to the time left: with 25 ms allowed and 20 gone it is 5, not 10. It is
  // never zero, since `waited` is below the limit here.
  return std::min(kPollEvery, wait_.giveUpAfter - waited);
}

WriteResult Unconfirmed(const std::string& path, const std::string& reason) {
  WriteResult result{false, path + kNotConfirmed + reason};
  result.unconfirmed = true;
  return result;
}

}  // namespace camtune::file_io

namespace camtune {

FileLock::~FileLock() {
  if (handle_ != -1) Release(handle_);
}
// The source is left with -1, so its destructor does not release the handle a second time.
FileLock::FileLock(FileLock&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), timedOut_(std::exchange(other.timedOut_, false)) {}
FileLock& FileLock::operator=(FileLock&& other) noexcept {
  // Without this test a self-move would release the handle and then keep its number.
  if (this != &other) {
    if (handle_ != -1) Release(handle_);
    handle_ = std::exchange(other.handle_, -1);
    timedOut_ = std::exchange(other.timedOut_, false);
  }
  return *this;
}

std::string WriteFailureText(const WriteResult& failed) {
  // This text already says that the file was written, which "cannot write" would contradict.
  if (failed.unconfirmed) return failed.error;
  return "cannot write " + failed.error;
}

namespace {
LockWait& TheLockWait() {
  static LockWait wait;
  return wait;
}
}  // namespace

WriteResult LockTimedOut(const std::string& path) {
  const std::chrono::milliseconds waited = CurrentLockWait().giveUpAfter;
  // Whole seconds read as seconds: 2000 gives "2 s", 1500 gives "1500 ms".
  const std::string after = waited.count() % 1000 == 0 ? std::to_string(waited.count() / 1000) + " s"
                                                       : std::to_string(waited.count()) + " ms";
  WriteResult result{false,
                     path + ": another program holds the file (gave up after " + after + "); nothing was written"};
  result.lockTimedOut = true;
  return result;
}

void SetLockWait(LockWait wait) { TheLockWait() = std::move(wait); }
const LockWait& CurrentLockWait() { return TheLockWait(); }

}  // namespace camtune
