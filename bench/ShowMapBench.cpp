// ShowMap on the densest map of the default map set (CHIR.MAP), with a full
// P-List of stations, in the headless backend: the real framebuffer, the
// simulated clock and a scratch home holding a copy of the data folder
// (TOKA_DATA_DIR when set, else the source tree's data/).
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../tests/support/TempDir.h"
#include "control/App.h"
#include "core/Position.h"
#include "map/MapFiles.h"
#include "map/MapView.h"
#include "platform/headless/HeadlessPlatform.h"

namespace toka {
namespace {

constexpr const char* kMapName = "CHIR.MAP";
constexpr int kStations = 78;

std::filesystem::path DataDir() {
  const char* dir = std::getenv("TOKA_DATA_DIR");
  return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(TOKA_SOURCE_DIR) / "data";
}

// Stations spread over a grid of 9 x 13 points 0.05 degree apart.
void FillStations(App& app, Single lat, Single lon) {
  for (int i = 1; i <= kStations; ++i) {
    std::string r = Fit("N" + std::to_string(i) + "CALL", 80);
    PositionTexts p = WritePosition(lat + (i % 9 - 4) * 0.05f, lon + (i % 13 - 6) * 0.05f);
    SetMid(r, 18, "!");
    SetMid(r, 26, p.lat + "/" + p.lon + ">");
    StoreRecord(app.lists.plist[i], r, kPListWidth);
  }
  app.lists.plistCount = kStations;
}

int EntryNamed(const App& app, const std::string& name) {
  for (int i = 1; i <= app.map.listCount; ++i)
    if (app.map.list[i].name == name) return i;
  return 0;
}

void BM_ShowMapDensest(benchmark::State& state) {
  test::TempDir home;
  std::error_code ec;
  std::filesystem::copy(DataDir(), home.path(), std::filesystem::copy_options::recursive, ec);
  if (ec) return state.SkipWithError(("cannot copy " + DataDir().string()).c_str());
  HeadlessPlatform::Options options;
  options.home = home.path().string();
  HeadlessPlatform platform(options);
  platform.framebuffer().setMode(VideoMode::Ega640x350);
  App app(platform);
  app.screen.twoPages = true;
  LoadMapList(app, "MAPLIST.TOK", true);
  const int entry = EntryNamed(app, kMapName);
  if (entry == 0) return state.SkipWithError("CHIR.MAP is not in MAPLIST.TOK");
  const MapListEntry& e = app.map.list[entry];
  app.map.current = entry;
  app.map.slots = {};
  app.map.nextSlot = 0;
  FindOrLoadMap(app);                       // loaded before timing, as after the first redraw
  app.map.view.lock = app.map.currentSlot;  // keep this map whatever the view
  app.settings.mapLat = e.lat;
  app.settings.mapLon = e.lon;
  app.settings.mapRange = std::exp2(std::floor(std::log2(e.range)));
  FillStations(app, e.lat, e.lon);
  const MapSlot& slot = app.map.slots[app.map.currentSlot];
  state.SetLabel(e.name + " " + std::to_string(slot.recordCount) + " records " +
                 std::to_string(slot.labelCount) + " labels");
  ShowMap(app);  // the first redraw settles the map choice
  // Under valgrind --tool=callgrind --collect-atstart=no only the timed
  // redraws are counted: the instruction total over the iterations.
  // The library runs the loop more than once (first with one iteration to
  // size the run): the total of timed redraws over every run is what
  // callgrind's count covers.
  static long long timedRedraws = 0;
  for (auto _ : state) {
    CALLGRIND_TOGGLE_COLLECT;
    ShowMap(app);
    CALLGRIND_TOGGLE_COLLECT;
    benchmark::DoNotOptimize(platform.framebuffer().point(320, 175));
  }
  timedRedraws += state.iterations();
  state.counters["redraws_so_far"] = static_cast<double>(timedRedraws);
}
BENCHMARK(BM_ShowMapDensest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace toka

BENCHMARK_MAIN();
