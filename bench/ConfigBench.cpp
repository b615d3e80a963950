// How long the file path takes: the byte transform of one image, a whole save +
// load through a real file, and a save next to the bare calls a replace is made
// of (write, fsync, rename of the same 1792 bytes), so that the cost of what the
// save adds (the checks, the folder flush) shows. The files go to the system's
// temporary folder; TMPDIR=/media/card measures a card instead.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "config/ConfigCodec.h"
#include "config/ConfigFile.h"

namespace {

using namespace camtune;

// A fresh folder for one benchmark, removed afterwards.
class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "camtune-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~BenchDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  BenchDir(const BenchDir&) = delete;
  BenchDir& operator=(const BenchDir&) = delete;
  bool valid() const { return !path_.empty(); }
  std::string operator/(const char* name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

void BM_EncodeDecode(benchmark::State& state) {
  ConfigImage image = FactoryDefaultConfig().Image();
  for (auto _ : state) {
    ConfigCodec(image);
    ConfigCodec(image);
    benchmark::DoNotOptimize(image.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * 2 * std::int64_t(kConfigSize));
}
BENCHMARK(BM_EncodeDecode);

void BM_SaveLoadRoundTrip(benchmark::State& state) {
  const BenchDir dir;
  if (!dir.valid()) return state.SkipWithError("no scratch folder");
  const std::string path = dir / "menu.cfg";
  const CameraConfig config = FactoryDefaultConfig();
  CameraConfig back;
  for (auto _ : state) {
    if (!SaveConfigFile(path, config).ok || !LoadConfigFile(path, back).ok()) state.SkipWithError("file I/O failed");
    benchmark::DoNotOptimize(back.Image().data());
  }
}
BENCHMARK(BM_SaveLoadRoundTrip)->Unit(benchmark::kMicrosecond);

// The save of an existing file as the desktop program and camtune-cli make it.
void BM_Save(benchmark::State& state) {
  const BenchDir dir;
  if (!dir.valid()) return state.SkipWithError("no scratch folder");
  const std::string path = dir / "menu.cfg";
  const CameraConfig config = FactoryDefaultConfig();
  if (!SaveConfigFile(path, config).ok) return state.SkipWithError("first save failed");
  for (auto _ : state) {
    if (!SaveConfigFile(path, config).ok) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The floor: the same bytes through open, write, fsync, close and rename only;
// with the argument 1 the folder is flushed too, as the save does so that the
// new name survives a pulled card.
void BM_BareWriteFsyncRename(benchmark::State& state) {
  const BenchDir dir;
  if (!dir.valid()) return state.SkipWithError("no scratch folder");
  const std::string path = dir / "menu.cfg";
  const std::string temp = dir / "menu.cfg.tmp";
  const int folder = state.range(0) != 0 ? ::open((dir / ".").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
  const ConfigImage image = EncodeConfig(FactoryDefaultConfig());
  for (auto _ : state) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    const bool ok = fd >= 0 && ::write(fd, image.data(), image.size()) == ssize_t(image.size()) && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) state.SkipWithError("write failed");
    if (folder >= 0 && ::fsync(folder) != 0) state.SkipWithError("folder flush failed");
  }
  if (folder >= 0) ::close(folder);
}
BENCHMARK(BM_BareWriteFsyncRename)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
