/*
 * Runs the program on a simulated platform and remembers what its screen showed. Calls for keys,
 * sleeps, idling, the shell and files pass through wrappers that call Watch first, which captures
 * the framebuffer if it changed; the Saw methods then search the present screen and those kept
 * frames. File writes also draw on an allowance, so that a test can make them fail at a chosen
 * point. The home folder must exist before the platform, and the platform before the app.
 */
#include "support/Station.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "map/MapView.h"
#include "platform/common/DosFileSystem.h"

namespace toka::testing {

std::string Frame::Row(int r) const {
  return r >= 1 && r <= static_cast<int>(rows.size()) ? rows[r - 1] : std::string(80, ' ');
}

bool Frame::Framed(int x1, int y1, int x2, int y2, int colour) const {
  // Refuses boxes that are reversed or leave the frame, which keeps every pixel index below in
  // range.
  if (x1 < 0 || y1 < 0 || x2 >= width || y2 >= height || x1 > x2 || y1 > y2) return false;
  auto at = [this](int x, int y) { return static_cast<int>(pixels[y * width + x]); };
  for (int y = y1; y <= y2; ++y)
    if (at(x1, y) != colour || at(x2, y) != colour) return false;
  // Eight pixels inwards from each corner, fewer on a narrow box: from x 10 to 13 only four are
  // compared.
  for (int i = 0; i < 8 && x1 + i <= x2; ++i)
    for (int y : {y1, y2})
      if (at(x1 + i, y) != colour || at(x2 - i, y) != colour) return false;
  return true;
}

bool Frame::OnlyTextIn(int y1, int y2) const {
  const int cellHeight = rows.empty() ? 14 : height / static_cast<int>(rows.size());
  for (int y = std::max(0, y1); y <= std::min(y2, height - 1); ++y) {
    // The division can leave pixel rows over: 350 / 43 gives cells of 8, which cover 344 rows, so
    // rows 344 to 349 are counted with the last text row.
    const std::string& text = rows[std::min<std::size_t>(y / cellHeight, rows.size() - 1)];
    for (int x = 0; x < width; ++x) {
      bool inGlyph = text[x / 8] != ' ';
      if (pixels[y * width + x] != 0 && !inGlyph) return false;
    }
  }
  return true;
}

Frame Capture(const Framebuffer& fb) {
  Frame f;
  f.width = fb.width();
  f.height = fb.height();
  const std::uint8_t* px = fb.visiblePixels();
  f.pixels.assign(px, px + static_cast<std::size_t>(f.width) * f.height);
  for (int r = 1; r <= fb.textRows(); ++r) {
    std::string row;
    for (int c = 1; c <= 80; ++c) row += static_cast<char>(fb.charAt(r, c));
    f.rows.push_back(row);
  }
  return f;
}

namespace {

// A file whose writes draw on the file system's allowance.
class FailableFile : public TextFile {
 public:
  FailableFile(FailableFiles& fs, std::unique_ptr<TextFile> inner)
      : fs_(fs), inner_(std::move(inner)) {}
  bool readLine(std::string& line) override { return inner_->readLine(line); }
  bool readField(std::string& field) override { return inner_->readField(field); }
  bool readRest(std::string& text) override { return inner_->readRest(text); }
  bool eof() override { return inner_->eof(); }
  // The allowance is asked first, so a refused write never reaches the real file.
  bool write(std::string_view text) override { return fs_.allowWrite() && inner_->write(text); }
  bool close() override { return inner_->close(); }

