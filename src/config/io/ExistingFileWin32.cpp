#include "config/io/ExistingFileWin32.h"

#include <utility>

#include "config/io/FileIoCommon.h"

namespace camtune::file_io {

namespace {

// A free name. A folder missing on the way is an error the save reports.
bool Missing(DWORD err) { return err == ERROR_FILE_NOT_FOUND; }

// Whether the reparse point opened is a link to another name (a symbolic link,
// a junction), not a file of a kind that keeps its data elsewhere.
bool IsNameLink(HANDLE file, DWORD attributes) {
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return false;
  FILE_ATTRIBUTE_TAG_INFO tag{};
  if (!::GetFileInformationByHandleEx(file, FileAttributeTagInfo, &tag, sizeof tag)) return true;
  return IsReparseTagNameSurrogate(tag.ReparseTag);
}

// Opens the name, with FILE_FLAG_BACKUP_SEMANTICS so that a folder opens too
// and is named as one. No access right is asked for, so a file in use
// elsewhere is seen as well.
HANDLE Look(const std::wstring& path, bool followLink) {
  const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (followLink ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
  return OpenFile(path, FILE_READ_ATTRIBUTES, kShareAll, OPEN_EXISTING, flags);
}

// The kind and facts of the file the open handle names.
DWORD Describe(HANDLE file, ExistingWin32& found) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file, &info)) return ::GetLastError();
  found.attributes = info.dwFileAttributes;
  found.facts.links = info.nNumberOfLinks;
  found.facts.readOnly = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
  using Kind = ExistingFile::Kind;
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
    found.facts.kind = Kind::Folder;
  else if (::GetFileType(file) != FILE_TYPE_DISK)
    found.facts.kind = Kind::Other;
  else
    found.facts.kind = Kind::Regular;
  return 0;
}

}  // namespace

ExistingWin32 InspectExisting(const std::wstring& path, SaveRoad road) {
  ExistingWin32 found;
  found.savedPath = path;
  const Handle name(Look(path, false));
  if (!name.valid()) {
    const DWORD err = ::GetLastError();
    if (!Missing(err)) found.error = err;
    return found;
  }
  BY_HANDLE_FILE_INFORMATION own{};
  if (!::GetFileInformationByHandle(name.get(), &own)) {
    found.error = ::GetLastError();
    return found;
  }
  found.facts.symbolicLink = IsNameLink(name.get(), own.dwFileAttributes) || LeadsElsewhere(name.get(), path);
  if (!found.facts.symbolicLink || road == SaveRoad::Batch) {
    // A batch replaces a link itself; what it leads to does not matter.
    if (!found.facts.symbolicLink) found.error = Describe(name.get(), found);
    return found;
  }
  // A single save through a link: the file it leads to is saved, and its
  // facts decide. A link that leads nowhere is replaced like a free name.
  const Handle target(Look(path, true));
  if (!target.valid()) {
    const DWORD err = ::GetLastError();
    if (!Missing(err)) found.error = err;
    return found;
  }
  if (const DWORD err = Describe(target.get(), found); err != 0) {
    found.error = err;
    return found;
  }
  if (!FinalPath(target.get(), found.savedPath)) found.error = ::GetLastError();
  return found;
}

std::string RefusalText(SaveRefusal why) {
  switch (why) {
    case SaveRefusal::IsAFolder: return kIsAFolder;
    case SaveRefusal::NotARegularFile: return kNotARegularFile;
    case SaveRefusal::ReadOnly: return kReadOnly;
    case SaveRefusal::ForeignLink: return "a symbolic link on the path belongs to another user";
    case SaveRefusal::None: break;
  }
  return {};
}

}  // namespace camtune::file_io
