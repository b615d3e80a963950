// What is at a name before a save, as Windows reports it: the facts the save
// policy decides from, and what the save itself needs of the old file.
#pragma once

#include <string>

#include "config/io/SavePolicy.h"
#include "config/io/SysWin32.h"

namespace camtune::file_io {

struct ExistingWin32 {
  // 0: the facts below are known (facts.kind Missing for a free name); else why
  // the name could not be looked at.
  DWORD error = 0;
  ExistingFile facts;
  DWORD attributes = 0;    // of the file that is saved (a link's target for a single save)
  std::wstring savedPath;  // the file that is saved: the name, or where its link leads
};

// A single save follows a symbolic link (the file it leads to is saved); a
// batch looks at the name itself. otherOwner and keptAttributes stay false:
// the new file of a replace is this user's and gets what its folder passes
// on, so access entries of the old file's own are lost. They are not looked
// for, as wine, where the tests run, reports such entries for every file (from
// its Unix mode), and every save there would go in place.
ExistingWin32 InspectExisting(const std::wstring& path, SaveRoad road);

// The attributes a replacement carries over from the file it replaces.
inline constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
inline DWORD AttributesForReplacement(const ExistingWin32& old) {
  const DWORD kept = old.facts.kind == ExistingFile::Kind::Regular ? old.attributes & kKeptAttributes : 0;
  return kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL;
}

// The words of a refusal.
std::string RefusalText(SaveRefusal why);

}  // namespace camtune::file_io
