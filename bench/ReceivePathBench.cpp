// Lines per second on the receive path, end to end: bytes in the TNC
// port's receive buffer -> line assembly -> the monitor-line handler ->
// the station lists -> plotting on the shown map with the bottom-row echo
// and every other screen write, in the headless backend with its real
// framebuffer. Beside it, on the same corpus, the handler and lists alone
// (the screen a display that does nothing), so the screen's cost shows.
#include <benchmark/benchmark.h>

#include "../tests/support/BlankDisplay.h"
#include "ReceiveSetup.h"
#include "core/Text.h"
#include "decode/MonitorLine.h"

namespace toka::bench {
namespace {

constexpr int kLinesPerDelivery = 100;

const std::vector<std::string>& Corpus() {
  static const std::vector<std::string> lines = BusyChannel();
  return lines;
}

void BM_ReceivePath(benchmark::State& state) {
  ReceivingStation station(Corpus());
  if (!station.error().empty()) return state.SkipWithError(station.error().c_str());
  state.SetLabel(station.app().screen.screenMode + " shown, " + std::to_string(Corpus().size()) +
                 " corpus lines");
  for (auto _ : state) station.receive(kLinesPerDelivery);
  state.SetItemsProcessed(state.iterations() * kLinesPerDelivery);
}
BENCHMARK(BM_ReceivePath);

class BlankPlatform : public HeadlessPlatform {
 public:
  explicit BlankPlatform(const test::TempDir& home) : HeadlessPlatform(OptionsFor(home)) {}
  Display& display() override { return display_; }

 private:
  static Options OptionsFor(const test::TempDir& home) {
    Options o;
    o.home = home.path().string();
    return o;
  }
  test::BlankDisplay display_;
};

void BM_DecoderOnly(benchmark::State& state) {
  test::TempDir home;
  BlankPlatform platform(home);
  App app(platform);
  StoreRecord(app.lists.plist[0], "N0CALL    141200 !******/3900.00N/07700.00W-000/000",
              kPListWidth);
  app.settings.beepsOff = true;
  const std::vector<std::string>& lines = Corpus();
  // The clock moves on as in the end-to-end run: with it standing still,
  // every later lap of the corpus would be duplicates of the first.
  const double perDelivery = kCorpusSeconds * kLinesPerDelivery / static_cast<double>(lines.size());
  std::size_t i = 0;
  int delivered = 0;
  for (auto _ : state) {
    DecodeLineAndPlot(app, lines[i]);
    if (++i == lines.size()) i = 0;
    if (++delivered == kLinesPerDelivery) {
      delivered = 0;
      platform.simClock().advance(perDelivery);
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecoderOnly);

}  // namespace
}  // namespace toka::bench

BENCHMARK_MAIN();
