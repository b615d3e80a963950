// What the configuration file tests share: a scratch folder, the record and
// file bytes they save and expect, and short ways to read and write a file.
// Paths are UTF-8, as the file operations take them on every system.
#pragma once

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

#include "config/ConfigFile.h"

namespace camtune::test {

namespace fs = std::filesystem;

// WebAssembly's file system (emscripten's, over node's) has no hard links,
// which a save names its new file with, and its locks hold nothing against
// other programs: the file saves and locks cannot run there. The page saves
// through the browser instead; loads run as everywhere.
#ifdef __EMSCRIPTEN__
inline constexpr bool kNoFileSaves = true;
#else
inline constexpr bool kNoFileSaves = false;
#endif
inline constexpr const char* kNoFileSavesReason =
    "WebAssembly's file system has no hard links and no locks between programs: no file saves there";

// The system's path for a UTF-8 path (Windows keeps UTF-16 names).
inline fs::path NativePath(const std::string& utf8) {
  return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}
inline std::string Utf8Path(const fs::path& path) {
  const std::u8string text = path.u8string();
  return {reinterpret_cast<const char*>(text.data()), text.size()};
}

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(NativePath(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(NativePath(path), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

// The names in a folder: shows a temporary left behind.
inline std::set<std::string> Names(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(NativePath(folder))) names.insert(Utf8Path(entry.path().filename()));
  return names;
}

// A record whose neighbouring bytes all differ, and the file a save of it must
// give: each byte negated.
inline CameraConfig PatternRecord() {
  CameraConfig config;
  for (std::size_t i = 0; i < kConfigSize; ++i) config.Image()[i] = std::uint8_t(i * 7 + 1);
  return config;
}
inline std::string PatternFile() {
  std::string file(1792, '\0');
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = char(std::uint8_t(0u - std::uint8_t(i * 7 + 1)));
  return file;
}

// What was there before a save: longer than a configuration file.
inline std::string OldFile() {
  std::string file(3000, '\0');
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = char(i % 251);
  return file;
}

// Names what a file holds, so that a failure reads short.
inline std::string Contents(const std::string& bytes) {
  if (bytes == PatternFile()) return "the new file";
  if (bytes == OldFile()) return "the old file";
  return "something else, " + std::to_string(bytes.size()) + " bytes";
}

#ifdef _WIN32
// Whether another handle may lock `length` bytes from `offset` of the file at
// once, without waiting.
inline bool CanLockRange(const std::string& path, std::uint64_t offset, std::uint64_t length) {
  const HANDLE h =
      ::CreateFileW(NativePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  OVERLAPPED where{};
  where.Offset = DWORD(offset);
  where.OffsetHigh = DWORD(offset >> 32);
  const bool locked = ::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, DWORD(length),
                                   DWORD(length >> 32), &where);
  ::CloseHandle(h);
  return locked;
}
#endif

// Whether another open file may take the file's read-modify-write lock at
// once, without waiting: flock on POSIX systems; on Windows any byte past the
// record, where the lock lies.
inline bool OthersCanLock(const std::string& path) {
#ifdef _WIN32
  return CanLockRange(path, kConfigSize, ~std::uint64_t(0) - kConfigSize);
#else
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return false;
  const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return locked;
#endif
}

// A scratch folder of its own, removed with everything in it. On POSIX systems
// every user may enter it, so that a child running as another user reaches
// what the test prepared.
class ScratchDir {
 public:
  ScratchDir() {
#ifdef _WIN32
    std::random_device entropy;
    const fs::path path = fs::temp_directory_path() / ("camtune-test-" + std::to_string(entropy()));
    std::error_code error;
    if (fs::create_directory(path, error)) path_ = Utf8Path(path);
#else
    std::string pattern = (fs::temp_directory_path() / "camtune-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr && ::chmod(pattern.c_str(), 0755) == 0) path_ = pattern;
#endif
  }
  ~ScratchDir() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(NativePath(path_), ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  bool valid() const { return !path_.empty(); }
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

class ConfigFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.valid()); }
  std::string Path(const std::string& name) const { return dir_ / name; }
  ScratchDir dir_;
};

}  // namespace camtune::test
