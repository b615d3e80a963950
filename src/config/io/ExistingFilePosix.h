// What the system reports about a name a save is about to write: the facts
// the save policy decides on (ExistingFile), with what the writing needs
// besides (the old file's status, the file a link leads to).
#pragma once

#include <sys/stat.h>

#include <string>

#include "config/io/SavePolicy.h"

namespace camtune::file_io {

struct ExistingFacts {
  ExistingFile file;
  int error = 0;           // the name could not be looked at: the system's reason, and no facts
  bool nameTaken = false;  // something has the name, even a link that leads nowhere
  struct stat st {};       // the file's status (for a single save, the file a link leads to)
  std::string target;      // the file written in place: the path, or the file its link leads to
};

// For a single save of `path`: a symbolic link is followed to the file it
// leads to; every link on the way is judged by the sticky-folder rule.
ExistingFacts LookUpForSave(const std::string& path);

// For a batch: the name `name` in the open folder `folder` itself, never
// followed. `path` is the same name as the user sees it.
ExistingFacts LookUpInFolder(int folder, const std::string& name, const std::string& path);

// The kernel's protected_symlinks rule, kept by the program for every part of
// the path so that it holds where the system leaves it off: in a sticky
// folder every user may write, a link is followed only when it belongs to
// this user or to the folder's owner. Otherwise another user could lead a
// save onto any file this user may write.
bool ForeignLinkOnPath(const std::string& path);

// What a refused save says after "<path>: ".
std::string RefusalReason(SaveRefusal why);

}  // namespace camtune::file_io
