// One file saved on Windows: WriteFileDurably and CreateFileDurably. What to
// do with a name that exists is the save policy's; this carries it out.
#include "config/io/SingleSaveWin32.h"

#include <functional>
#include <utility>

#include "config/io/ExistingFileWin32.h"
#include "config/io/FileIoCommon.h"

namespace camtune {

namespace {

using namespace file_io;

// A replace either ends the save (done or failed for good) or is impossible
// here, and then the existing file may still be written in place.
struct ReplaceOutcome {
  WriteResult result;
  bool impossible = false;
};

// A complete new file beside `target`, then `name` gives it the target's name.
ReplaceOutcome Replace(const std::string& path, const std::wstring& target, std::span<const std::uint8_t> bytes,
                       DWORD attributes, const std::function<DWORD(const std::wstring&)>& name) {
  const std::wstring folder = FolderPrefix(target);
  std::wstring tempPath;
  HANDLE h = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 100 && h == INVALID_HANDLE_VALUE; ++attempt) {
    std::wstring hidden;
    Widen(TemporaryName(), hidden);
    tempPath = folder + hidden;
    // No sharing: nobody else opens the temporary while it is written.
    h = OpenFile(tempPath, GENERIC_WRITE, 0, CREATE_NEW, attributes);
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
  WriteResult filled = FillNewFile(path, temp, bytes);
  if (!filled.ok) {
    ::DeleteFileW(tempPath.c_str());
    return {std::move(filled)};
  }
  Step("temporary written");
  if (const DWORD err = name(tempPath); err != 0) {
    ::DeleteFileW(tempPath.c_str());
    WriteResult failed = Failed(path, err);
    failed.alreadyExists = err == ERROR_ALREADY_EXISTS;
    return {std::move(failed), DeniedOrInUse(err)};
  }
  return {WriteResult{true, {}}};
}

}  // namespace

namespace file_io {

WriteResult FillNewFile(const std::string& path, Handle& file, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  if (const DWORD err = WriteFully(file.get(), bytes, done); err != 0)
    return Failed(path, WriteFailure(err, done, bytes.size()));
  if (const DWORD err = Sync(file.get()); err != 0) return Failed(path, err);
  if (const DWORD err = file.Close(); err != 0) return Failed(path, err);
  return {true, {}};
}

WriteResult WriteInPlace(const std::string& path, const std::wstring& target, std::span<const std::uint8_t> bytes) {
  bool canReadBack = true;
  HANDLE h = OpenFile(target, GENERIC_READ | GENERIC_WRITE, kShareAll, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
  if (h == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_ACCESS_DENIED) {
    canReadBack = false;
    h = OpenFile(target, GENERIC_WRITE, kShareAll, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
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

  // Every byte went out: from here on a failure of the system's leaves the
  // new bytes in the file, unconfirmed. A file found to hold other bytes is a
  // failed write.
  if (const DWORD err = Sync(file.get()); err != 0) return Unconfirmed(path, Reason(err));
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.get(), &size)) return Unconfirmed(path, Reason(::GetLastError()));
  bool readFailed = false;
  std::function<std::string(std::span<std::uint8_t>, std::size_t&)> readBack;
  if (canReadBack) {
    readBack = [&](std::span<std::uint8_t> back, std::size_t& got) {
      const DWORD err = ReadFully(file.get(), back, got);
      readFailed = err != 0;
      return readFailed ? Reason(err) : std::string();
    };
  }
  if (std::string wrong = CheckWritten(size.QuadPart, bytes, readBack); !wrong.empty())
    return readFailed ? Unconfirmed(path, wrong) : Failed(path, wrong);
  if (const DWORD err = file.Close(); err != 0) return Unconfirmed(path, Reason(err));
  return {true, {}};
}

}  // namespace file_io

namespace {

// The name widened and looked at; a refusal where the save must not go on.
struct SaveTarget {
  WriteResult refusal;  // ok: go on
  std::wstring wide;
  ExistingWin32 old;
};

SaveTarget Prepare(const std::string& path) {
  SaveTarget t;
  t.refusal.ok = true;
  if (!Widen(path, t.wide)) {
    t.refusal = Failed(path, kNotUtf8);
    return t;
  }
  t.old = InspectExisting(t.wide, SaveRoad::SingleSave);
  if (t.old.error != 0) {
    t.refusal = Failed(path, t.old.error);
  } else if (t.old.facts.kind == ExistingFile::Kind::Missing && !t.old.facts.symbolicLink &&
             (t.wide.empty() || NamesAFolder(t.wide))) {
    // A free name that is a folder's ("D:\") is no file to make.
    t.refusal = Failed(path, ERROR_PATH_NOT_FOUND);
  }
  return t;
}

}  // namespace

WriteResult WriteFileDurably(const std::string& path, std::span<const std::uint8_t> bytes) {
  const FileLock lock = FileLock::Acquire(path);
  if (lock.timedOut()) return LockTimedOut(path);
  return WriteFileDurably(path, bytes, lock);
}

WriteResult WriteFileDurably(const std::string& path, std::span<const std::uint8_t> bytes, const FileLock&) {
  const SaveTarget t = Prepare(path);
  if (!t.refusal.ok) return t.refusal;
  const bool exists = t.old.facts.kind != ExistingFile::Kind::Missing;
  const SaveDecision decision = ChooseSaveMethod(SaveRoad::SingleSave, t.old.facts);
  switch (decision.method) {
    case SaveMethod::Refuse: return Failed(path, RefusalText(decision.refusal));
    case SaveMethod::Replace: {
      ReplaceOutcome replaced = Replace(path, t.old.savedPath, bytes, AttributesForReplacement(t.old),
                                        [&](const std::wstring& temp) { return RenameOver(temp, t.old.savedPath); });
      // Where the system refuses the rename (a program holds the file open
      // without letting it be renamed), the file is written in place.
      if (!replaced.impossible || !exists) return std::move(replaced.result);
      return WriteInPlace(path, t.old.savedPath, bytes);
    }
    case SaveMethod::InPlace: return WriteInPlace(path, t.old.savedPath, bytes);
  }
  return Failed(path, kNotARegularFile);
}

WriteResult CreateFileDurably(const std::string& path, std::span<const std::uint8_t> bytes) {
  const SaveTarget t = Prepare(path);
  if (!t.refusal.ok) return t.refusal;
  if (t.old.facts.kind != ExistingFile::Kind::Missing || t.old.facts.symbolicLink) {
    WriteResult taken = Failed(path, ERROR_ALREADY_EXISTS);
    taken.alreadyExists = true;
    return taken;
  }
  // The name is given only while it is free: a file made meanwhile stays.
  ReplaceOutcome created = Replace(path, t.wide, bytes, FILE_ATTRIBUTE_NORMAL,
                                   [&](const std::wstring& temp) { return RenameToFreeName(temp, t.wide); });
  return std::move(created.result);
}

}  // namespace camtune
