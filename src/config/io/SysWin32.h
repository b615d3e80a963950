// The Win32 calls the file layer is built on, in the shapes it needs them:
// UTF-8 paths widened to UTF-16 (the wide calls only, so that a name in any
// script works whatever the system's code page), handles closed on every way
// out, reads and writes that go on until every byte is moved, and the
// system's own reasons as UTF-8.
#pragma once

// Windows 10's renames that replace a file another handle holds open: the
// program asks for them at run time and does without where they are missing.
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0A000002
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "config/io/FileIdentity.h"
#include "config/io/FileIo.h"

namespace camtune::file_io {

inline constexpr const char* kNotUtf8 = "the name is not valid UTF-8";
inline constexpr const char* kIsAFolder = "this is a folder, not a file";
inline constexpr const char* kReadOnly = "the file is read-only";

std::string Utf8(std::wstring_view text);

// UTF-8 to UTF-16. Malformed UTF-8 is refused rather than replaced, so that a
// name never leads to another file than the one given.
bool Widen(const std::string& utf8, std::wstring& wide);

// The system's own text for an error code, in the user's language, as UTF-8,
// without the trailing line break and full stop: it ends a line of the form
// "<path>: <reason>".
std::string Reason(DWORD err);

WriteResult Failed(const std::string& path, const std::string& reason);
WriteResult Failed(const std::string& path, DWORD err);
// Refused by the file's or the folder's access rights, or by another program
// that holds the file open without letting others rename or write it.
bool DeniedOrInUse(DWORD err);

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

inline constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE OpenFile(const std::wstring& path, DWORD access, DWORD share, DWORD disposition, DWORD flags);

// An OVERLAPPED that names a position in the file.
OVERLAPPED At(std::size_t offset);

// Fills the buffer from offset 0 until it is full or the file ends. 0 or the
// cause; `got` says how far it came.
DWORD ReadFully(HANDLE file, std::span<std::uint8_t> buffer, std::size_t& got);
// Writes every byte from offset 0. A write that moves nothing and gives no
// reason is taken for a full device.
DWORD WriteFully(HANDLE file, std::span<const std::uint8_t> bytes, std::size_t& done);
std::string WriteFailure(DWORD err, std::size_t done, std::size_t total);

// Until this returns 0 the bytes may still sit in the system's cache.
DWORD Sync(HANDLE file);
DWORD Truncate(HANDLE file, std::size_t size);

// Gives the complete file `from` the name `to`, replacing the file there.
// 0 or the cause. While any handle is open on the file it replaces (this
// program's own lock on it, or another program's), the classic rename is
// refused; a rename with POSIX semantics (NTFS on Windows 10 and later) does
// it all the same, and the open handles keep the old file. Where the system
// has no such rename, the first refusal stands.
DWORD RenameOver(const std::wstring& from, const std::wstring& to);
// Gives `from` the name `to` only while nothing has that name. 0 or the cause
// (ERROR_ALREADY_EXISTS where the name is taken).
DWORD RenameToFreeName(const std::wstring& from, const std::wstring& to);

// The part of the path up to its last separator (kept as written, drive letter
// included), so that a temporary is made right beside the target.
std::wstring FolderPrefix(const std::wstring& path);
bool NamesAFolder(const std::wstring& path);

// Where the handle's file is, as a path the wide calls take.
bool FinalPath(HANDLE file, std::wstring& path);
// Whether the file the open handle names lies in another folder than the name
// `path` gives: a link the system does not report as one (wine shows a
// symbolic link of the Unix side as the file it leads to, and renames that
// file for it). Where the folder cannot be told, it is taken for the name's own.
bool LeadsElsewhere(HANDLE file, const std::wstring& path);

FileIdentity IdentityOf(const BY_HANDLE_FILE_INFORMATION& info);

}  // namespace camtune::file_io
