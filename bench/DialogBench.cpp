// How long the MMS / 4G dialog takes to open and close with OK, next to an
// empty dialog of the same layer: the user should never wait a frame for it.
// Runs offscreen; the ratio of the two is the figure to quote.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include "config/ConfigFile.h"
#include "mms/CMmsSetupDlg.h"
#include "platform/CDialogEx.h"
#include "platform/DialogIds.h"

namespace camtune {
namespace {

const DialogTemplate& EmptyTemplate() {
  static const DialogTemplate t{.id = 1,
                                .caption = "Empty",
                                .controls = {
                                    {IDOK, ControlKind::DefaultPushButton, "OK", {0, 0}},
                                }};
  return t;
}

void BM_EmptyDialogOpenOk(benchmark::State& state) {
  for (auto _ : state) {
    CDialogEx dialog(EmptyTemplate());
    dialog.PrepareModalRun();
    dialog.Button(IDOK)->click();
    benchmark::DoNotOptimize(dialog.result());
  }
}
BENCHMARK(BM_EmptyDialogOpenOk)->Unit(benchmark::kMicrosecond);

void BM_MmsDialogOpenOk(benchmark::State& state) {
  CameraConfig config = FactoryDefaultConfig();
  for (auto _ : state) {
    CMmsSetupDlg dialog(config);
    dialog.PrepareModalRun();
    dialog.Button(IDOK)->click();
    benchmark::DoNotOptimize(dialog.result());
  }
}
BENCHMARK(BM_MmsDialogOpenOk)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace camtune

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
