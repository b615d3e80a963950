/*
 * Keeps one process-wide record of the temporaries to remove, filled by TemporaryGuard and read by
 * the signal handler. The guard sets `active` last when it starts and clears it first when it
 * ends, so the handler acts only on a complete record. EndingSignalsHeld leaves that record alone
 * and blocks the same signals for the calling thread.
 */
#include "config/io/SignalCleanup.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iterator>
#include <utility>

#include "config/io/FileIoCommon.h"

namespace camtune::file_io {
namespace {

// The named temporaries of the save under way: the series' marker and its
// files first..first+count-1.
struct PendingTemporaries {
  volatile std::sig_atomic_t active = 0;
  int folder = -1, parent = -1;
  std::uint32_t series = 0, first = 0, count = 0;
};
PendingTemporaries pending;
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previousActions[std::size(kEndingSignals)];
bool installed[std::size(kEndingSignals)] = {};

// The signal is blocked while its handler runs, so the one raised at the end waits until the
// return and then meets the restored action.
extern "C" void RemovePendingTemporaries(int signal) {
  if (pending.active != 0) {
    TemporaryNameBuffer name;
    // A covered file may not exist yet or may have its real name already; unlinkat then fails, and
    // that is ignored.
    for (std::uint32_t i = 0; i < pending.count; ++i) {
      FormatTemporaryName(name, pending.series, pending.first + i);
      ::unlinkat(pending.folder, name, 0);
    }
    FormatTemporaryName(name, pending.series, kMarkerIndex);
    ::unlinkat(pending.folder, name, 0);
    // Comes last because AT_REMOVEDIR removes only an empty folder.
    if (pending.parent >= 0) {
      FormatTemporaryName(name, pending.series, kFolderIndex);
      ::unlinkat(pending.parent, name, AT_REMOVEDIR);
    }
  }
  // The signal then does what it did before: it ends the program.
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
    if (kEndingSignals[i] == signal) ::sigaction(signal, &previousActions[i], nullptr);
  ::raise(signal);
}

}  // namespace

TemporaryGuard::TemporaryGuard(int folder, std::uint32_t series, int parent) {
  pending.active = 0;
  // Keeps the compiler from moving the writes below ahead of clearing `active`.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  pending.folder = folder;
  pending.parent = parent;
  pending.series = series;
  pending.first = 0;
  pending.count = 0;
  struct sigaction action {};
  action.sa_handler = RemovePendingTemporaries;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    struct sigaction before {};
    ::sigaction(kEndingSignals[i], nullptr, &before);
    if (before.sa_handler != SIG_DFL) continue;
    installed[i] = ::sigaction(kEndingSignals[i], &action, &previousActions[i]) == 0;
  }
  std::atomic_signal_fence(std::memory_order_seq_cst);
  pending.active = 1;
}

TemporaryGuard::~TemporaryGuard() {
  pending.active = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  // Restores only the actions this guard replaced, and clears each mark for the next guard.
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
    if (std::exchange(installed[i], false)) ::sigaction(kEndingSignals[i], &previousActions[i], nullptr);
}

void TemporaryGuard::Cover(std::uint32_t first, std::uint32_t count) {
  std::atomic_signal_fence(std::memory_order_seq_cst);
  pending.first = first;
  pending.count = count;
  std::atomic_signal_fence(std::memory_order_seq_cst);
}

EndingSignalsHeld::EndingSignalsHeld() {
  sigset_t ending;
  sigemptyset(&ending);
  for (const int signal : kEndingSignals) sigaddset(&ending, signal);
  ::pthread_sigmask(SIG_BLOCK, &ending, &before_);
}

// Puts back the saved mask instead of unblocking, so a signal blocked beforehand stays blocked.
EndingSignalsHeld::~EndingSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

}  // namespace camtune::file_io
