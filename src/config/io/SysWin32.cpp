/*
 * Wraps the Win32 file calls so that each failure comes back as a GetLastError code, with 0 for
 * success. Paths and messages are UTF-8 outside and UTF-16 at the system's edge, with Widen and
 * Utf8 between them. Reads and writes pass an explicit offset built by At. RenameOver replaces
 * what has the name, while RenameToFreeName refuses to. LeadsElsewhere compares the resolved paths
 * of an open file and of its folder, to tell a link from a plain file.
 */
#include "config/io/SysWin32.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

#include "config/io/FileIoCommon.h"

namespace camtune::file_io {

std::string Utf8(std::wstring_view text) {
  if (text.empty()) return {};
  // The first call only measures, the second fills. Invalid UTF-16 is replaced rather than
  // refused, so the result suits messages and may not lead back to the same file.
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(std::size_t(std::max(n, 0)), '\0');
  if (n > 0) ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

bool Widen(const std::string& utf8, std::wstring& wide) {
  wide.clear();
  if (utf8.empty()) return true;
  // The system calls take the path up to its first NUL, so "a\0b" would open "a"; the length must
  // also fit an int.
  if (utf8.size() > std::size_t(INT_MAX) || utf8.find('\0') != std::string::npos) return false;
  // Without the strict flag a malformed byte would turn into a replacement character, and the path
  // would name another file.
  const int n = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), int(utf8.size()), nullptr, 0);
  if (n <= 0) return false;
  wide.resize(std::size_t(n));
  return ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), int(utf8.size()), wide.data(), n) == n;
}

std::string Reason(DWORD err) {
  wchar_t* buffer = nullptr;
  const DWORD n =
      ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, err, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  if (n == 0 || buffer == nullptr) return "system error " + std::to_string(err);
  std::wstring_view text(buffer, n);
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) text.remove_suffix(1);
  // One full stop goes, Western or ideographic, so that callers can add to the reason: "Access is
  // denied." and a line break become "Access is denied".
  if (!text.empty() && (text.back() == L'.' || text.back() == L'\x3002')) text.remove_suffix(1);
  std::string reason = Utf8(text);
  ::LocalFree(buffer);
  return reason;
}

WriteResult Failed(const std::string& path, const std::string& reason) { return {false, path + ": " + reason}; }
WriteResult Failed(const std::string& path, DWORD err) { return Failed(path, Reason(err)); }

// StagedFolder's naming step writes the old file in place on these causes and gives up on others.
bool DeniedOrInUse(DWORD err) {
  return err == ERROR_ACCESS_DENIED || err == ERROR_SHARING_VIOLATION || err == ERROR_LOCK_VIOLATION;
}

HANDLE OpenFile(const std::wstring& path, DWORD access, DWORD share, DWORD disposition, DWORD flags) {
  return ::CreateFileW(path.c_str(), access, share, nullptr, disposition, flags, nullptr);
}

// Splits the offset into two 32-bit halves: 5 GiB (0x140000000) gives Offset 0x40000000 and
// OffsetHigh 1.
OVERLAPPED At(std::size_t offset) {
  OVERLAPPED where{};
  where.Offset = DWORD(std::uint64_t(offset) & 0xFFFFFFFFu);
  where.OffsetHigh = DWORD(std::uint64_t(offset) >> 32);
  return where;
}

DWORD ReadFully(HANDLE file, std::span<std::uint8_t> buffer, std::size_t& got) {
  got = 0;
  while (got < buffer.size()) {
    OVERLAPPED where = At(got);
    DWORD n = 0;
    // The length is a DWORD, so 4 GiB cast whole would become 0. Pieces of at most 1 GiB avoid
    // that.
    const DWORD chunk = DWORD(std::min<std::size_t>(buffer.size() - got, 1u << 30));
    if (!::ReadFile(file, buffer.data() + got, chunk, &n, &where)) {
      const DWORD err = ::GetLastError();
      // With an explicit offset, reading at the end of the file fails with this code instead of
      // returning 0 bytes; it is the normal end, not an error.
      return err == ERROR_HANDLE_EOF ? 0 : err;
    }
    if (n == 0) break;
    got += n;
  }
  return 0;
}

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

DWORD Sync(HANDLE file) { return ::FlushFileBuffers(file) ? 0 : ::GetLastError(); }

DWORD Truncate(HANDLE file, std::size_t size) {
  LARGE_INTEGER end{};
  end.QuadPart = LONGLONG(size);
  // SetEndOfFile cuts or extends the file at the file pointer, so the pointer has to move first.
  if (!::SetFilePointerEx(file, end, nullptr, FILE_BEGIN) || !::SetEndOfFile(file)) return ::GetLastError();
  return 0;
}

