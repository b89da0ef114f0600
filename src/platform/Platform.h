// The operations the program needs from its machine. The logic talks only to
// these interfaces; src/platform/ provides a real backend (SDL2 window and
// audio, termios/pty/TCP ports) and a headless test double.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace toka {

// Thrown by the headless backend when the simulated run is over (--run-for,
// end of key script). Only the program's entry point catches it.
struct RunEnded {};

enum class VideoMode { Ega640x350, Cga640x200, Mono640x200 };

// A captured rectangle of pixels (colour indices), for put-back by XOR.
struct PixelBlock {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row-major, width * height
};

struct PixelPoint {
  int x = 0;
  int y = 0;
};

// Graphics screen with an 80-column text grid drawn over it. Coordinates are
// pixels from (0,0) at the top left; text rows and columns are 1-based.
class Display {
 public:
  virtual ~Display() = default;

  // Mode selection; false means the "hardware" refused the mode.
  virtual bool setMode(VideoMode mode) = 0;
  virtual VideoMode mode() const = 0;
  virtual int width() const = 0;
  virtual int height() const = 0;
  // 25 rows of 8x14 glyphs or 43 rows of 8x8 (on 200-line modes: 25 rows of 8x8).
  virtual bool setTextRows(int rows) = 0;
  virtual int textRows() const = 0;
  // Page drawn on and page shown; false when the page does not exist.
  virtual bool setPages(int active, int visible) = 0;
  virtual int activePage() const = 0;
  virtual int visiblePage() const = 0;
  // Palette attribute -> colour value (both 0..15 in 16-colour modes).
  virtual void setPalette(int attribute, int colour) = 0;

  // Text. print() writes at the text cursor in the current colours; with
  // newline it moves to column 1 of the next row, scrolling the text area
  // up when it passes the last row.
  virtual void setTextColour(int foreground, int background) = 0;
  virtual void locate(int row, int column) = 0;
  virtual int cursorRow() const = 0;
  virtual int cursorColumn() const = 0;
  virtual void print(std::string_view text, bool newline) = 0;
  // The character last printed in a cell of the active page (' ' if none).
  virtual unsigned char charAt(int row, int column) const = 0;

  // Graphics on the active page. Colours are 0..15.
  virtual void cls() = 0;
  virtual void pset(int x, int y, int colour) = 0;
  virtual int point(int x, int y) const = 0;
  // Dash pattern: bit 15 first, a set bit draws; 0xFFFF is a solid line.
  virtual void line(int x1, int y1, int x2, int y2, int colour, std::uint16_t pattern = 0xFFFF) = 0;
  // Lines from each point to the next, each drawn as line() draws it (the
  // dash pattern starts again at every point).
  virtual void polyline(const PixelPoint* points, std::size_t count, int colour,
                        std::uint16_t pattern = 0xFFFF) {
    for (std::size_t i = 1; i < count; ++i)
      line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, colour, pattern);
  }
  virtual void box(int x1, int y1, int x2, int y2, int colour, bool filled) = 0;
  // Circle or arc of radius r, angles in radians counter-clockwise from
  // east; a negative angle also draws the radius to that end. aspect is the
  // y radius over the x radius: above 1 the y radius is r and the x radius
  // r / aspect, otherwise the x radius is r. A negative aspect means the
  // screen's default (4/3 x height / width).
  virtual void circle(double x, double y, double r, int colour, double start = 0,
                      double end = 6.283185307179586, double aspect = -1) = 0;
  // Flood fill from (x,y) with colour until pixels of the border colour.
  virtual void paint(int x, int y, int fillColour, int borderColour) = 0;
  virtual PixelBlock get(int x1, int y1, int x2, int y2) const = 0;
  virtual void putXor(int x, int y, const PixelBlock& block) = 0;

  // A flood fill that stays near a point: from (x, y) in fillColour up to
  // borderColour, only when every pixel of the region (the screen edge a
  // border, pixels compared with borderColour as point() reads them) lies
  // within reach of (cx, cy) on both axes; a larger region is left as it
  // is. A start on the border or off the screen counts as painted. Displays
  // that cannot do it in one pass leave it to the caller.
  enum class NearPaint { kNotOffered, kPainted, kTooLarge };
  virtual NearPaint paintNear(int /*x*/, int /*y*/, int /*fillColour*/, int /*borderColour*/,
                              int /*cx*/, int /*cy*/, int /*reach*/) {
    return NearPaint::kNotOffered;
  }

  // Pixels kept from an earlier drawing, drawn again from (x, y): each run
  // sets `length` pixels rightwards from (x + dx, y + dy), in order, in its
  // colour, or in penColour for runs of kPenColour. Every run lies within
  // the offsets left..right, top..bottom; pixels off the page are left out.
  struct PixelRun {
    static constexpr std::uint8_t kPenColour = 0xFF;
    std::int16_t dx = 0;
    std::int16_t dy = 0;
    std::uint16_t length = 0;
    std::uint8_t colour = 0;
  };
  struct PixelRuns {
    const PixelRun* runs = nullptr;
    std::size_t count = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
  };
  virtual void drawRuns(int x, int y, const PixelRuns& runs, int penColour) {
    for (std::size_t i = 0; i < runs.count; ++i) {
      const PixelRun& r = runs.runs[i];
      const int colour = r.colour == PixelRun::kPenColour ? penColour : r.colour;
      for (int k = 0; k < r.length; ++k) pset(x + r.dx + k, y + r.dy, colour);
    }
  }
  // A fill from (x + start.x, y + start.y) whose region is known: the
  // pixels of the runs (their colours unused), start among them, are set
  // to fillColour when none of them is of borderColour or off the page, as
  // a fill bounded by borderColour sets them when they are its whole
  // region; a start of borderColour draws nothing, as such a fill does.
  // False, drawing nothing, otherwise or when the display does not offer it.
  virtual bool fillKnownRegion(int /*x*/, int /*y*/, PixelPoint /*start*/,
                               const PixelRuns& /*region*/, int /*fillColour*/,
                               int /*borderColour*/) {
    return false;
  }
  // A blank display of the same mode and size, for working out drawings
  // away from the screen; none when the display cannot make one.
  virtual std::unique_ptr<Display> blankLike() const { return nullptr; }
};

