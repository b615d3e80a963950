// WriteFileDurably and CreateFileDurably over POSIX calls: what the policy
// decides for the name, then the replace or the write in place that does it.
#include "config/io/SingleSavePosix.h"

#include <unistd.h>

#include <cerrno>
#include <functional>
#include <utility>

#include "config/io/ExistingFilePosix.h"
#include "config/io/FileIoCommon.h"
#include "config/io/SavePolicy.h"
#include "config/io/StaleSweep.h"
#include "config/io/SysPosix.h"
#include "config/io/TemporaryPosix.h"

namespace camtune::file_io {
namespace {

using Naming = Temporary::Naming;

// A replace either ends the save (done or failed for good) or is impossible
// here, and then the existing file may still be written in place.
struct ReplaceOutcome {
  WriteResult result;
  bool impossible = false;
};

// A complete new file beside `target`, flushed, then given its name; the
// folder flushed last. `old` is the file it replaces, or null for a new name.
ReplaceOutcome Replace(const std::string& path, const std::string& target, std::span<const std::uint8_t> bytes,
                       const struct stat* old, Naming naming, bool unnamed = true) {
  const Place place = SplitPath(target);
  // The folder is opened first: without it the new name could not be made durable.
  const Descriptor folder(OpenAt(AT_FDCWD, place.folder, O_RDONLY | O_DIRECTORY));
  if (!folder.valid()) {
    const int err = errno;
    return {Failed(path, err), DeniedByPermissions(err)};
  }
  RemoveStaleTemporaries(folder.get());

  // Made 0600 (less the umask): it holds the passwords. A new file keeps that.
  Temporary temp(folder.get());
  if (const int err = temp.Create(unnamed); err != 0) return {Failed(path, err), DeniedByPermissions(err)};

  if (old != nullptr) {
    // The replacement keeps the old file's group and permission bits. A group
    // the user cannot give away would change who may read the settings, so that
    // file is written in place instead.
    struct stat now {};
    if (::fstat(temp.fd(), &now) != 0) return {Failed(path, errno)};
    if (now.st_gid != old->st_gid && ::fchown(temp.fd(), uid_t(-1), old->st_gid) != 0) {
      const int err = errno;
      return {Failed(path, err), DeniedByPermissions(err)};
    }
    if (::fchmod(temp.fd(), old->st_mode & 07777) != 0) return {Failed(path, errno)};
  }

  std::size_t done = 0;
  if (const int err = WriteFully(temp.fd(), bytes, done); err != 0)
    return {Failed(path, WriteFailure(err, done, bytes.size()))};
  if (const int err = Injected("temporary flush", Sync(temp.fd())); err != 0) return {Failed(path, err)};
  Step("temporary written");
  if (const int err = temp.Publish(place.name, naming); err != 0) {
    if (err == ENOTSUP && temp.unnamed()) return Replace(path, target, bytes, old, naming, false);
    if (err == EEXIST && naming == Naming::CreateOnly) {
      WriteResult taken = Failed(path, err);
      taken.alreadyExists = true;
      return {taken};
    }
    return {Failed(path, err), DeniedByPermissions(err)};
  }
  // The file has its new name: what fails from here on leaves it in place.
  Step("temporary published");
  if (const int err = temp.Close(); err != 0) return {Unconfirmed(path, Reason(err))};
  if (const int err = Injected("folder flush", SyncFolder(folder.get())); err != 0)
    return {Unconfirmed(path, FolderNotFlushed(Reason(err)))};
  return {WriteResult{true, {}}};
}

}  // namespace

WriteResult WriteInPlace(const std::string& path, const std::string& target, std::span<const std::uint8_t> bytes) {
  // Opened for reading too, so that what reached it can be read back; a file
  // the user may only write is checked by its length.
  bool canReadBack = true;
  int fd = OpenAt(AT_FDCWD, target, O_RDWR);
  if (fd < 0 && errno == EACCES) {
    canReadBack = false;
    fd = OpenAt(AT_FDCWD, target, O_WRONLY);
  }
  if (fd < 0) return Failed(path, errno);
  Descriptor file(fd);

  struct stat before {};
  if (::fstat(file.get(), &before) != 0) return Failed(path, errno);
  if (before.st_size > off_t(bytes.size())) {
    if (const int err = Truncate(file.get(), off_t(bytes.size())); err != 0) return Failed(path, err);
    Step("in place cut");
  }
  std::size_t done = 0;
  if (const int err = WriteFully(file.get(), bytes, done); err != 0)
    return Failed(path, WriteFailure(err, done, bytes.size()));
  // The bytes have landed: a step that fails from here on did not confirm them.
  Step("in place written");
  if (const int err = Injected("in place flush", Sync(file.get())); err != 0) return Unconfirmed(path, Reason(err));

  struct stat after {};
  if (::fstat(file.get(), &after) != 0) return Unconfirmed(path, Reason(errno));
  bool readFailed = false;
  std::function<std::string(std::span<std::uint8_t>, std::size_t&)> readBack;
  if (canReadBack) {
    readBack = [&](std::span<std::uint8_t> back, std::size_t& got) {
      const int err = ReadFully(file.get(), back, got);
      readFailed = err != 0;
      return err == 0 ? std::string() : Reason(err);
    };
  }
  if (std::string wrong = CheckWritten(after.st_size, bytes, readBack); !wrong.empty())
    return readFailed ? Unconfirmed(path, wrong) : Failed(path, wrong);
  if (const int err = file.Close(); err != 0) return Unconfirmed(path, Reason(err));
  return {true, {}};
}

}  // namespace camtune::file_io

