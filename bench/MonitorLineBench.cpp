// Lines per second through the monitor-line handler with the list
// bookkeeping (P-List, LATEST, raw headers, HEARD LOG, ALL list) and the
// recording of each stored position, on a mixed corpus: positions with and
// without time, objects and kills, status texts, grid squares, compressed
// reports, messages and rejected headers, from 60 stations.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../tests/support/BlankDisplay.h"
#include "../tests/support/TempDir.h"
#include "control/App.h"
#include "core/StationLists.h"
#include "core/Text.h"
#include "decode/MonitorLine.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

// The screen side is the framebuffer's cost, not the handler's: the
// benchmark draws into a display that does nothing. The files it writes go
// to a scratch home.
class BenchPlatform : public toka::HeadlessPlatform {
 public:
  explicit BenchPlatform(const toka::test::TempDir& home)
      : toka::HeadlessPlatform(OptionsFor(home)) {}
  toka::Display& display() override { return display_; }

 private:
  static Options OptionsFor(const toka::test::TempDir& home) {
    Options o;
    o.home = home.path().string();
    return o;
  }
  toka::test::BlankDisplay display_;
};

std::vector<std::string> MixedCorpus() {
  std::vector<std::string> lines;
  static const char* const kPrefixes[] = {"K",   "W",   "N",  "VE3", "G4",  "DL1",
                                          "JA1", "VK2", "AA", "KB",  "EA4", "F5"};
  for (int s = 0; s < 60; ++s) {
    const std::string call = std::string(kPrefixes[s % 12]) + std::to_string(s % 10) + "AB" +
                             std::string(1, static_cast<char>('A' + s % 26)) + "-" +
                             std::to_string(s % 16);
    const std::string mm = toka::ZeroPad(s % 60, 2);
    lines.push_back(call + ">APRS,WIDE1*,WIDE2-1:@0923" + mm + "z39" + mm + ".00N/077" + mm +
                    ".00W>090/035Moving along");
    lines.push_back(call + ">TOKA:Status text number " + std::to_string(s % 7));
    lines.push_back(call + ">APRS:Home station !39" + mm + ".50N/077" + mm + ".25W-PHG5130");
    lines.push_back(call + ">APRS,RELAY*:OBJ" + toka::ZeroPad(s % 20, 3) + "   *0923" + mm + "z39" +
                    mm + ".00N/077" + mm + ".00W-Object comment");
    lines.push_back(call + ">APRS::N0OWN    :Hello there{" + std::to_string(s % 9));
    lines.push_back(call + ">BEACON:[FM19]xx grid report");
    lines.push_back(call + ">Q5AV7G:" + std::string(1, '\x1c') + "@@@DZc");
    lines.push_back(call + ">NOPE,WIDE2*:rejected with the beacon-log filter");
  }
  lines.push_back("AB>APRS:two-character source");
  lines.push_back("N0OWN>APRS,WIDE1*:own echo");
  return lines;
}

void BM_MonitorLines(benchmark::State& state) {
  toka::test::TempDir home;
  BenchPlatform platform(home);
  toka::App app(platform);
  toka::StoreRecord(app.lists.plist[0], "N0OWN     141200 !******/3930.00N/07715.00W-000/000",
                    toka::kPListWidth);
  app.settings.beaconLog = true;
  app.settings.beepsOff = true;
  const std::vector<std::string> lines = MixedCorpus();
  size_t i = 0;
  for (auto _ : state) {
    toka::DecodeLineAndPlot(app, lines[i]);
    if (++i == lines.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MonitorLines);

}  // namespace

BENCHMARK_MAIN();