 private:
  FailableFiles& fs_;
  std::unique_ptr<TextFile> inner_;
};

}  // namespace

std::unique_ptr<TextFile> FailableFiles::open(const std::string& name, FileMode mode) {
  // Watch runs before the open, and the name is noted even when the open then fails.
  use();
  opened.push_back(name);
  auto file = inner_.open(name, mode);
  if (!file) return nullptr;
  // The wrapper keeps a reference to this file system, so an open file must not outlive it.
  return std::make_unique<FailableFile>(*this, std::move(file));
}

// With failWriteAfter at 2, two writes pass and bring it to 0, where every later one fails. A
// negative value is never counted down.
bool FailableFiles::allowWrite() {
  if (failWriteAfter == 0) return false;
  if (failWriteAfter > 0) --failWriteAfter;
  return true;
}

// The base class's files() is named explicitly because the override returns failable_ itself,
// which would then wrap itself.
StationPlatform::StationPlatform(const Options& options)
    : HeadlessPlatform(options), failable_(HeadlessPlatform::files()) {
  failable_.onUse = [this] { Watch(); };
}

void StationPlatform::Watch() {
  if (!keepFrames) return;
  // Polling loops call this constantly; comparing revisions keeps one frame per change instead of
  // one per call.
  if (framebuffer().revision() == lastRevision_) return;
  lastRevision_ = framebuffer().revision();
  frames_.push_back(Capture(framebuffer()));
}

void StationPlatform::idle(double maxSeconds) {
  Watch();
  HeadlessPlatform::idle(maxSeconds);
}

// The screen is kept before the key is taken, so it is the one the key answers. The qualified call
// reaches the base keyboard; the override would come straight back here.
std::string StationPlatform::WatchedKeys::inkey() {
  p.Watch();
  return p.HeadlessPlatform::keyboard().inkey();
}

void StationPlatform::WatchedClock::sleep(double seconds) {
  p.Watch();
  c().sleep(seconds);
}

int StationPlatform::WatchedShell::run() {
  p.Watch();
  return p.HeadlessPlatform::shell().run();
}

HeadlessPlatform::Options Station::OptionsFor(const StationSetup& setup,
                                              const test::TempDir& home) {
  HeadlessPlatform::Options o;
  o.home = home.path().string();
  o.keys = setup.keys;
  o.commandLine = setup.commandLine;
  o.clock = setup.clock;
  o.runFor = setup.runFor;
  o.fontDir = setup.fontDir;
  o.ports = setup.ports;
  return o;
}

Station::Station(const std::string& keys) : Station(StationSetup{.keys = keys}) {}

// Members are built in the order home, platform, app, and each needs the one before. A home passed
// in is shared, so a second station can find the files of the first.
Station::Station(StationSetup setup)
    : home(setup.home ? setup.home : std::make_shared<test::TempDir>()),
      platform(OptionsFor(setup, *home)),
      app(platform) {
  // The recorder starts switched on, so this is also what silences it for stations that didn't ask
  // for recording.
  platform.drawing().recording = setup.recordDrawing;
  platform.keepFrames = setup.keepFrames;
}

std::string Station::Row(int r) const {
  std::string row;
  for (int c = 1; c <= 80; ++c) row += static_cast<char>(platform_fb().charAt(r, c));
  return row;
}

// Compares whole rows, so the text must be padded to 80 characters to match. The present screen is
// captured afresh because it may not have been kept yet.
bool Station::SawRow(std::string_view row80) const {
  auto has = [row80](const Frame& f) {
    return std::find(f.rows.begin(), f.rows.end(), row80) != f.rows.end();
  };
  return has(Screen()) || std::any_of(platform.frames().begin(), platform.frames().end(), has);
}

bool Station::SawText(std::string_view text) const {
  auto has = [text](const Frame& f) {
    return std::any_of(f.rows.begin(), f.rows.end(),
                       [text](const std::string& r) { return r.find(text) != std::string::npos; });
  };
  return has(Screen()) || std::any_of(platform.frames().begin(), platform.frames().end(), has);
}

bool Station::SawFramed(int x1, int y1, int x2, int y2, int colour) const {
  auto has = [&](const Frame& f) { return f.Framed(x1, y1, x2, y2, colour); };
  return has(Screen()) || std::any_of(platform.frames().begin(), platform.frames().end(), has);
}

// Screen and program must agree on the layout; 350 pixels over 43 rows gives the height of 8.
void Station::Use43Rows() {
  platform.framebuffer().setTextRows(43);
  app.screen.textRows = 43;
  app.screen.rowHeight = 8;
}

int Station::Beeps() const {
  const auto& e = platform.soundLog().events();
  return static_cast<int>(std::count_if(e.begin(), e.end(), [](auto& s) { return s.beep; }));
}

// A missing file and an empty one both give ""; HomeHas tells them apart.
std::string Station::ReadHome(const std::string& dosName) const {
  auto path = DosFileSystem(home->path()).resolve(dosName);
  if (!path) return "";
  std::ifstream in(*path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Station::WriteHome(const std::string& dosName, const std::string& bytes) const {
  auto path = DosFileSystem(home->path()).resolve(dosName);
  // On failure this marks the test as failed and leaves only this function; the caller carries on.
  ASSERT_TRUE(path) << dosName;
  std::error_code ec;
  std::filesystem::create_directories(path->parent_path(), ec);
  std::ofstream(*path, std::ios::binary) << bytes;
}

bool Station::HomeHas(const std::string& dosName) const {
  auto path = DosFileSystem(home->path()).resolve(dosName);
  return path && std::filesystem::is_regular_file(*path);
}

std::vector<std::string> Station::HomeNames() const {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(home->path()))
    names.push_back(e.path().filename().string());
  // Directory order is unspecified, so sorting makes the result comparable.
  std::sort(names.begin(), names.end());
  return names;
}

void Station::ShowSmallMap(float range) {
  WriteHome("MAPS\\W.MAP", "39, lat\n77, lon\n200, scale\n1\n2\n3\n4\nW\n0,0,2,x\n5,5\n");
  // The map list counts from 1, and the list and settings must be in place before ShowMap draws
  // from them.
  app.map.listCount = 1;
  app.map.list[1] = {"W.MAP", 39, 77, 20000};
  app.settings.mapLat = 39;
  app.settings.mapLon = 77;
  app.settings.mapRange = range;
  ShowMap(app);
}

}  // namespace toka::testing
