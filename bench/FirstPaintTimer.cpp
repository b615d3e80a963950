// first-paint-timer PROGRAM [ARG...]: microseconds from starting a Qt Widgets
// program to its first window's first paint, with nothing built into the
// program. Qt logs its widget painting under the category qt.widgets.painting:
// once every widget of the window has been drawn into the window's buffer it
// logs "Flushing <region> of <window>" and hands the buffer to the window
// system. The timer turns that category on for the child (QT_LOGGING_RULES),
// reads the child's standard error, takes the time when the first such line
// arrives, then kills the child. The clock starts just before fork(), so
// loading the program and its libraries counts.
//
// Prints two numbers on standard output: the microseconds to the first paint,
// then the processor time (user and system) the program had used by then, which
// other work on a shared machine changes much less. Exit status 1 when the
// program ended or 30 seconds passed without a paint.
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kPaintLine = "qt.widgets.painting|Flushing ";
constexpr std::string_view kNotYet = "qt.widgets.painting|Flushing top level";  // logged before the flush itself

bool IsFirstFlush(std::string_view line) {
  return line.substr(0, kPaintLine.size()) == kPaintLine && line.substr(0, kNotYet.size()) != kNotYet;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARG...]\n", argv[0]);
    return 2;
  }
  int out[2];
  if (::pipe(out) != 0) return 2;
  const auto start = Clock::now();
  const pid_t child = ::fork();
  if (child < 0) return 2;
  if (child == 0) {
    ::setenv("QT_LOGGING_RULES", "qt.widgets.painting.info=true", 1);
    ::setenv("QT_MESSAGE_PATTERN", "%{category}|%{message}", 1);
    ::dup2(out[1], STDERR_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    if (std::FILE* null = std::freopen("/dev/null", "w", stdout); null == nullptr) ::_exit(127);
    ::execvp(argv[1], argv + 1);
    ::_exit(127);
  }
  ::close(out[1]);

  std::string pending;
  char buf[65536];
  bool painted = false;
  Clock::time_point paintedAt;
  pollfd fd{out[0], POLLIN, 0};
  while (!painted) {
    const auto left = std::chrono::seconds(30) - (Clock::now() - start);
    const int ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(left).count());
    if (ms <= 0 || ::poll(&fd, 1, ms) <= 0) break;
    const ssize_t n = ::read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    pending.append(buf, std::size_t(n));
    std::size_t begin = 0;
    for (std::size_t end; (end = pending.find('\n', begin)) != std::string::npos; begin = end + 1) {
      if (IsFirstFlush(std::string_view(pending).substr(begin, end - begin))) {
        paintedAt = Clock::now();
        painted = true;
        break;
      }
    }
    pending.erase(0, begin);
  }
  ::kill(child, SIGKILL);
  rusage used{};
  ::wait4(child, nullptr, 0, &used);
  if (!painted) {
    std::fprintf(stderr, "%s: no first paint seen\n", argv[1]);
    return 1;
  }
  const auto micros = [](const timeval& t) { return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_usec; };
  std::printf("%lld %lld\n",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(paintedAt - start).count()),
              micros(used.ru_utime) + micros(used.ru_stime));
  return 0;
}
