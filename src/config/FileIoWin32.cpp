// The file operations over the Win32 API (Windows). Paths arrive as UTF-8 and
// reach the system as UTF-16 through the wide calls only, so a name in any
// script works whatever the system's code page ("D:\相机\card 1\menu.cfg").

// Windows 10's renames that replace a file another handle holds open: the
// program asks for them at run time and does without where they are missing.
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0A000002
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "config/FileIo.h"
#include "config/FileIoCommon.h"

namespace camtune {
namespace {

using file_io::kNotARegularFile;

constexpr const char* kNotUtf8 = "the name is not valid UTF-8";
constexpr const char* kIsAFolder = "this is a folder, not a file";
constexpr const char* kReadOnly = "the file is read-only";

std::string Utf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(std::size_t(std::max(n, 0)), '\0');
  if (n > 0) ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

// The system's own text for an error code, in the user's language, as UTF-8.
// The trailing line break and full stop are dropped: the text ends a line of
// the form "<path>: <reason>".
std::string Reason(DWORD err) {
  wchar_t* buffer = nullptr;
  const DWORD n =
      ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, err, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  if (n == 0 || buffer == nullptr) return "system error " + std::to_string(err);
  std::wstring_view text(buffer, n);
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) text.remove_suffix(1);
  if (!text.empty() && (text.back() == L'.' || text.back() == L'\x3002')) text.remove_suffix(1);
  std::string reason = Utf8(text);
  ::LocalFree(buffer);
  return reason;
}

WriteResult Failed(const std::string& path, const std::string& reason) { return {false, path + ": " + reason}; }
WriteResult Failed(const std::string& path, DWORD err) { return Failed(path, Reason(err)); }

// Refused by the file's or the folder's access rights, or by another program
// that holds the file open without letting others rename or write it.
bool DeniedOrInUse(DWORD err) {
  return err == ERROR_ACCESS_DENIED || err == ERROR_SHARING_VIOLATION || err == ERROR_LOCK_VIOLATION;
}

// UTF-8 to UTF-16. Malformed UTF-8 is refused rather than replaced, so that a
// name never leads to another file than the one given.
bool Widen(const std::string& utf8, std::wstring& wide) {
  wide.clear();
  if (utf8.empty()) return true;
  if (utf8.size() > std::size_t(INT_MAX) || utf8.find('\0') != std::string::npos) return false;
  const int n = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), int(utf8.size()), nullptr, 0);
  if (n <= 0) return false;
  wide.resize(std::size_t(n));
  return ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), int(utf8.size()), wide.data(), n) == n;
}