namespace camtune {

using namespace file_io;

WriteResult WriteFileDurably(const std::string& path, std::span<const std::uint8_t> bytes) {
  const FileLock lock = FileLock::Acquire(path);
  return WriteFileDurably(path, bytes, lock);
}

WriteResult WriteFileDurably(const std::string& path, std::span<const std::uint8_t> bytes, const FileLock& held) {
  if (held.timedOut()) return LockTimedOut(path);
  const ExistingFacts facts = LookUpForSave(path);
  if (facts.error != 0) return Failed(path, facts.error);
  const SaveDecision decision = ChooseSaveMethod(SaveRoad::SingleSave, facts.file);
  switch (decision.method) {
    case SaveMethod::Refuse: return Failed(path, RefusalReason(decision.refusal));
    case SaveMethod::Replace: {
      const bool isNew = facts.file.kind == ExistingFile::Kind::Missing;
      ReplaceOutcome replaced =
          Replace(path, facts.target, bytes, isNew ? nullptr : &facts.st, isNew ? Naming::New : Naming::Replace);
      // A replace this user cannot make here (a folder it may not write, a
      // group it cannot give) writes the existing file in place.
      if (isNew || !replaced.impossible) return std::move(replaced.result);
      return WriteInPlace(path, facts.target, bytes);
    }
    case SaveMethod::InPlace: return WriteInPlace(path, facts.target, bytes);
  }
  return Failed(path, EINVAL);
}

WriteResult CreateFileDurably(const std::string& path, std::span<const std::uint8_t> bytes) {
  const ExistingFacts facts = LookUpForSave(path);
  if (facts.error != 0) return Failed(path, facts.error);
  if (facts.nameTaken) {
    WriteResult taken = Failed(path, EEXIST);
    taken.alreadyExists = true;
    return taken;
  }
  const SaveDecision decision = ChooseSaveMethod(SaveRoad::SingleSave, facts.file);
  if (decision.method == SaveMethod::Refuse) return Failed(path, RefusalReason(decision.refusal));
  return Replace(path, path, bytes, nullptr, Naming::CreateOnly).result;
}

}  // namespace camtune
