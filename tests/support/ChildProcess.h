// Runs a piece of work in a forked child, for what must not touch the test
// process itself: a lowered resource limit, or the rights of an ordinary user.
// The tests run as root, where permission bits stop nothing; a child that has
// dropped to uid/gid 65534 meets them as a user does.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace camtune::test {

inline constexpr uid_t kUnprivilegedId = 65534;

enum class ChildRights { AsTheTest, Unprivileged };

struct ChildRun {
  bool ran = false;  // false: skipReason (the test skips) or failure (the test fails) says why
  std::string skipReason;
  std::string failure;
  std::string output;  // the text the work returned
};

// Drops every supplementary group, then the gid, then the uid to 65534 (in that
// order: once the process is not root it can change none of them). For a child
// that must do some work as root first, such as mounting a file system.
inline bool DropToUnprivileged() {
#ifdef __linux__
  return ::setgroups(0, nullptr) == 0 && ::setresgid(kUnprivilegedId, kUnprivilegedId, kUnprivilegedId) == 0 &&
         ::setresuid(kUnprivilegedId, kUnprivilegedId, kUnprivilegedId) == 0;
#else
  // macOS has no setres*id; for root, setgid and setuid set the real, effective
  // and saved ids alike.
  return ::setgroups(0, nullptr) == 0 && ::setgid(kUnprivilegedId) == 0 && ::setuid(kUnprivilegedId) == 0;
#endif
}

// camtune-cli at a path uid 65534 can run: a copy in a folder of its own
// under the system's temporary folder, made once per test program and removed
// at its end. The build's own binary may sit where an ordinary user cannot go
// (a tree cloned into root's home), and a test of an ordinary user's rights
// must not depend on where the tree was cloned.
inline const std::string& CliForUnprivileged(const std::string& built) {
  struct Copy {
    std::filesystem::path folder;
    std::string path;
    explicit Copy(const std::string& from) {
      std::string templ = (std::filesystem::temp_directory_path() / "camtune-cli-XXXXXX").string();
      if (::mkdtemp(templ.data()) == nullptr) return;
      folder = templ;
      std::error_code ec;
      std::filesystem::permissions(folder, std::filesystem::perms(0755), ec);
      const std::filesystem::path to = folder / "camtune-cli";
      std::filesystem::copy_file(from, to, ec);
      if (!ec) std::filesystem::permissions(to, std::filesystem::perms(0755), ec);
      path = ec ? from : to.string();
    }
    ~Copy() {
      std::error_code ec;
      if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;
  };
  static const Copy copy(built);
  return copy.path;
}

struct BlockedWait {
  bool blocked = false;  // the child waits in the system call
  bool ended = false;    // it ended first: `status` says how
  int status = 0;
  std::string failure;  // neither, within the bound: the child is killed and reaped
};

// Waits until the child blocks in the system call `number` (from
// /proc/PID/syscall, looked at every millisecond) or ends. A child that does
// neither within a minute, far longer than any machine needs, is taken for
// hung: it is killed, and `failure` says so, so the test fails rather than hang.
inline BlockedWait WaitUntilBlockedIn(pid_t child, long number) {
  BlockedWait wait;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (std::chrono::steady_clock::now() < deadline) {
    std::ifstream in("/proc/" + std::to_string(child) + "/syscall");
    long now = -1;
    if (in >> now && now == number) {
      wait.blocked = true;
      return wait;
    }
    if (::waitpid(child, &wait.status, WNOHANG) == child) {
      wait.ended = true;
      return wait;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, &wait.status, 0);
  wait.failure = "the child neither blocked in system call " + std::to_string(number) + " nor ended within a minute";
  return wait;
}

// Forks and runs `work` in the child; its text comes back through a pipe. An
// unprivileged child first drops to 65534 (DropToUnprivileged). Only plain C++
// may run in the child: no test assertions there.
inline ChildRun RunInChild(ChildRights rights, const std::function<std::string()>& work) {
  ChildRun run;
  if (rights == ChildRights::Unprivileged && ::geteuid() != 0) {
    run.skipReason = "needs root, to prepare files of other users and to drop to uid/gid 65534";
    return run;
  }
  int channel[2];
  if (::pipe(channel) != 0) {
    run.failure = "pipe failed";
    return run;
  }
  constexpr int kCannotDrop = 77;
  const pid_t child = ::fork();
  if (child < 0) {
    run.failure = "fork failed";
    return run;
  }
  if (child == 0) {
    ::close(channel[0]);
    if (rights == ChildRights::Unprivileged && !DropToUnprivileged()) ::_exit(kCannotDrop);
    std::string out;
    try {
      out = work();
    } catch (...) {
      ::_exit(1);
    }
    for (std::size_t done = 0; done < out.size();) {
      const ssize_t n = ::write(channel[1], out.data() + done, out.size() - done);
      if (n <= 0) ::_exit(1);
      done += std::size_t(n);
    }
    ::_exit(0);
  }
  ::close(channel[1]);
  char buffer[4096];
  for (ssize_t n = 0; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, std::size_t(n));
  ::close(channel[0]);
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    run.failure = "the child did not end normally";
  } else if (WEXITSTATUS(status) == kCannotDrop) {
    run.skipReason = "cannot drop to uid/gid 65534 here (setgroups, setresgid or setresuid refused)";
  } else if (WEXITSTATUS(status) != 0) {
    run.failure = "the child failed";
  } else {
    run.ran = true;
  }
  return run;
}

}  // namespace camtune::test
