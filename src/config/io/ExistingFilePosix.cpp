#include "config/io/ExistingFilePosix.h"

#include <unistd.h>
#if defined(__linux__) || defined(__APPLE__)
#include <sys/xattr.h>
#endif

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string_view>

#include "config/io/FileIoCommon.h"
#include "config/io/SysPosix.h"

namespace camtune::file_io {
namespace {

// An access control list or any other extended attribute, which a replace
// would drop. The security label every file carries under SELinux is given to
// a new file by the system itself.
bool HasExtendedAttributes(const std::string& file) {
#if defined(__linux__) || defined(__APPLE__)
  const auto list = [&](char* names, std::size_t size) {
#ifdef __APPLE__
    return ::listxattr(file.c_str(), names, size, 0);
#else
    return ::listxattr(file.c_str(), names, size);
#endif
  };
  const ssize_t size = list(nullptr, 0);
  if (size <= 0) return false;
  std::string names(std::size_t(size), '\0');
  const ssize_t got = list(names.data(), names.size());
  if (got < 0) return true;  // they changed meanwhile: there are some
  for (std::size_t at = 0; at < std::size_t(got);) {
    const std::string_view name(names.c_str() + at);
    if (!name.empty() && name != "security.selinux") return true;
    at += name.size() + 1;
  }
#else
  (void)file;
#endif
  return false;
}

ExistingFile::Kind KindOf(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return ExistingFile::Kind::Regular;
  if (S_ISDIR(st.st_mode)) return ExistingFile::Kind::Folder;
  return ExistingFile::Kind::Other;
}

void TakeRegularFacts(ExistingFacts& facts, const std::string& file) {
  facts.file.links = std::uint64_t(facts.st.st_nlink);
  facts.file.otherOwner = facts.st.st_uid != ::geteuid();
  facts.file.keptAttributes = HasExtendedAttributes(file);
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder == ".") return name;
  return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

}  // namespace

bool ForeignLinkOnPath(const std::string& path) {
  // The path is walked as the system walks it: a link's target takes the
  // link's place in what is left of the path.
  std::deque<std::string> left;
  const auto push = [&](const std::string& text) {
    std::deque<std::string> parts;
    for (std::size_t at = 0; at <= text.size();) {
      const std::size_t slash = std::min(text.find('/', at), text.size());
      if (slash > at) parts.push_back(text.substr(at, slash - at));
      at = slash + 1;
    }
    left.insert(left.begin(), parts.begin(), parts.end());
  };
  std::string folder = path.starts_with('/') ? "/" : ".";
  push(path);
  for (int links = 0; !left.empty();) {
    const std::string part = left.front();
    left.pop_front();
    if (part == ".") continue;
    const std::string next = Join(folder, part);
    struct stat st {};
    if (::lstat(next.c_str(), &st) != 0) return false;  // the save says what is wrong with it
    if (!S_ISLNK(st.st_mode)) {
      folder = next;
      continue;
    }
    struct stat where {};
    if (::stat(folder.c_str(), &where) != 0) return false;
    const bool shared = (where.st_mode & S_ISVTX) != 0 && (where.st_mode & S_IWOTH) != 0;
    if (shared && st.st_uid != ::geteuid() && st.st_uid != where.st_uid) return true;
    // As many as the system follows; past them it refuses the path itself.
    if (++links > 40) return false;
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(next.c_str(), target.data(), target.size());
    if (length <= 0) return false;
    target.resize(std::size_t(length));
    if (target.starts_with('/')) folder = "/";
    push(target);
  }
  return false;
}

ExistingFacts LookUpForSave(const std::string& path) {
  ExistingFacts facts;
  facts.target = path;
  facts.file.foreignLinkOnPath = ForeignLinkOnPath(path);
  struct stat link {};
  if (::lstat(path.c_str(), &link) == 0) {
    facts.nameTaken = true;
    facts.file.symbolicLink = S_ISLNK(link.st_mode);
  }
  if (::stat(path.c_str(), &facts.st) != 0) {
    // ENOENT: a new file (or a link that leads nowhere, which the new file
    // replaces), unless a folder on the way is missing, which the replace
    // then reports. Anything else (a parent that is a file, no access) is
    // reported as it is.
    if (errno != ENOENT || SplitPath(path).name.empty()) facts.error = errno;
    return facts;
  }
  facts.file.kind = KindOf(facts.st);
  if (facts.file.kind != ExistingFile::Kind::Regular) return facts;
  // A symbolic link stays a link: the file it leads to is saved.
  if (facts.file.symbolicLink) {
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    if (!resolved) {
      facts.error = errno;
      return facts;
    }
    facts.target = resolved.get();
  }
  TakeRegularFacts(facts, facts.target);
  return facts;
}

ExistingFacts LookUpInFolder(int folder, const std::string& name, const std::string& path) {
  ExistingFacts facts;
  facts.target = path;
  if (::fstatat(folder, name.c_str(), &facts.st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) facts.error = errno;
    return facts;
  }
  facts.nameTaken = true;
  facts.file.symbolicLink = S_ISLNK(facts.st.st_mode);
  facts.file.kind = KindOf(facts.st);
  if (facts.file.kind == ExistingFile::Kind::Regular) TakeRegularFacts(facts, path);
  return facts;
}

std::string RefusalReason(SaveRefusal why) {
  switch (why) {
    case SaveRefusal::IsAFolder: return Reason(EISDIR);
    case SaveRefusal::NotARegularFile: return kNotARegularFile;
    case SaveRefusal::ForeignLink:
      return "a symbolic link of another user in a shared folder; it is not followed (remove it or save elsewhere)";
    case SaveRefusal::ReadOnly: return "the file is marked read-only";
    case SaveRefusal::None: break;
  }
  return {};
}

}  // namespace camtune::file_io
