// An in-memory machine for the map tests: a real framebuffer that also
// writes down the lines, pixels and boxes it is asked for, files held as
// strings, a key queue and a clock that moves only when told to.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "control/App.h"
#include "platform/display/Framebuffer.h"

namespace toka::maptest {

struct Drawn {
  std::string kind;  // "line", "pset", "box", "fbox"
  int x1, y1, x2, y2, colour;
  unsigned pattern;
};

class RecordingScreen : public Framebuffer {
 public:
  RecordingScreen() : Framebuffer(Opts()) {}
  std::vector<Drawn> drawn;
  std::vector<std::pair<int, std::string>> printed;  // row and text

  void line(int x1, int y1, int x2, int y2, int c, std::uint16_t p = 0xFFFF) override {
    drawn.push_back({"line", x1, y1, x2, y2, c, p});
    Framebuffer::line(x1, y1, x2, y2, c, p);
  }
  void pset(int x, int y, int c) override {
    drawn.push_back({"pset", x, y, x, y, c, 0});
    Framebuffer::pset(x, y, c);
  }
  void box(int x1, int y1, int x2, int y2, int c, bool filled) override {
    drawn.push_back({filled ? "fbox" : "box", x1, y1, x2, y2, c, 0});
    Framebuffer::box(x1, y1, x2, y2, c, filled);
  }
  void print(std::string_view text, bool newline) override {
    printed.emplace_back(cursorRow(), std::string(text));
    Framebuffer::print(text, newline);
  }
  void Forget() {
    drawn.clear();
    printed.clear();
  }
  // The text of a row of the active page, trailing blanks cut.
  std::string Row(int r) const {
    std::string s;
    for (int c = 1; c <= 80; ++c) s += static_cast<char>(charAt(r, c));
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  bool Printed(const std::string& part) const {
    for (auto& p : printed)
      if (p.second.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<Drawn> Of(const std::string& kind) const {
    std::vector<Drawn> out;
    for (auto& d : drawn)
      if (d.kind == kind) out.push_back(d);
    return out;
  }

 private:
  static Options Opts() {
    Options o;
    o.fontDir = "/nonexistent-font-dir";
    return o;
  }
};

class MemFile : public TextFile {
 public:
  explicit MemFile(std::string text) : text_(std::move(text)) {}
  bool readLine(std::string& line) override {
    if (pos_ >= text_.size()) return false;
    size_t end = text_.find('\n', pos_);
    if (end == std::string::npos) end = text_.size();
    line = text_.substr(pos_, end - pos_);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    pos_ = end + 1;
    return true;
  }
  bool readField(std::string& field) override { return readLine(field); }
  bool eof() override { return pos_ >= text_.size(); }
  bool write(std::string_view) override { return false; }
  bool close() override { return true; }

 private:
  std::string text_;
  size_t pos_ = 0;
};

class MemFiles : public FileSystem {
 public:
  std::map<std::string, std::string> files;  // by upper-cased name
  std::vector<std::string> opened;

  // Trailing blanks are ignored and case does not matter, as on the machine.
  static std::string Key(std::string n) {
    while (!n.empty() && n.back() == ' ') n.pop_back();
    std::transform(n.begin(), n.end(), n.begin(), ::toupper);
    return n;
  }
  void Put(const std::string& name, std::string text) { files[Key(name)] = std::move(text); }
  std::unique_ptr<TextFile> open(const std::string& name, FileMode mode) override {
    opened.push_back(name);
    auto it = files.find(Key(name));
    if (mode != FileMode::Read || it == files.end()) return nullptr;
    return std::make_unique<MemFile>(it->second);
  }
  bool exists(const std::string& n) override { return files.count(Key(n)) > 0; }
  bool remove(const std::string&) override { return false; }
  bool rename(const std::string&, const std::string&) override { return false; }
  bool makeDir(const std::string&) override { return true; }
  std::vector<std::string> list(const std::string&) override { return {}; }
  std::string homePath() const override { return "/mem"; }
};

class QueueKeys : public Keyboard {
 public:
  std::deque<std::string> keys;
  std::string inkey() override {
    if (keys.empty()) return "";
    std::string k = keys.front();
    keys.pop_front();
    return k;
  }
};

class ManualClock : public Clock {
 public:
  double now = 36000;
  double timer() override { return now; }
  std::string date() override { return "12-14-2026"; }
  std::string time() override { return "10:00:00"; }
  bool setTime(const std::string&) override { return true; }
  double rnd() override { return 0.5; }
  void randomize(double) override {}
  void sleep(double s) override { now += s; }
};

class NoPorts : public Ports {
 public:
  std::unique_ptr<SerialPort> open(const std::string&, int, int, std::string& e) override {
    e = "none";
    return nullptr;
  }
};
class QuietSound : public Sound {
 public:
  void tone(double, double) override {}
  void beep() override {}
};
class NoShell : public Shell {
 public:
  int run() override { return 0; }
};

// Ends a prompt that would wait for ever.
struct OutOfKeys {};

class MapPlatform : public Platform {
 public:
  RecordingScreen screen;
  QueueKeys keys;
  ManualClock clock_;
  MemFiles fs;
  NoPorts ports_;
  QuietSound sound_;
  NoShell shell_;
  double idled = 0;

  Display& display() override { return screen; }
  Keyboard& keyboard() override { return keys; }
  Ports& ports() override { return ports_; }
  Sound& sound() override { return sound_; }
  Clock& clock() override { return clock_; }
  FileSystem& files() override { return fs; }
  Shell& shell() override { return shell_; }
  std::string commandLine() const override { return ""; }
  void idle(double s) override {
    clock_.now += s;
    idled += s;
    if (idled > 600) throw OutOfKeys{};
  }
  void setStateDumper(std::function<std::string()>) override {}
};

// Extended key text.
inline std::string Ext(int code) {
  return std::string(1, '\0') + static_cast<char>(code);
}

// A map file: origin, scale, then the record lines given.
inline std::string MapFileText(double lat, double lon, double scale,
                               const std::vector<std::string>& lines) {
  std::string s = std::to_string(lat) + ", origin lat\n" + std::to_string(lon) + ", origin lon\n" +
                  std::to_string(scale) + ", scale\n1\n2\n3\n4\nNAME\n";
  for (auto& l : lines) s += l + "\n";
  return s;
}

// A map list of entries "NAME,lat,lon,range" after the default view.
inline std::string MapListText(double lat, double lon, double range,
                               const std::vector<std::string>& entries) {
  std::string s = std::to_string(lat) + ", lat\n" + std::to_string(lon) + ", lon\n" +
                  std::to_string(range) + ", range\n0, list\nfree text\n* BEGIN *\n";
  for (auto& e : entries) s += e + "\n";
  return s;
}

// A fresh station with an EGA screen, a clock well past the last key.
struct MapFixture : ::testing::Test {
  MapPlatform plat;
  App app{plat};
  MapFixture() { plat.screen.setMode(VideoMode::Ega640x350); }

  // Puts the view at a centre and range and sets up the transform the way
  // a redraw does, without painting.
  void View(Single lat, Single lon, Single range) {
    app.settings.mapLat = lat;
    app.settings.mapLon = lon;
    app.settings.mapRange = range;
    app.map.view.cosLat = std::cos(lat / 57.296f);
    app.map.view.pixelsPerDegree = 10000 / range;
    app.map.view.xFactor = 1.3714286f * app.map.view.cosLat;
    app.screen.cursorStepScale = app.map.view.pixelsPerDegree;
  }
};

}  // namespace toka::maptest
