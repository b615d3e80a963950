// How long the file path takes: the byte transform of one image, and a whole
// save + load through a real file.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "config/ConfigCodec.h"
#include "config/ConfigFile.h"

namespace {

using namespace camtune;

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
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("menu.cfg"));
  const CameraConfig config = FactoryDefaultConfig();
  CameraConfig back;
  for (auto _ : state) {
    if (!SaveConfigFile(path, config).ok || !LoadConfigFile(path, back).ok()) state.SkipWithError("file I/O failed");
    benchmark::DoNotOptimize(back.Image().data());
  }
}
BENCHMARK(BM_SaveLoadRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