// One open handle, closed on every way out. Close() says what CloseHandle said.
class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  ~Handle() {
    if (valid()) ::CloseHandle(h_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  HANDLE get() const { return h_; }
  bool valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
  // 0 or the cause.
  DWORD Close() { return ::CloseHandle(std::exchange(h_, INVALID_HANDLE_VALUE)) ? 0 : ::GetLastError(); }
  HANDLE Release() { return std::exchange(h_, INVALID_HANDLE_VALUE); }

 private:
  HANDLE h_;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE Open(const std::wstring& path, DWORD access, DWORD share, DWORD disposition, DWORD flags) {
  return ::CreateFileW(path.c_str(), access, share, nullptr, disposition, flags, nullptr);
}

OVERLAPPED At(std::size_t offset) {
  OVERLAPPED where{};
  where.Offset = DWORD(std::uint64_t(offset) & 0xFFFFFFFFu);
  where.OffsetHigh = DWORD(std::uint64_t(offset) >> 32);
  return where;
}

// Fills the buffer from offset 0 until it is full or the file ends. 0 or the
// cause; `got` says how far it came.
DWORD ReadFully(HANDLE file, std::span<std::uint8_t> buffer, std::size_t& got) {
  got = 0;
  while (got < buffer.size()) {
    OVERLAPPED where = At(got);
    DWORD n = 0;
    const DWORD chunk = DWORD(std::min<std::size_t>(buffer.size() - got, 1u << 30));
    if (!::ReadFile(file, buffer.data() + got, chunk, &n, &where)) {
      const DWORD err = ::GetLastError();
      return err == ERROR_HANDLE_EOF ? 0 : err;
    }
    if (n == 0) break;
    got += n;
  }
  return 0;
}

// Writes every byte from offset 0. A write that moves nothing and gives no
// reason is taken for a full device.
DWORD WriteFully(HANDLE file, std::span<const std::uint8_t> bytes, std::size_t& done) {
  done = 0;
  while (done < bytes.size()) {
    OVERLAPPED where = At(done);
    DWORD n = 0;
    const DWORD chunk = DWORD(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    if (!::WriteFile(file, bytes.data() + done, chunk, &n, &where)) return ::GetLastError();
    if (n == 0) return ERROR_DISK_FULL;
    done += n;
  }
  return 0;
}

std::string WriteFailure(DWORD err, std::size_t done, std::size_t total) {
  return file_io::WriteFailure(Reason(err), done, total);
}

// Until this returns 0 the bytes may still sit in the system's cache.
DWORD Sync(HANDLE file) { return ::FlushFileBuffers(file) ? 0 : ::GetLastError(); }

DWORD Truncate(HANDLE file, std::size_t size) {
  LARGE_INTEGER end{};
  end.QuadPart = LONGLONG(size);
  if (!::SetFilePointerEx(file, end, nullptr, FILE_BEGIN) || !::SetEndOfFile(file)) return ::GetLastError();
  return 0;
}

// Gives the complete file `from` the name `to`, replacing the file there.
// 0 or the cause. While any handle is open on the file it replaces (this
// program's own lock on it, or another program's), the classic rename is
// refused; a rename with POSIX semantics (NTFS on Windows 10 and later) does
// it all the same, and the open handles keep the old file. Where the system
// has no such rename, the first refusal stands.
DWORD RenameOver(const std::wstring& from, const std::wstring& to, DWORD flags) {
  if (::MoveFileExW(from.c_str(), to.c_str(), flags)) return 0;
  const DWORD refused = ::GetLastError();
  if (refused != ERROR_ACCESS_DENIED) return refused;
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = ::GetFullPathNameW(to.c_str(), DWORD(full.size()), full.data(), nullptr);
    if (n == 0) return refused;
    const bool fits = n < full.size();
    full.resize(n);
    if (fits) break;
  }
  const Handle file(Open(from, DELETE | SYNCHRONIZE, kShareAll, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL));
  if (!file.valid()) return refused;
  const std::size_t nameBytes = full.size() * sizeof(wchar_t);
  std::vector<std::uint8_t> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
  auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  info->Flags = FILE_RENAME_FLAG_REPLACE_IF_EXISTS | FILE_RENAME_FLAG_POSIX_SEMANTICS;
  info->RootDirectory = nullptr;
  info->FileNameLength = DWORD(nameBytes);
  std::memcpy(info->FileName, full.data(), nameBytes);
  if (!::SetFileInformationByHandle(file.get(), FileRenameInfoEx, info, DWORD(buffer.size()))) return refused;
  return 0;
}

// The part of the path up to its last separator (kept as written, drive letter
// included), so that the temporary is made right beside the target.
std::wstring FolderPrefix(const std::wstring& path) {
  const std::size_t cut = path.find_last_of(L"\\/:");
  return cut == std::wstring::npos ? std::wstring() : path.substr(0, cut + 1);
}

bool NamesAFolder(const std::wstring& path) {
  return !path.empty() && (path.back() == L'\\' || path.back() == L'/' || path.back() == L':');
}

// What the target is before a save.
struct Existing {
  DWORD error = 0;  // 0: the file exists, and the fields below describe it
  DWORD attributes = 0;
  DWORD links = 0;
  bool regular = false;
  std::wstring finalPath;  // where a symbolic link leads, else empty
};

Existing Inspect(const std::wstring& path) {
  Existing found;
  // FILE_FLAG_BACKUP_SEMANTICS lets a folder open too, so that it is named as
  // one; no access right is asked for, so a file in use elsewhere is seen as well.
  const Handle file(Open(path, FILE_READ_ATTRIBUTES, kShareAll, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
  if (!file.valid()) {
    found.error = ::GetLastError();
    return found;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file.get(), &info)) {
    found.error = ::GetLastError();
    return found;
  }
  found.attributes = info.dwFileAttributes;
  found.links = info.nNumberOfLinks;
  found.regular = ::GetFileType(file.get()) == FILE_TYPE_DISK && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  // A symbolic link stays a link: the file it leads to is saved.
  const DWORD own = ::GetFileAttributesW(path.c_str());
  if (own != INVALID_FILE_ATTRIBUTES && (own & FILE_ATTRIBUTE_REPARSE_POINT)) {
    std::wstring target(MAX_PATH, L'\0');
    for (;;) {
      const DWORD n = ::GetFinalPathNameByHandleW(file.get(), target.data(), DWORD(target.size()), 0);
      if (n == 0) {
        found.error = ::GetLastError();
        return found;
      }
      if (n < target.size()) {
        target.resize(n);
        break;
      }
      target.resize(n);
    }
    found.finalPath = std::move(target);
  }
  return found;
}

// A replace either ends the save (done or failed for good) or is impossible
// here, and then the existing file may still be written in place.
struct ReplaceOutcome {
  WriteResult result;
  bool impossible = false;
};

// The attributes a replacement carries over from the file it replaces.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

ReplaceOutcome Replace(const std::string& path, const std::wstring& target, std::span<const std::uint8_t> bytes,
                       const Existing* old) {
  const std::wstring folder = FolderPrefix(target);
  const DWORD attributes = old != nullptr && (old->attributes & kKeptAttributes) ? (old->attributes & kKeptAttributes)
                                                                                 : FILE_ATTRIBUTE_NORMAL;
  std::wstring tempPath;
  HANDLE h = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 100 && h == INVALID_HANDLE_VALUE; ++attempt) {
    std::wstring name;
    Widen(file_io::TemporaryName(), name);
    tempPath = folder + name;
    // No sharing: nobody else opens the temporary while it is written.
    h = Open(tempPath, GENERIC_WRITE, 0, CREATE_NEW, attributes);
    if (h == INVALID_HANDLE_VALUE) {
      const DWORD err = ::GetLastError();
      if (err != ERROR_FILE_EXISTS && err != ERROR_ALREADY_EXISTS) break;
    }
  }
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD err = ::GetLastError();
    return {Failed(path, err), DeniedOrInUse(err)};
  }
  Handle temp(h);
  // From here on, every way out but success removes the temporary again.
  const auto abandon = [&](WriteResult failure, bool impossible = false) {
    if (temp.valid()) temp.Close();
    ::DeleteFileW(tempPath.c_str());
    return ReplaceOutcome{std::move(failure), impossible};
  };

  std::size_t done = 0;
  if (const DWORD err = WriteFully(temp.get(), bytes, done); err != 0)
    return abandon(Failed(path, WriteFailure(err, done, bytes.size())));
  if (const DWORD err = Sync(temp.get()); err != 0) return abandon(Failed(path, err));
  if (const DWORD err = temp.Close(); err != 0) return abandon(Failed(path, err));
  if (const DWORD err = RenameOver(tempPath, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH); err != 0)
    return abandon(Failed(path, err), DeniedOrInUse(err));
  return {WriteResult{true, {}}};
}

// Writes over the existing file: its identity, links, rights and attributes
// stay. The file is opened for reading too, so that what reached it can be read
// back; a file the user may only write is checked by its length.
WriteResult WriteInPlace(const std::string& path, const std::wstring& target, std::span<const std::uint8_t> bytes) {
  bool canReadBack = true;
  HANDLE h = Open(target, GENERIC_READ | GENERIC_WRITE, kShareAll, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
  if (h == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_ACCESS_DENIED) {
    canReadBack = false;
    h = Open(target, GENERIC_WRITE, kShareAll, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
  }
  if (h == INVALID_HANDLE_VALUE) return Failed(path, ::GetLastError());
  Handle file(h);

  // A longer file is cut to the record's length first: a save stopped on the
  // way leaves the whole old record or the whole new one, never the new one
  // with the old tail.
  LARGE_INTEGER before{};
  if (!::GetFileSizeEx(file.get(), &before)) return Failed(path, ::GetLastError());
  if (before.QuadPart > LONGLONG(bytes.size())) {
    if (const DWORD err = Truncate(file.get(), bytes.size()); err != 0) return Failed(path, err);
  }
  std::size_t done = 0;
  if (const DWORD err = WriteFully(file.get(), bytes, done); err != 0)
    return Failed(path, WriteFailure(err, done, bytes.size()));
  if (const DWORD err = Sync(file.get()); err != 0) return Failed(path, err);

  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.get(), &size)) return Failed(path, ::GetLastError());
  std::function<std::string(std::span<std::uint8_t>, std::size_t&)> readBack;
  if (canReadBack) {
    readBack = [&](std::span<std::uint8_t> back, std::size_t& got) {
      const DWORD err = ReadFully(file.get(), back, got);
      return err == 0 ? std::string() : Reason(err);
    };
  }
  if (std::string wrong = file_io::CheckWritten(size.QuadPart, bytes, readBack); !wrong.empty())
    return Failed(path, wrong);
  if (const DWORD err = file.Close(); err != 0) return Failed(path, err);
  return {true, {}};
}

// A staged file is at most this long (a configuration file is 1792 bytes).
constexpr std::size_t kStagedLimit = std::size_t{64} * 1024;

// The checks both saves make before they write: a refusal, or the target as it
// is (old.error ERROR_FILE_NOT_FOUND: a new file).
struct SaveTarget {
  WriteResult refusal;  // ok: go on
  std::wstring wide;
  Existing old;
  bool exists() const { return old.error == 0; }
};

SaveTarget Prepare(const std::string& path) {
  SaveTarget t;
  t.refusal.ok = true;
  if (!Widen(path, t.wide)) {
    t.refusal = Failed(path, kNotUtf8);
    return t;
  }
  t.old = Inspect(t.wide);
  if (t.old.error == ERROR_FILE_NOT_FOUND) {
    // A new file, unless the name is a folder's ("D:\"), or a folder on the
    // way is missing, which the replace then reports.
    if (t.wide.empty() || NamesAFolder(t.wide)) t.refusal = Failed(path, ERROR_PATH_NOT_FOUND);
    return t;
  }
  if (t.old.error != 0)
    t.refusal = Failed(path, t.old.error);
  else if (t.old.attributes & FILE_ATTRIBUTE_DIRECTORY)
    t.refusal = Failed(path, kIsAFolder);
  else if (!t.old.regular)
    t.refusal = Failed(path, kNotARegularFile);
  // The read-only mark is the user's word that the file must not change.
  else if (t.old.attributes & FILE_ATTRIBUTE_READONLY)
    t.refusal = Failed(path, kReadOnly);
  return t;
}

}  // namespace

