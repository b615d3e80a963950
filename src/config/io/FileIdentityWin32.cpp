#include "config/io/FileIdentity.h"
#include "config/io/SysWin32.h"

namespace camtune::file_io {

std::optional<FileIdentity> RegularFileIdentity(const std::string& path) {
  std::wstring wide;
  if (!Widen(path, wide) || wide.empty()) return std::nullopt;
  // The name itself: a symbolic link (a reparse point) is not followed.
  const Handle file(OpenFile(wide, FILE_READ_ATTRIBUTES, kShareAll, OPEN_EXISTING,
                             FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT));
  if (!file.valid()) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  if (::GetFileType(file.get()) != FILE_TYPE_DISK || !::GetFileInformationByHandle(file.get(), &info) ||
      (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0 ||
      LeadsElsewhere(file.get(), wide))
    return std::nullopt;
  return IdentityOf(info);
}

}  // namespace camtune::file_io
