// A small in-memory platform for the prompt, configuration and setup tests:
// files held as strings, a key script, a clock that moves only when the
// program idles or pauses, and a display that keeps its text grid and the
// boxes drawn.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace toka::testing {

// The map is the whole disk: files opened from here write back into it, so a test can plant a file
// before a run and inspect the text afterwards. Directories do not exist as such; makeDir succeeds
// without effect and list returns nothing.
class MemFiles : public FileSystem {
 public:
  std::map<std::string, std::string> files;  // by normalised name
  // Shared by all files of this object and counted down by each successful write. With 2, two
  // writes succeed and the third fails, as do later ones, because the count stays at 0.
  int failWriteAfter = -1;                   // writes allowed before failing (-1: never)

  // Trailing blanks and letter case do not distinguish files, so "cfg.tok " and "CFG.TOK" are one
  // entry. Code that looks into the map directly must use the normalised form.
  static std::string Key(std::string name) {
    while (!name.empty() && name.back() == ' ') name.pop_back();
    std::transform(name.begin(), name.end(), name.begin(), ::toupper);
    return name;
  }

  std::unique_ptr<TextFile> open(const std::string& name, FileMode mode) override;
  bool exists(const std::string& name) override { return files.count(Key(name)) > 0; }
  bool remove(const std::string& name) override { return files.erase(Key(name)) > 0; }
  bool rename(const std::string& from, const std::string& to) override {
    auto it = files.find(Key(from));
    // A missing source or an existing target is refused, which also covers renaming a file to
    // itself.
    if (it == files.end() || exists(to)) return false;
    // Inserting into a std::map leaves its iterators valid, so the old entry can still be read
    // here and erased by iterator afterwards.
    files[Key(to)] = it->second;
    files.erase(it);
    return true;
  }
  bool makeDir(const std::string&) override { return true; }
  std::vector<std::string> list(const std::string&) override { return {}; }
  std::string homePath() const override { return "/mem"; }
};

// Works on its own copy of the text, taken when the file is opened, so a reader does not see later
// changes to the map. It refers back to the MemFiles that opened it and must not outlive it.
class MemFile : public TextFile {
 public:
  MemFile(MemFiles& fs, std::string key, std::string text, bool writing)
      : fs_(fs), key_(std::move(key)), text_(std::move(text)), writing_(writing) {}
  bool readLine(std::string& line) override {
    if (pos_ >= text_.size()) return false;
    size_t end = text_.find('\n', pos_);
    if (end == std::string::npos) end = text_.size();
    line = text_.substr(pos_, end - pos_);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Steps over the newline, or one past the end when the last line has none. "A\n\nB" therefore
    // gives "A", "" and "B", while "A\n" gives one line and no empty one after it.
    pos_ = end + 1;
    return true;
  }
  bool readField(std::string& field) override { return readLine(field); }
  bool eof() override { return pos_ >= text_.size(); }
  bool write(std::string_view t) override {
    if (fs_.failWriteAfter == 0) return false;
    if (fs_.failWriteAfter > 0) --fs_.failWriteAfter;
    text_ += t;
    // The whole text is stored after each write, not at close, so what was written before a forced
    // failure remains in the map as a partly written file.
    fs_.files[key_] = text_;
    return true;
  }
  bool close() override { return true; }

 private:
  MemFiles& fs_;
  std::string key_;
  std::string text_;
  bool writing_;
  size_t pos_ = 0;
};

// Defined after MemFile because make_unique needs the complete type.
inline std::unique_ptr<TextFile> MemFiles::open(const std::string& name, FileMode mode) {
  std::string k = Key(name);
  if (mode == FileMode::Read) {
    auto it = files.find(k);
    if (it == files.end()) return nullptr;
    return std::make_unique<MemFile>(*this, k, it->second, false);
  }
  // Append continues from the present text; any other mode but Read starts empty and so discards
  // what was there.
  std::string start = mode == FileMode::Append && files.count(k) ? files[k] : "";
  // The entry is made at once, so the file exists even if nothing is written to it.
  files[k] = start;
  return std::make_unique<MemFile>(*this, k, start, true);
}

// Keys of a script such as "N0CALL{Enter}1{Enter}"; {Home}, {Bksp}, {Esc}.
class ScriptKeys : public Keyboard {
 public:
  std::deque<std::string> keys;
  // Appends to the queue, so a script can be extended after part of it was consumed. Names in
  // braces that are not listed below add no key.
  void Add(const std::string& script) {
    for (size_t i = 0; i < script.size(); ++i) {
      if (script[i] != '{') {
        keys.push_back(std::string(1, script[i]));
        continue;
      }
      size_t end = script.find('}', i);
      std::string name = script.substr(i + 1, end - i - 1);
      // Moves to the closing brace; the loop's own increment then steps past it.
      i = end;
      if (name == "Enter") keys.push_back("\r");
      if (name == "Bksp") keys.push_back("\b");
      if (name == "Esc") keys.push_back("\x1b");
      // Extended keys are two characters, a NUL and a code. The NUL is built by count because a
      // string literal would end at it.
      if (name == "Home") keys.push_back(std::string(1, '\0') + char(71));
      if (name == "F1") keys.push_back(std::string(1, '\0') + char(59));
    }
  }
  std::string inkey() override {
    if (keys.empty()) return "";
    std::string k = keys.front();
    keys.pop_front();
    return k;
  }
};