FileHead ReadFileHead(const std::string& path, std::span<std::uint8_t> buffer) {
  FileHead head;
  const auto fail = [&](const std::string& reason) {
    head.error = path + ": " + reason;
    return head;
  };
  std::wstring wide;
  if (!Widen(path, wide)) return fail(kNotUtf8);
  // FILE_FLAG_BACKUP_SEMANTICS lets a folder open, so that it is named as one.
  // Nothing but a file on a disk is read at all: a pipe, the console or a
  // device has no length to check and may never end.
  const Handle file(Open(wide, GENERIC_READ, kShareAll, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
  if (!file.valid()) return fail(Reason(::GetLastError()));
  if (::GetFileType(file.get()) != FILE_TYPE_DISK) return fail(kNotARegularFile);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file.get(), &info)) return fail(Reason(::GetLastError()));
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return fail(kIsAFolder);
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.get(), &size)) return fail(Reason(::GetLastError()));
  head.opened = true;
  head.size = size.QuadPart;
  if (head.size < std::int64_t(buffer.size())) return head;
  if (const DWORD err = ReadFully(file.get(), buffer, head.got); err != 0) return fail(Reason(err));
  if (head.got < buffer.size()) return fail(file_io::ShortRead(head.got, buffer.size()));
  return head;
}

