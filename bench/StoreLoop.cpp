// The store that `camtune-cli set --new FILE ImageSize=0 "CaptureInterval=5 min"
// "Carrier=United Kingdom/Vodafone"` makes, done by the core alone and without
// the file: the factory defaults, the two settings through the main window's
// form, the carrier chosen on the MMS / 4G page and the page stored as its OK
// stores it, then the record encoded into its 1792 file bytes. The same source
// is built for this machine and as WebAssembly (run under node), so that
// web-store.sh can set the two side by side.
//
//   camtune_store_loop [STORES [RUNS]]   each run: STORES stores in a loop, timed in-process
//   camtune_store_loop --dump            one store's file bytes, as hex (checked against camtune-cli)
//
// Prints one line per run: "run N: STORES stores in MS ms".

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include "catalogue/CarrierCatalogue.h"
#include "config/ConfigFile.h"
#include "config/forms/MmsChoices.h"
#include "config/forms/PanelForm.h"

namespace {

using namespace camtune;

// The catalogue's position of a country and one of its carriers, by exact name.
std::pair<int, int> CarrierNamed(std::string_view country, std::string_view carrier) {
  const auto countries = CarrierCatalogue().Countries();
  const auto c = std::find_if(countries.begin(), countries.end(), [&](const auto& e) { return e.name == country; });
  if (c == countries.end()) return {-1, -1};
  const auto p = std::find_if(c->profiles.begin(), c->profiles.end(), [&](const auto& e) { return e.name == carrier; });
  if (p == c->profiles.end()) return {-1, -1};
  return {int(c - countries.begin()), int(p - c->profiles.begin())};
}

ConfigImage StoreOnce(std::pair<int, int> carrier) {
  CameraConfig config;
  PanelForm form;
  form.RestoreDefaults(config);
  form.Choose(PanelList::ImageSize, 0);
  form.Type(PanelNumber::Interval, u"5");
  form.Choose(PanelList::IntervalUnit, 1);
  if (form.Collect(config)) std::abort();
  MmsChoices page;
  page.carrier = carrier;
  if (!StoreMmsChoices(page, config).empty()) std::abort();
  return EncodeConfig(config);
}

}  // namespace

int main(int argc, char** argv) {
  const auto carrier = CarrierNamed("United Kingdom", "Vodafone");
  if (carrier.first < 0) {
    std::fprintf(stderr, "United Kingdom/Vodafone is not in the catalogue\n");
    return 1;
  }
  if (argc == 2 && std::strcmp(argv[1], "--dump") == 0) {
    for (const std::uint8_t b : StoreOnce(carrier)) std::printf("%02x", b);
    std::printf("\n");
    return 0;
  }
  const long stores = argc > 1 ? std::atol(argv[1]) : 10000;
  const long runs = argc > 2 ? std::atol(argv[2]) : 5;
  if (stores <= 0 || runs <= 0) {
    std::fprintf(stderr, "usage: %s [STORES [RUNS]] | --dump\n", argv[0]);
    return 2;
  }
  // Every store's bytes feed a sum that is printed, so none of them is left out.
  unsigned sum = 0;
  for (long run = 1; run <= runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < stores; ++i) {
      const ConfigImage bytes = StoreOnce(carrier);
      sum = sum * 31 + bytes[std::size_t(i) % bytes.size()];
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("run %ld: %ld stores in %.3f ms\n", run, stores, took.count());
  }
  std::printf("sum %08x\n", sum);
  return 0;
}