DWORD RenameOver(const std::wstring& from, const std::wstring& to) {
  if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
  const DWORD refused = ::GetLastError();
  // Only a denied replace is worth the second way: a rename with POSIX semantics can take a name
  // whose file is still open, if its holders share deletion.
  if (refused != ERROR_ACCESS_DENIED) return refused;
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    // When the buffer is too small, n counts the terminator; when it fits, it does not. A
    // 300-character path gives 301 against 260, then 300 against 301, which fits.
    const DWORD n = ::GetFullPathNameW(to.c_str(), DWORD(full.size()), full.data(), nullptr);
    if (n == 0) return refused;
    const bool fits = n < full.size();
    full.resize(n);
    if (fits) break;
  }
  const Handle file(OpenFile(from, DELETE | SYNCHRONIZE, kShareAll, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL));
  if (!file.valid()) return refused;
  const std::size_t nameBytes = full.size() * sizeof(wchar_t);
  // The structure already holds one character of the name, so the zeroed buffer has room for a
  // terminator after the copy.
  std::vector<std::uint8_t> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
  auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  info->Flags = FILE_RENAME_FLAG_REPLACE_IF_EXISTS | FILE_RENAME_FLAG_POSIX_SEMANTICS;
  info->RootDirectory = nullptr;
  info->FileNameLength = DWORD(nameBytes);
  std::memcpy(info->FileName, full.data(), nameBytes);
  // The first refusal is reported, not this one, which may only say that the system or file system
  // lacks this kind of rename.
  if (!::SetFileInformationByHandle(file.get(), FileRenameInfoEx, info, DWORD(buffer.size()))) return refused;
  return 0;
}

DWORD RenameToFreeName(const std::wstring& from, const std::wstring& to) {
  if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return 0;
  const DWORD err = ::GetLastError();
  // Both codes mean that the name is taken; callers need to test for one only.
  return err == ERROR_FILE_EXISTS ? ERROR_ALREADY_EXISTS : err;
}

std::wstring FolderPrefix(const std::wstring& path) {
  // The separator stays: "cfg\a.txt" gives "cfg\" and "C:a.txt" gives "C:", while a bare name
  // gives an empty prefix.
  const std::size_t cut = path.find_last_of(L"\\/:");
  return cut == std::wstring::npos ? std::wstring() : path.substr(0, cut + 1);
}

bool NamesAFolder(const std::wstring& path) {
  // A colon counts too, as adding a backslash to "C:" would turn the drive's current folder into
  // its root.
  return !path.empty() && (path.back() == L'\\' || path.back() == L'/' || path.back() == L':');
}

bool FinalPath(HANDLE file, std::wstring& path) {
  path.assign(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = ::GetFinalPathNameByHandleW(file, path.data(), DWORD(path.size()), 0);
    if (n == 0) return false;
    const bool fits = n < path.size();
    path.resize(n);
    if (fits) return true;
  }
}

// Links in the folder's own path are resolved on both sides, so only the last part of the path can
// make a difference. If either path cannot be found out, the answer is false.
bool LeadsElsewhere(HANDLE file, const std::wstring& path) {
  std::wstring folderName = FolderPrefix(path);
  if (folderName.empty()) folderName = L".";
  const Handle folder(OpenFile(folderName, FILE_READ_ATTRIBUTES, kShareAll, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
  std::wstring folderPath, filePath;
  if (!folder.valid() || !FinalPath(folder.get(), folderPath) || !FinalPath(file, filePath)) return false;
  if (folderPath.empty() || folderPath.back() != L'\\') folderPath += L'\\';
  // A file inside the folder has a longer path than the folder; this also keeps the comparison
  // below within filePath.
  if (filePath.size() <= folderPath.size()) return true;
  const bool sameFolder = ::CompareStringOrdinal(filePath.data(), int(folderPath.size()), folderPath.data(),
                                                 int(folderPath.size()), TRUE) == CSTR_EQUAL;
  // With the folder "C:\cfg\", "C:\cfg\a.txt" is in place, but "C:\cfg\sub\a.txt" has a further
  // backslash and so lies elsewhere.
  return !sameFolder || filePath.find(L'\\', folderPath.size()) != std::wstring::npos;
}

FileIdentity IdentityOf(const BY_HANDLE_FILE_INFORMATION& info) {
  // The index is unique only within one volume, so the serial number goes with it. Hard links to
  // one file share the identity, which lets Commit lock such a file once.
  return {info.dwVolumeSerialNumber, std::uint64_t(info.nFileIndexHigh) << 32 | info.nFileIndexLow};
}

}  // namespace camtune::file_io