namespace {
// FileLock keeps the locked file's HANDLE in the integer it shares with POSIX.
HANDLE LockHandle(std::intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);  // NOLINT(performance-no-int-to-ptr): it was a HANDLE
}
}  // namespace

FileLock::~FileLock() {
  if (handle_ != -1) ::CloseHandle(LockHandle(handle_));
}
FileLock::FileLock(FileLock&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}
FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    if (handle_ != -1) ::CloseHandle(LockHandle(handle_));
    handle_ = std::exchange(other.handle_, -1);
  }
  return *this;
}

namespace {
// Windows' locks are binding: a locked range cannot be read or written through
// another handle. The lock is therefore taken on one byte far past the end of
// any configuration file, where nobody reads or writes, as other programs that
// lock files for their own kind do.
constexpr std::size_t kLockOffset = std::size_t(1) << 30;

file_io::FileIdentity IdentityOf(const BY_HANDLE_FILE_INFORMATION& info) {
  return {info.dwVolumeSerialNumber, std::uint64_t(info.nFileIndexHigh) << 32 | info.nFileIndexLow};
}
}  // namespace

FileLock FileLock::Acquire(const std::string& path) {
  std::wstring wide;
  if (!Widen(path, wide)) return {};
  const auto lock = [&]() -> file_io::LockedFile {
    // Everyone else may still read, write, rename and remove the file. A file
    // the user may only write is opened for writing: either access may lock.
    HANDLE h = Open(wide, GENERIC_READ, kShareAll, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (h == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_ACCESS_DENIED)
      h = Open(wide, GENERIC_WRITE, kShareAll, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    Handle file(h);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.valid() || ::GetFileType(file.get()) != FILE_TYPE_DISK ||
        !::GetFileInformationByHandle(file.get(), &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      return {};
    // Waits until the lock is granted.
    OVERLAPPED where = At(kLockOffset);
    if (!::LockFileEx(file.get(), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &where)) return {};
    return {reinterpret_cast<std::intptr_t>(file.Release()), IdentityOf(info)};
  };
  const auto namedNow = [&]() -> std::optional<file_io::FileIdentity> {
    const Handle file(Open(wide, FILE_READ_ATTRIBUTES, kShareAll, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.valid() || !::GetFileInformationByHandle(file.get(), &info)) return std::nullopt;
    return IdentityOf(info);
  };
  const auto release = [](std::intptr_t handle) { ::CloseHandle(LockHandle(handle)); };
  return FileLock(file_io::LockNamedFile(lock, namedNow, release));
}

WriteResult WriteFileDurably(const std::string& path, std::span<const std::uint8_t> bytes) {
  const FileLock lock = FileLock::Acquire(path);
  return WriteFileDurably(path, bytes, lock);
}

WriteResult WriteFileDurably(const std::string& path, std::span<const std::uint8_t> bytes, const FileLock&) {
  const SaveTarget t = Prepare(path);
  if (!t.refusal.ok) return t.refusal;
  if (!t.exists()) return Replace(path, t.wide, bytes, nullptr).result;
  const std::wstring& target = t.old.finalPath.empty() ? t.wide : t.old.finalPath;
  // A rename would part a file with several hard links from its other names.
  if (t.old.links <= 1) {
    ReplaceOutcome replaced = Replace(path, target, bytes, &t.old);
    if (!replaced.impossible) return std::move(replaced.result);
  }
  return WriteInPlace(path, target, bytes);
}

std::function<std::string(const std::string&)> StagedFolder::NameCheck(const std::string& folder) {
  // A name takes at most 255 UTF-16 units; a whole path, without the long-path
  // prefix the program does not use, fewer than MAX_PATH (260).
  std::wstring wide, full(MAX_PATH * 4, L'\0');
  std::size_t folderLength = 0;
  if (Widen(folder, wide) && !wide.empty()) {
    const DWORD n = ::GetFullPathNameW(wide.c_str(), DWORD(full.size()), full.data(), nullptr);
    if (n > 0 && n < full.size()) folderLength = n;
  }
  return [folderLength](const std::string& name) -> std::string {
    std::wstring w;
    if (!Widen(name, w)) return kNotUtf8;
    if (w.size() > 255)
      return "the name is " + std::to_string(w.size()) + " characters long; Windows takes at most 255";
    if (folderLength > 0 && folderLength + 1 + w.size() >= MAX_PATH)
      return "the path would be " + std::to_string(folderLength + 1 + w.size()) +
             " characters long; Windows takes fewer than " + std::to_string(MAX_PATH);
    return {};
  };
}

struct StagedFolder::State {
  std::string path;
  std::wstring prefix;  // the folder and a separator
  std::uint32_t series = file_io::RandomSeries();
  std::uint32_t staged = 0, named = 0;
  std::vector<bool> inPlace;

  std::wstring Temporary(std::uint32_t index) const {
    file_io::TemporaryNameBuffer name;
    file_io::FormatTemporaryName(name, series, index);
    std::wstring wide;
    Widen(name, wide);
    return prefix + wide;
  }
};

StagedFolder::StagedFolder() : state_(std::make_unique<State>()) {}

StagedFolder::~StagedFolder() {
  const State& s = *state_;
  for (std::uint32_t i = s.named; i < s.staged; ++i) ::DeleteFileW(s.Temporary(i).c_str());
}

WriteResult StagedFolder::Open(const std::string& folder, std::size_t) {
  State& s = *state_;
  s.path = folder;
  if (!Widen(folder, s.prefix)) return Failed(folder, kNotUtf8);
  if (!NamesAFolder(s.prefix)) s.prefix += L'\\';
  const DWORD attributes = ::GetFileAttributesW(s.prefix.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return Failed(folder, ::GetLastError());
  return {true, {}};
}

WriteResult StagedFolder::Stage(const std::string& name, std::span<const std::uint8_t> bytes) {
  State& s = *state_;
  const std::string path = s.path + "/" + name;
  const SaveTarget t = Prepare(path);
  if (!t.refusal.ok) return t.refusal;
  // A file with several links, or a link, is written in place at Commit.
  const bool inPlace = t.exists() && (t.old.links > 1 || !t.old.finalPath.empty());
  const DWORD attributes =
      t.exists() && (t.old.attributes & kKeptAttributes) ? (t.old.attributes & kKeptAttributes) : FILE_ATTRIBUTE_NORMAL;
  const std::wstring temporary = s.Temporary(s.staged);
  Handle temp(camtune::Open(temporary, GENERIC_WRITE, 0, CREATE_NEW, attributes));
  if (!temp.valid()) return Failed(path, ::GetLastError());
  ++s.staged;
  s.inPlace.push_back(inPlace);
  std::size_t done = 0;
  if (const DWORD err = WriteFully(temp.get(), bytes, done); err != 0)
    return Failed(path, WriteFailure(err, done, bytes.size()));
  // Only an administrator may flush a whole volume: each file is flushed here.
  if (const DWORD err = Sync(temp.get()); err != 0) return Failed(path, err);
  if (const DWORD err = temp.Close(); err != 0) return Failed(path, err);
  return {true, {}};
}

WriteResult StagedFolder::Commit(const std::function<std::string()>& nextName) {
  State& s = *state_;
  for (; s.named < s.staged; ++s.named) {
    const std::string path = s.path + "/" + nextName();
    const std::wstring temporary = s.Temporary(s.named);
    std::wstring target;
    if (!Widen(path, target)) return Failed(path, kNotUtf8);
    // An existing file waits for a read-modify-write under way (set) to end.
    const FileLock lock = FileLock::Acquire(path);
    if (!s.inPlace[s.named]) {
      const DWORD err = RenameOver(temporary, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
      if (err == 0) continue;
      // Where the system cannot rename over a file with a handle open, the
      // lock's own among them, the file is written in place as a save would.
      if (!lock.held() || !DeniedOrInUse(err)) return Failed(path, err);
    }
    std::vector<std::uint8_t> bytes(kStagedLimit);
    std::size_t got = 0;
    {
      const Handle staged(camtune::Open(temporary, GENERIC_READ, kShareAll, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL));
      if (!staged.valid()) return Failed(path, ::GetLastError());
      if (const DWORD err = ReadFully(staged.get(), bytes, got); err != 0) return Failed(path, err);
    }
    bytes.resize(got);
    const Existing old = Inspect(target);
    if (WriteResult written = WriteInPlace(path, old.finalPath.empty() ? target : old.finalPath, bytes); !written.ok)
      return written;
    ::DeleteFileW(temporary.c_str());
  }
  return {true, {}};
}

}  // namespace camtune
