// ShowMap on the densest map of the default map set, with a full P-List of
// stations, on an in-memory machine with the real framebuffer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <fstream>
#include <memory>
#include <sstream>

#include "control/App.h"
#include "core/Position.h"
#include "map/MapFiles.h"
#include "map/MapView.h"
#include "platform/display/Framebuffer.h"

namespace toka {
namespace {

// Files of the source tree's data folder, named the DOS way.
class DataFile : public TextFile {
 public:
  explicit DataFile(std::string text) : in_(std::move(text)) {}
  bool readLine(std::string& line) override {
    if (!std::getline(in_, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  }
  bool readField(std::string& field) override { return readLine(field); }
  bool eof() override { return in_.peek() == EOF; }
  bool write(std::string_view) override { return false; }
  bool close() override { return true; }

 private:
  std::istringstream in_;
};

class DataFiles : public FileSystem {
 public:
  std::unique_ptr<TextFile> open(const std::string& name, FileMode mode) override {
    if (mode != FileMode::Read) return nullptr;
    std::string path = name;
    std::replace(path.begin(), path.end(), '\\', '/');
    std::ifstream f(std::string(TOKA_SOURCE_DIR) + "/data/" + path);
    if (!f) return nullptr;
    std::ostringstream s;
    s << f.rdbuf();
    return std::make_unique<DataFile>(s.str());
  }
  bool exists(const std::string&) override { return false; }
  bool remove(const std::string&) override { return false; }
  bool rename(const std::string&, const std::string&) override { return false; }
  bool makeDir(const std::string&) override { return false; }
  std::vector<std::string> list(const std::string&) override { return {}; }
  std::string homePath() const override { return TOKA_SOURCE_DIR; }
};

class NoKeys : public Keyboard {
 public:
  std::string inkey() override { return ""; }
};
class StillClock : public Clock {
 public:
  double timer() override { return 36000; }
  std::string date() override { return "12-14-2026"; }
  std::string time() override { return "10:00:00"; }
  bool setTime(const std::string&) override { return true; }
  double rnd() override { return 0.5; }
  void randomize(double) override {}
  void sleep(double) override {}
};
class NoPorts : public Ports {
 public:
  std::unique_ptr<SerialPort> open(const std::string&, int, int, std::string&) override {
    return nullptr;
  }
};
class NoSound : public Sound {
 public:
  void tone(double, double) override {}
  void beep() override {}
};
class NoShell : public Shell {
 public:
  int run() override { return 0; }
};

class BenchPlatform : public Platform {
 public:
  Framebuffer screen{Framebuffer::Options{}};
  NoKeys keys;
  StillClock clock_;
  DataFiles files_;
  NoPorts ports_;
  NoSound sound_;
  NoShell shell_;
  Display& display() override { return screen; }
  Keyboard& keyboard() override { return keys; }
  Ports& ports() override { return ports_; }
  Sound& sound() override { return sound_; }
  Clock& clock() override { return clock_; }
  FileSystem& files() override { return files_; }
  Shell& shell() override { return shell_; }
  std::string commandLine() const override { return ""; }
  void idle(double) override {}
  void setStateDumper(std::function<std::string()>) override {}
};

// Loads every map of the list once and keeps the one with most records.
int DensestEntry(App& app) {
  int best = 1, most = -1;
  for (int i = 1; i <= app.map.listCount; ++i) {
    app.map.nextSlot = 0;
    int slot = LoadMapFile(app, i);
    if (slot >= 0 && app.map.slots[slot].recordCount > most) {
      most = app.map.slots[slot].recordCount;
      best = i;
    }
  }
  return best;
}

void FillStations(App& app, Single lat, Single lon) {
  for (int i = 1; i <= 78; ++i) {
    std::string r = Fit("N" + std::to_string(i) + "CALL", 80);
    PositionTexts p = WritePosition(lat + (i % 9 - 4) * 0.05f, lon + (i % 13 - 6) * 0.05f);
    SetMid(r, 18, "!");
    SetMid(r, 26, p.lat + "/" + p.lon + ">");
    StoreRecord(app.lists.plist[i], r, kPListWidth);
  }
  app.lists.plistCount = 78;
}

void BM_ShowMapDensest(benchmark::State& state) {
  BenchPlatform plat;
  plat.screen.setMode(VideoMode::Ega640x350);
  App app(plat);
  app.screen.twoPages = true;
  LoadMapList(app, "MAPLIST.TOK", true);
  const int entry = DensestEntry(app);
  const MapListEntry& e = app.map.list[entry];
  app.map.current = entry;
  app.map.slots = {};
  app.map.nextSlot = 0;
  FindOrLoadMap(app);
  app.map.view.lock = app.map.currentSlot;  // keep this map whatever the view
  app.settings.mapLat = e.lat;
  app.settings.mapLon = e.lon;
  app.settings.mapRange = std::exp2(std::floor(std::log2(e.range)));
  FillStations(app, e.lat, e.lon);
  state.SetLabel(e.name + " " + std::to_string(app.map.slots[app.map.currentSlot].recordCount) +
                 " records");
  for (auto _ : state) {
    ShowMap(app);
    benchmark::DoNotOptimize(plat.screen.point(320, 175));
  }
}
BENCHMARK(BM_ShowMapDensest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace toka

BENCHMARK_MAIN();
