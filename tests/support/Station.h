// A fresh station on the headless platform, for tests that drive the
// program through its keyboard, screen, speaker and files:
//   Station s("C{Enter}");          // keys typed, home in a scratch folder
//   Station s(StationSetup{.commandLine = "/HF", .home = other.home});  // same home
// The clock starts at 12-14-2026 10:30:00; a wait that outlasts runFor
// simulated seconds ends the run (RunEnded). The screen is kept as it stood
// each time the program handed control to the platform (a key read, an
// idle or sleep, a shell run, a file opened), so that texts and frames
// shown only while the program waited can still be checked afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "control/App.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/RecordingDisplay.h"
#include "support/TempDir.h"

namespace toka::testing {

// The visible screen at one moment: the text rows (80 columns each) and
// the colour index of every pixel.
struct Frame {
  std::vector<std::string> rows;  // rows[0] is text row 1
  std::vector<std::uint8_t> pixels;
  int width = 0, height = 0;

  std::string Row(int r) const;
  // A box outline of the colour from (x1, y1) to (x2, y2): both sides whole
  // and the top and bottom edges at both corners (text printed later may
  // cover the rest of an edge, as it does on the real screen).
  bool Framed(int x1, int y1, int x2, int y2, int colour) const;
  // No lit pixel in pixel rows y1..y2 outside the glyph cells of the
  // non-blank characters.
  bool OnlyTextIn(int y1, int y2) const;
};

Frame Capture(const Framebuffer& fb);

// A file system that passes everything on but can be told to fail writes.
class FailableFiles : public FileSystem {
 public:
  explicit FailableFiles(FileSystem& inner) : inner_(inner) {}
  // Writes that still succeed before every further write fails (-1: never).
  int failWriteAfter = -1;
  std::function<void()> onUse;      // called before every operation
  std::vector<std::string> opened;  // names given to open(), in order

  std::unique_ptr<TextFile> open(const std::string& name, FileMode mode) override;
  bool exists(const std::string& name) override { return use(), inner_.exists(name); }
  bool remove(const std::string& name) override { return use(), inner_.remove(name); }
  bool rename(const std::string& from, const std::string& to) override {
    return use(), inner_.rename(from, to);
  }
  bool makeDir(const std::string& name) override { return use(), inner_.makeDir(name); }
  std::vector<std::string> list(const std::string& pattern) override {
    return use(), inner_.list(pattern);
  }
  std::string homePath() const override { return inner_.homePath(); }
  FileError lastError() const override { return inner_.lastError(); }

  // Takes one write from the allowance; false when it must fail.
  bool allowWrite();

 private:
  void use() const {
    if (onUse) onUse();
  }
  FileSystem& inner_;
};

// The headless platform with the screen watch, the failable files and a
// drawing recorder between the program and the framebuffer (recording
// only when switched on).
class StationPlatform : public HeadlessPlatform {
 public:
  explicit StationPlatform(const Options& options);

  Display& display() override { return drawing_; }
  ::toka::Keyboard& keyboard() override { return watchedKeys_; }
  Clock& clock() override { return watchedClock_; }
  FileSystem& files() override { return failable_; }
  Shell& shell() override { return watchedShell_; }
  void idle(double maxSeconds) override;

  bool keepFrames = true;  // false: Watch keeps nothing
  FailableFiles& failable() { return failable_; }
  test::RecordingDisplay& drawing() { return drawing_; }
  const std::vector<Frame>& frames() const { return frames_; }
  // Keeps the screen if it changed since the last frame kept.
  void Watch();

 private:
  struct WatchedKeys : ::toka::Keyboard {
    StationPlatform& p;
    explicit WatchedKeys(StationPlatform& owner) : p(owner) {}
    std::string inkey() override;
  };
  struct WatchedClock : Clock {
    StationPlatform& p;
    explicit WatchedClock(StationPlatform& owner) : p(owner) {}
    Clock& c() { return p.simClock(); }
    double timer() override { return c().timer(); }
    std::string date() override { return c().date(); }
    std::string time() override { return c().time(); }
    bool setTime(const std::string& t) override { return c().setTime(t); }
    double rnd() override { return c().rnd(); }
    void randomize(double seed) override { c().randomize(seed); }
    void sleep(double seconds) override;
  };
  struct WatchedShell : Shell {
    StationPlatform& p;
    explicit WatchedShell(StationPlatform& owner) : p(owner) {}
    int run() override;
  };

  WatchedKeys watchedKeys_{*this};
  WatchedClock watchedClock_{*this};
  WatchedShell watchedShell_{*this};
  FailableFiles failable_;
  test::RecordingDisplay drawing_{framebuffer()};
  std::vector<Frame> frames_;
  std::uint64_t lastRevision_ = ~std::uint64_t{0};
};

struct StationSetup {
  std::string keys = "";
  std::string commandLine = "";
  std::string clock = "12-14-2026 10:30:00";
  double runFor = 600;                            // simulated seconds before RunEnded
  std::shared_ptr<test::TempDir> home = nullptr;  // null: a scratch folder of its own
  bool recordDrawing = false;                     // platform.drawing() writes calls down
  bool keepFrames = true;                         // false: only the screen now for Saw...
  std::string fontDir = "";                       // "" = the console fonts
  std::map<std::string, std::string> ports = {};  // "COM1" -> "null", "sim", ...
};

class Station {
 public:
  explicit Station(const std::string& keys = "");
  explicit Station(StationSetup setup);

  std::shared_ptr<test::TempDir> home;
  StationPlatform platform;
  App app;

  // Screen now.
  Frame Screen() const { return Capture(platform_fb()); }
  std::string Row(int r) const;  // 80 characters of text row r
  bool Framed(int x1, int y1, int x2, int y2, int colour) const {
    return Screen().Framed(x1, y1, x2, y2, colour);
  }
  // Screen now or in any kept frame.
  bool SawRow(std::string_view row80) const;  // a whole row equal to the text
  bool SawText(std::string_view text) const;  // a row holding the text
  bool SawFramed(int x1, int y1, int x2, int y2, int colour) const;
  // The layout of 43 rows of 8 pixels, on the screen and in the program.
  void Use43Rows();

  // Keyboard and time.
  bool Type(const std::string& keys) { return platform.typeKeys(keys); }
  std::string NextKey() { return platform.keyboard().inkey(); }  // "" when none left
  double Elapsed() const { return platform.elapsed(); }
  int Beeps() const;

  // Files of the home, named the DOS way ("\CFIG66a.TOK"), as bytes;
  // WriteHome makes the folders on the way.
  std::string ReadHome(const std::string& dosName) const;
  void WriteHome(const std::string& dosName, const std::string& bytes) const;
  bool HomeHas(const std::string& dosName) const;
  std::vector<std::string> HomeNames() const;  // host names in the home's root, sorted

  // Shows a one-line map, MAPS\W.MAP around 39 N 77 W, as the only entry
  // of the map list, at the given range.
  void ShowSmallMap(float range);

 private:
  const Framebuffer& platform_fb() const {
    return const_cast<StationPlatform&>(platform).framebuffer();
  }
  static HeadlessPlatform::Options OptionsFor(const StationSetup& setup, const test::TempDir& home);
};

}  // namespace toka::testing