class StepClock : public Clock {
 public:
  // Seconds since the midnight of the first day. It may run past 86400; only timer() wraps it, and
  // date() stays the same regardless.
  double now = 10 * 3600.0 + 30 * 60;  // 10:30:00
  double timer() override { return std::fmod(now, 86400.0); }
  std::string date() override { return "12-14-2026"; }
  std::string time() override {
    long s = static_cast<long>(timer());
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    return buf;
  }
  bool setTime(const std::string&) override { return true; }
  double rnd() override { return 0.5; }
  void randomize(double) override {}
  // Moves time forward without adding to the platform's idle total, so sleeping does not bring
  // OutOfTime closer.
  void sleep(double seconds) override { now += seconds; }
};

struct Box {
  int x1, y1, x2, y2, colour;
  bool filled;
};

class GridDisplay : public Display {
 public:
  // One spare row and column let the grid be indexed with the screen's 1-based positions; Row()
  // skips the unused column 0.
  std::vector<std::string> rows = std::vector<std::string>(44, std::string(81, ' '));
  std::vector<Box> boxes;
  std::vector<std::pair<int, std::string>> printed;  // row and text of every print
  int row = 1, col = 1;

  bool Printed(const std::string& text) const {
    for (auto& p : printed)
      if (p.second == text) return true;
    return false;
  }
  // Looks only for boxes across the full width, 0 to 639, and accepts filled and outlined ones
  // alike.
  bool Boxed(int y1, int y2, int colour) const {
    for (auto& b : boxes)
      if (b.x1 == 0 && b.x2 == 639 && b.y1 == y1 && b.y2 == y2 && b.colour == colour) return true;
    return false;
  }

  std::string Row(int r) const { return rows[r].substr(1, 80); }
  bool setMode(VideoMode) override { return true; }
  VideoMode mode() const override { return VideoMode::Ega640x350; }
  int width() const override { return 640; }
  int height() const override { return 350; }
  bool setTextRows(int) override { return true; }
  int textRows() const override { return 25; }
  bool setPages(int, int) override { return true; }
  int activePage() const override { return 0; }
  int visiblePage() const override { return 0; }
  void setPalette(int, int) override {}
  void setTextColour(int, int) override {}
  void locate(int r, int c) override { row = r, col = c; }
  int cursorRow() const override { return row; }
  int cursorColumn() const override { return col; }
  void print(std::string_view text, bool newline) override {
    printed.emplace_back(row, std::string(text));
    for (char ch : text) {
      // Text beyond column 80 is dropped instead of wrapping to the next row, though the column
      // goes on counting. The printed list still holds the uncut text.
      if (row >= 1 && row <= 43 && col >= 1 && col <= 80) rows[row][col] = ch;
      ++col;
    }
    if (newline) row++, col = 1;
  }
  unsigned char charAt(int r, int c) const override { return rows[r][c]; }
  void cls() override {}
  void pset(int, int, int) override {}
  int point(int, int) const override { return 0; }
  void line(int, int, int, int, int, std::uint16_t) override {}
  void box(int x1, int y1, int x2, int y2, int colour, bool filled) override {
    boxes.push_back({x1, y1, x2, y2, colour, filled});
  }
  void circle(double, double, double, int, double, double, double) override {}
  void paint(int, int, int, int) override {}
  PixelBlock get(int, int, int, int) const override { return {}; }
  void putXor(int, int, const PixelBlock&) override {}
};

class NoPorts : public Ports {
 public:
  std::unique_ptr<SerialPort> open(const std::string&, int, int, std::string& e) override {
    e = "none";
    return nullptr;
  }
};

class CountingSound : public Sound {
 public:
  int beeps = 0;
  void tone(double, double) override {}
  void beep() override { ++beeps; }
};

class NoShell : public Shell {
 public:
  int run() override { return 0; }
};

// Ends a wait that would never finish (a prompt with no keys left).
struct OutOfTime {};

// Hands out its public members through the Platform interface, so a test can load keys and files
// beforehand and read the grid, boxes and beeps afterwards.
class PromptTestPlatform : public Platform {
 public:
  GridDisplay screen;
  ScriptKeys keys;
  NoPorts ports_;
  CountingSound sound_;
  StepClock clock_;
  MemFiles fs;
  NoShell shell_;
  std::string cmdLine;
  double idled = 0;

  Display& display() override { return screen; }
  Keyboard& keyboard() override { return keys; }
  Ports& ports() override { return ports_; }
  Sound& sound() override { return sound_; }
  Clock& clock() override { return clock_; }
  FileSystem& files() override { return fs; }
  Shell& shell() override { return shell_; }
  std::string commandLine() const override { return cmdLine; }
  void idle(double maxSeconds) override {
    clock_.now += maxSeconds;
    idled += maxSeconds;
    // The total covers the platform's whole life, not one wait. A prompt that polls an empty key
    // queue gets here after more than 600 simulated seconds, and the exception unwinds it.
    if (idled > 600) throw OutOfTime{};
  }
  void setStateDumper(std::function<std::string()>) override {}
};

}  // namespace toka::testing
