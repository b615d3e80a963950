// How a save writes a name that may already exist: decided in one place, from
// what the system reports about what is there, for the single save and the
// batch on every system alike. Each system only gathers the facts
// (ExistingFile); what to do with them is decided here and nowhere else.
#pragma once

#include <cstdint>

namespace camtune::file_io {

// Who writes: a save of one file the user named, or a batch that makes many
// files inside a folder the user named.
enum class SaveRoad { SingleSave, Batch };

// What is at the name before the save, as the system reports it.
struct ExistingFile {
  // What the name leads to. For a single save through a symbolic link: the
  // file the link leads to (the facts below are that file's). For a batch:
  // the name itself, a link is not followed.
  enum class Kind { Missing, Regular, Folder, Other };
  Kind kind = Kind::Missing;
  bool symbolicLink = false;  // the name itself is a symbolic link (a reparse point on Windows)
  // A symbolic link of someone other than this user and the folder's owner, in
  // a sticky folder every user may write, anywhere on the path (the kernel's
  // protected_symlinks rule, for every part of the path).
  bool foreignLinkOnPath = false;
  std::uint64_t links = 1;      // hard links of the file
  bool otherOwner = false;      // the file belongs to another user
  bool keptAttributes = false;  // an access control list or extended attributes a replace would drop
  bool readOnly = false;        // marked read-only (Windows): the user's word that it must not change
};

// Replace: a complete new file takes the name (a rename, or a link for a new
// name). InPlace: the existing file is written over, keeping its identity,
// links, owner and attributes. Refuse: nothing is written.
enum class SaveMethod { Replace, InPlace, Refuse };

// Why a save is refused; each system words it in its own reasons.
enum class SaveRefusal { None, IsAFolder, NotARegularFile, ForeignLink, ReadOnly };

struct SaveDecision {
  SaveMethod method = SaveMethod::Replace;
  SaveRefusal refusal = SaveRefusal::None;
  bool operator==(const SaveDecision&) const = default;
};

SaveDecision ChooseSaveMethod(SaveRoad road, const ExistingFile& existing);

}  // namespace camtune::file_io