// Key texts: "" none, one character, or "\0" followed by a scan code.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual std::string inkey() = 0;
};

class SerialPort {
 public:
  virtual ~SerialPort() = default;
  // Bytes waiting in the receive buffer.
  virtual int waiting() = 0;
  // Up to n waiting bytes (never blocks).
  virtual std::string read(int n) = 0;
  virtual std::string readAll() = 0;
  virtual void write(std::string_view bytes) = 0;
  virtual bool dtr() const = 0;
  virtual bool rts() const = 0;
  virtual void setDtr(bool on) = 0;
  virtual void setRts(bool on) = 0;
  // True once after bytes were lost because the receive buffer was full.
  virtual bool takeOverflow() = 0;
  // From now on a full receive buffer loses its oldest bytes rather than the
  // new ones: for a device whose latest reading is what counts (a GPS read
  // every 30 s would otherwise find only what it sent 28 s before).
  virtual void keepNewest() {}
  // False while the device behind the port is away (hung up, unplugged, the
  // connection dropped); such a port keeps trying to get it back by itself.
  virtual bool attached() { return true; }
  // Why the port is not attached ("" when it is).
  virtual std::string linkError() { return ""; }
};

class Ports {
 public:
  virtual ~Ports() = default;
  // name is "COM1:".."COM4:"; returns nullptr when it cannot be opened, with
  // a short reason in error. A port whose device can come later (a device
  // path, a TCP server) is returned even then, not attached, with the reason
  // in error; it keeps trying.
  virtual std::unique_ptr<SerialPort> open(const std::string& name, int baud, int receiveBuffer,
                                           std::string& error) = 0;
  // False when the port name has no device in the port map.
  virtual bool mapped(const std::string& /*name*/) { return true; }
  // Serial devices of the machine a port could be given, the stable names
  // (/dev/serial/by-id) first.
  virtual std::vector<std::string> candidates() { return {}; }
  // Gives the port a device for this run and keeps it in the program's own
  // settings file; false when keeping it failed.
  virtual bool assign(const std::string& /*name*/, const std::string& /*device*/) { return false; }
};

