// The clean-up of named temporaries when a signal ends the program.
//
// A save or a batch that gives its new files hidden names before they get
// their real ones (where the file system has no unnamed files, or a batch
// above the limit of open files) registers them here, so that SIGINT, SIGTERM
// or SIGHUP removes them before the program ends. Only a signal whose action
// is still the default one is watched: a program that handles or ignores it
// keeps its own way. One series is watched at a time.
//
//        TemporaryGuard(folder, series)
//                 |
//                 v
//   +-----------------------------+   Cover(first, count)
//   | WATCHED: the handler knows  |<--------------------+
//   | the folder, the series and  |---------------------+
//   | which of its files may be   |
//   | there                       |--- SIGINT/TERM/HUP --> files, marker (and
//   +-----------------------------+                       the hidden folder)
//                 |                                       removed, then the
//                 |                                       signal's old action
//        ~TemporaryGuard()                                 (the program ends)
//                 |
//                 v
//   +-----------------------------+
//   | IDLE: the handler, if it    |
//   | runs, removes nothing; the  |
//   | old actions are back        |
//   +-----------------------------+
//
// The handler reads only plain values, written while it cannot read them
// (`active` is 0), and makes each name without allocating.
//
// The last run of a batch's renames must not be cut in two: EndingSignalsHeld
// keeps those signals waiting meanwhile, and they arrive once it goes.
#pragma once

#include <signal.h>

#include <cstdint>

namespace camtune::file_io {

class TemporaryGuard {
 public:
  // `folder` holds the series' files. Where it is the series' own hidden
  // folder (a batch's staging folder), `parent` is the folder it stands in,
  // and the signal removes it too once it has emptied it.
  TemporaryGuard(int folder, std::uint32_t series, int parent = -1);
  ~TemporaryGuard();
  TemporaryGuard(const TemporaryGuard&) = delete;
  TemporaryGuard& operator=(const TemporaryGuard&) = delete;

  // Files first..first+count-1 of the series may exist (set before each is made).
  void Cover(std::uint32_t first, std::uint32_t count);
};

// SIGINT, SIGTERM and SIGHUP wait while the object lives.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld();
  ~EndingSignalsHeld();
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t before_;
};

}  // namespace camtune::file_io
