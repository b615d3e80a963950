// A batch on Windows: every file staged under a hidden name in the folder,
// flushed as it is written (only an administrator may flush a volume), then
// named in one run at Commit.
//
// The run is all or nothing as far as Windows allows. An existing file a new
// one replaces is first moved aside under a hidden name and kept until the run
// ends; a file written in place keeps its old bytes in memory. A symbolic link
// is replaced where it is, never moved, and cannot be put back. When a step of
// the run fails, every file already named is put back, last first, and the
// kept files take their names again. Where that too fails, the failure names
// every file that holds the new settings and where each old file is kept.
//
//   staged ──Commit──> naming ──every file named──> named (kept files removed)
//                        │
//                        └──a step failed──> putting back ──> as before
//                                                  └──refused──> "hold the new settings: ..."
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "config/io/ExistingFileWin32.h"
#include "config/io/FileIoCommon.h"
#include "config/io/SingleSaveWin32.h"

namespace camtune {

namespace {

using namespace file_io;

// A staged file is at most this long (a configuration file is 1792 bytes).
constexpr std::size_t kStagedLimit = std::size_t{64} * 1024;
// A file written in place is put back only where its old bytes fit this.
constexpr std::int64_t kRestoreLimit = std::int64_t{1} << 20;
// The hidden name an existing file is kept under during the run: its file's
// index with this bit.
constexpr std::uint32_t kKeptBit = 0x80000000u;

// A file of the run already named, and how to put it back.
struct Named {
  std::size_t index = 0;
  bool inPlace = false;
  bool keptOld = false;       // renamed: the old file is under its kept name
  bool replacedLink = false;  // renamed over a symbolic link
  bool restorable = false;    // in place: `oldBytes` are the whole old file
  std::vector<std::uint8_t> oldBytes;
};

// The old file's bytes, where they are few enough to keep.
bool ReadOld(const std::wstring& target, std::vector<std::uint8_t>& bytes) {
  const Handle file(OpenFile(target, GENERIC_READ, kShareAll, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL));
  LARGE_INTEGER size{};
  if (!file.valid() || !::GetFileSizeEx(file.get(), &size) || size.QuadPart > kRestoreLimit) return false;
  bytes.resize(std::size_t(size.QuadPart));
  std::size_t got = 0;
  return ReadFully(file.get(), bytes, got) == 0 && got == bytes.size();
}

// A kept name goes: a file, or a link to a folder.
void RemoveKept(const std::wstring& kept) {
  if (!::DeleteFileW(kept.c_str())) ::RemoveDirectoryW(kept.c_str());
}

}  // namespace

std::function<std::string(const std::string&)> StagedFolder::NameCheck(const std::string& folder) {
  // A name takes at most 255 UTF-16 units; a whole path, without the long-path
  // prefix the program does not use, fewer than MAX_PATH (260).
  std::wstring wide, full(MAX_PATH * 4, L'\0');
  std::size_t folderLength = 0;
  if (Widen(folder, wide) && !wide.empty()) {
    const DWORD n = ::GetFullPathNameW(wide.c_str(), DWORD(full.size()), full.data(), nullptr);
    if (n > 0 && n < full.size()) folderLength = n;
  }
  return [folderLength](const std::string& name) -> std::string {
    std::wstring w;
    if (!Widen(name, w)) return kNotUtf8;
    if (w.size() > 255)
      return "the name is " + std::to_string(w.size()) + " characters long; Windows takes at most 255";
    if (folderLength > 0 && folderLength + 1 + w.size() >= MAX_PATH)
      return "the path would be " + std::to_string(folderLength + 1 + w.size()) +
             " characters long; Windows takes fewer than " + std::to_string(MAX_PATH);
    return {};
  };
}

struct StagedFolder::State {
  std::string path;
  std::wstring prefix;  // the folder and a separator
  std::uint32_t series = RandomSeries();
  std::vector<SaveMethod> methods;  // of each staged file, as the policy chose at Stage
  std::vector<std::string> paths;   // at Commit: each staged file's path
  std::vector<std::wstring> targets;

  std::wstring Hidden(std::uint32_t index) const {
    TemporaryNameBuffer name;
    FormatTemporaryName(name, series, index);
    std::wstring wide;
    Widen(name, wide);
    return prefix + wide;
  }
  std::wstring Temporary(std::size_t index) const { return Hidden(std::uint32_t(index)); }
  std::wstring Kept(std::size_t index) const { return Hidden(std::uint32_t(index) | kKeptBit); }

