// ReadFileHead on Windows: the first bytes of a configuration file.
#include "config/io/FileIoCommon.h"
#include "config/io/SysWin32.h"

namespace camtune {

using namespace file_io;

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
  const Handle file(OpenFile(wide, GENERIC_READ, kShareAll, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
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
  if (head.got < buffer.size()) return fail(ShortRead(head.got, buffer.size()));
  return head;
}

}  // namespace camtune
