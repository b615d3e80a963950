// The new file before it has its name: on Linux a file without a name
// (O_TMPFILE), which vanishes if the program is killed; where the file system
// has no such files, a hidden name that a signal or a later save removes. A
// named one is its series' marker, locked before it gets that name and while
// it exists, so that a later save never takes it for a killed writer's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/io/SignalCleanup.h"
#include "config/io/SysPosix.h"

namespace camtune::file_io {

class Temporary {
 public:
  explicit Temporary(int folder) : folder_(folder) {}
  ~Temporary();
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;

  // Made 0600. 0 or the cause. `unnamed` false: a hidden name from the start.
  int Create(bool unnamed);

  int fd() const { return fd_->get(); }
  bool unnamed() const { return named_.empty(); }
  int Close() { return fd_->Close(); }
  // The series whose marker this is, once it has a hidden name or is watched.
  std::uint32_t series() const { return series_; }
  TemporaryGuard& guard() { return *guard_; }
  // A series for the hidden names of others (a batch's files), watched for the
  // signals that end the program, while this file itself stays unnamed.
  void WatchUnnamed();
  // Gives the unnamed file (locked, complete) a hidden name of a series of
  // its own, whose marker it becomes. 0 or the cause.
  int NameHidden();

  // How the complete file takes its name: over the file that has it; as a
  // new name, yet over a file someone made meanwhile; or only where nothing
  // has the name when it is given.
  enum class Naming { Replace, New, CreateOnly };
  // Gives the complete file the name `name` in the folder. 0 or the cause;
  // EEXIST with CreateOnly: something has the name; ENOTSUP: this unnamed
  // file cannot be named here, a named temporary can.
  int Publish(const std::string& name, Naming naming);

 private:
  // The one guard for a series at a time: the old one goes first.
  void Watch(std::uint32_t series);
  int CreateNamed();

  int folder_;
  std::unique_ptr<Descriptor> fd_;
  std::string named_;
  std::uint32_t series_ = 0;
  std::unique_ptr<TemporaryGuard> guard_;
};

}  // namespace camtune::file_io