  WriteResult Name(std::size_t index, Named& named) const;
  WriteResult PutBack(std::vector<Named>& named, WriteResult failure) const;
};

StagedFolder::StagedFolder() : state_(std::make_unique<State>()) {}

StagedFolder::~StagedFolder() {
  const State& s = *state_;
  for (std::size_t i = 0; i < s.methods.size(); ++i) ::DeleteFileW(s.Temporary(i).c_str());
}

WriteResult StagedFolder::Open(const std::string& folder, std::size_t) {
  State& s = *state_;
  s.path = folder;
  if (!Widen(folder, s.prefix)) return Failed(folder, kNotUtf8);
  if (!NamesAFolder(s.prefix)) s.prefix += L'\\';
  const DWORD attributes = ::GetFileAttributesW(s.prefix.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return Failed(folder, ::GetLastError());
  return {true, {}};
}

WriteResult StagedFolder::Stage(const std::string& name, std::span<const std::uint8_t> bytes) {
  State& s = *state_;
  const std::string path = s.path + "/" + name;
  std::wstring wide;
  if (!Widen(path, wide)) return Failed(path, kNotUtf8);
  if (s.methods.size() >= kKeptBit) return Failed(path, ERROR_TOO_MANY_OPEN_FILES);
  // Refusals show here, before anything is named; the method runs at Commit.
  const ExistingWin32 old = InspectExisting(wide, SaveRoad::Batch);
  if (old.error != 0) return Failed(path, old.error);
  const SaveDecision decision = ChooseSaveMethod(SaveRoad::Batch, old.facts);
  if (decision.method == SaveMethod::Refuse) return Failed(path, RefusalText(decision.refusal));
  Handle temp(OpenFile(s.Temporary(s.methods.size()), GENERIC_WRITE, 0, CREATE_NEW, AttributesForReplacement(old)));
  if (!temp.valid()) return Failed(path, ::GetLastError());
  s.methods.push_back(decision.method);
  return FillNewFile(path, temp, bytes);
}

// Gives the staged file `index` its name, or writes it over the old file.
WriteResult StagedFolder::State::Name(std::size_t index, Named& named) const {
  const std::string& file = paths[index];
  const std::wstring& target = targets[index];
  named.index = index;
  // A link is never followed, nor moved aside: some systems (wine) move the
  // file it leads to instead. The new file takes the link's place, and the
  // link itself is what a failure further on cannot put back. It is looked
  // for again here, as one may have come since the file was staged.
  if (methods[index] != SaveMethod::Refuse && InspectExisting(target, SaveRoad::Batch).facts.symbolicLink) {
    if (const DWORD err = RenameOver(Temporary(index), target); err != 0)
      return Failed(file, "the system refused to replace the symbolic link there: " + Reason(err));
    named.replacedLink = true;
    return {true, {}};
  }
  switch (methods[index]) {
    case SaveMethod::Refuse: return Failed(file, kNotARegularFile);
    case SaveMethod::Replace: {
      const DWORD attributes = ::GetFileAttributesW(target.c_str());
      if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (::MoveFileExW(target.c_str(), Kept(index).c_str(), MOVEFILE_WRITE_THROUGH)) {
          named.keptOld = true;
        } else {
          // A program holds the file open without letting it be renamed: it
          // is written in place, as a single save would.
          const DWORD err = ::GetLastError();
          const bool plainFile = (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
          if (!plainFile || !DeniedOrInUse(err)) return Failed(file, err);
        }
      }
      if (attributes == INVALID_FILE_ATTRIBUTES || named.keptOld) {
        if (const DWORD err = RenameToFreeName(Temporary(index), target); err != 0) {
          if (named.keptOld && ::MoveFileExW(Kept(index).c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH))
            named.keptOld = false;
          if (named.keptOld) return Failed(file, Reason(err) + "; the old file is kept as " + Utf8(Kept(index)));
          return Failed(file, err);
        }
        return {true, {}};
      }
      [[fallthrough]];
    }
    case SaveMethod::InPlace: {
      named.inPlace = true;
      std::vector<std::uint8_t> bytes(kStagedLimit);
      std::size_t got = 0;
      {
        const Handle staged(OpenFile(Temporary(index), GENERIC_READ, kShareAll, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL));
        if (!staged.valid()) return Failed(file, ::GetLastError());
        if (const DWORD err = ReadFully(staged.get(), bytes, got); err != 0) return Failed(file, err);
      }
      bytes.resize(got);
      named.restorable = ReadOld(target, named.oldBytes);
      WriteResult written = WriteInPlace(file, target, bytes);
      if (written.ok) ::DeleteFileW(Temporary(index).c_str());
      return written;
    }
  }
  return Failed(file, kNotARegularFile);
}

// Puts back every file named before `failure`, last first.
WriteResult StagedFolder::State::PutBack(std::vector<Named>& named, WriteResult failure) const {
  if (named.empty()) return failure;
  std::vector<std::string> stillNew, keptAt;
  for (auto it = named.rbegin(); it != named.rend(); ++it) {
    const std::wstring& target = targets[it->index];
    bool back = false;
    if (it->inPlace) {
      // A write refused before it began left the old bytes.
      std::vector<std::uint8_t> now;
      back = it->restorable &&
             ((ReadOld(target, now) && now == it->oldBytes) || WriteInPlace(paths[it->index], target, it->oldBytes).ok);
    } else if (it->replacedLink) {
      back = false;
    } else if (!it->keptOld) {
      back = ::DeleteFileW(target.c_str()) != 0;  // the name was free before the run
    } else {
      const std::wstring kept = Kept(it->index);
      back = ::MoveFileExW(kept.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ||
             (::DeleteFileW(target.c_str()) && ::MoveFileExW(kept.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH));
      if (back) it->keptOld = false;
      if (!back) keptAt.push_back("the old " + paths[it->index] + " is kept as " + Utf8(kept));
    }
    if (!back) stillNew.push_back(paths[it->index]);
  }
  if (stillNew.empty()) {
    failure.error += "; the files named before it were put back: the folder is as it was";
    return failure;
  }
  std::reverse(stillNew.begin(), stillNew.end());
  failure.error += "; these files hold the new settings and could not be put back:";
  for (const std::string& file : stillNew) failure.error += " " + file;
  for (const std::string& kept : keptAt) failure.error += "; " + kept;
  return failure;
}

WriteResult StagedFolder::Commit(const std::function<std::string()>& nextName) {
  State& s = *state_;
  const std::size_t count = s.methods.size();
  s.paths.clear();
  s.targets.assign(count, {});
  for (std::size_t i = 0; i < count; ++i) {
    s.paths.push_back(s.path + "/" + nextName());
    if (!Widen(s.paths[i], s.targets[i])) return Failed(s.paths[i], kNotUtf8);
  }
  // A read-modify-write under way (set) on an existing file ends first. Each
  // file's lock is taken once, in the order of the files' identities, so that
  // two batches naming the same files in other orders cannot wait for each other.
  std::vector<std::pair<FileIdentity, std::size_t>> existing;
  for (std::size_t i = 0; i < count; ++i)
    if (const auto identity = RegularFileIdentity(s.paths[i])) existing.emplace_back(*identity, i);
  std::ranges::sort(existing);
  std::vector<FileLock> locks;
  for (std::size_t k = 0; k < existing.size(); ++k) {
    if (k > 0 && existing[k].first == existing[k - 1].first) continue;
    FileLock lock = FileLock::Acquire(s.paths[existing[k].second]);
    if (lock.timedOut()) return LockTimedOut(s.paths[existing[k].second]);
    locks.push_back(std::move(lock));
  }

  std::vector<Named> named;
  named.reserve(count);
  WriteResult result{true, {}};
  for (std::size_t i = 0; i < count; ++i) {
    Step("batch naming");
    Named one;
    WriteResult step = s.Name(i, one);
    // A file written in place that failed may hold part of the new bytes:
    // it is put back as well. A failed rename has put its own file back.
    if (step.ok || one.inPlace) named.push_back(std::move(one));
    if (!step.ok) {
      // Its bytes landed unconfirmed, but it is put back with the others.
      if (step.unconfirmed)
        step = Failed(s.paths[i], "the system did not confirm that the write reached the disk: " +
                                      step.error.substr(s.paths[i].size() + std::strlen(kNotConfirmed)));
      result = s.PutBack(named, std::move(step));
      break;
    }
  }
  locks.clear();
  // Once every file has its name the old ones go; after a failure a kept file
  // that could not take its name again stays where the failure says.
  if (result.ok)
    for (const Named& one : named)
      if (one.keptOld) RemoveKept(s.Kept(one.index));
  return result;
}

}  // namespace camtune