class Sound {
 public:
  virtual ~Sound() = default;
  // Queued in the background; duration in clock ticks of 1/18.2 s.
  virtual void tone(double hertz, double ticks) = 0;
  virtual void beep() = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since midnight, with fractions.
  virtual double timer() = 0;
  virtual std::string date() = 0;  // "MM-DD-YYYY"
  virtual std::string time() = 0;  // "HH:MM:SS"
  virtual bool setTime(const std::string& hhmmss) = 0;
  // Random number in [0, 1); randomize re-seeds it.
  virtual double rnd() = 0;
  virtual void randomize(double seed) = 0;
  // Let time pass without doing anything else (used by busy waits).
  virtual void sleep(double seconds) = 0;
};

enum class FileMode { Read, Write, Append };

class TextFile {
 public:
  virtual ~TextFile() = default;
  // A line without its CR/LF; false at end of file.
  virtual bool readLine(std::string& line) = 0;
  // One comma-separated field (blanks around it skipped, quotes honoured);
  // false at end of file.
  virtual bool readField(std::string& field) = 0;
  // Everything from the read position on, line ends included (a file that
  // reads line by line gives its lines ended by CR LF); false at end of file.
  virtual bool readRest(std::string& text) {
    text.clear();
    for (std::string line; readLine(line);) text.append(line).append("\r\n");
    return !text.empty();
  }
  virtual bool eof() = 0;
  // Writes the text as it stands (callers add "\r\n").
  virtual bool write(std::string_view text) = 0;
  virtual bool close() = 0;
};

// Why the last file operation failed: missing file, missing folder, a name
// that is refused (bad characters, "..", a drive or an absolute path), or
// any other refusal of the system.
enum class FileError { None, NotFound, PathNotFound, BadName, Access };

// Files named the DOS way ("SYSTEM\CAPGRID.dat", "\CFIG66a.TOK"): backslash
// separates, a leading one is the home's root, trailing blanks are ignored
// and an existing name is found whatever its case.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual std::unique_ptr<TextFile> open(const std::string& name, FileMode mode) = 0;
  virtual bool exists(const std::string& name) = 0;
  virtual bool remove(const std::string& name) = 0;
  virtual bool rename(const std::string& from, const std::string& to) = 0;
  // Puts from in the place of to in one step, so that to is either the old
  // or the new file, never lost (rename refuses an existing target).
  virtual bool replace(const std::string& from, const std::string& to) {
    return rename(from, to) || (remove(to) && rename(from, to));
  }
  virtual bool makeDir(const std::string& name) = 0;
  // Names (as DOS-style names relative to the home) matching a pattern
  // such as "BAKS\*.BK".
  virtual std::vector<std::string> list(const std::string& pattern) = 0;
  virtual std::string homePath() const = 0;
  // Set by every operation above (None after a success).
  virtual FileError lastError() const { return FileError::None; }
};

class Shell {
 public:
  virtual ~Shell() = default;
  // Runs the user's shell interactively; returns its exit status.
  virtual int run() = 0;
};

// Switches of the program's own settings file (toka.ini) that the logic
// takes at start-up.
struct ProgramSwitches {
  bool todaysForms = true;  // "todays_forms off": only the classic report forms
};

// One machine: the devices plus the idle wait of the main loop.
class Platform {
 public:
  virtual ~Platform() = default;
  virtual Display& display() = 0;
  virtual Keyboard& keyboard() = 0;
  virtual Ports& ports() = 0;
  virtual Sound& sound() = 0;
  virtual Clock& clock() = 0;
  virtual FileSystem& files() = 0;
  virtual Shell& shell() = 0;
  // The command-line text handed to the program (the "/XXX" switch etc.).
  virtual std::string commandLine() const = 0;
  virtual ProgramSwitches switches() const { return {}; }
  // Called by the main loop when a pass found nothing to do: the real
  // backend sleeps until input arrives or maxSeconds pass; the headless one
  // advances its simulated clock by a small fixed step.
  virtual void idle(double maxSeconds) = 0;
  // True once the program was asked to end from outside (a termination
  // signal): every wait gives up and the main loop leaves through the quit
  // path, each question taking its empty answer.
  virtual bool stopRequested() { return false; }
  // Headless dumps requested by the key script ({state FILE}) need the
  // program's state; the program registers its writer here.
  virtual void setStateDumper(std::function<std::string()> dumper) = 0;
};

}  // namespace toka
