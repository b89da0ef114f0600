/*
 * Runs strings of one-letter drawing commands that move a pen, draw lines, turn, scale, recolour
 * or fill. Reader turns the text into DrawCommands, and Trace tries to reduce these to fixed line
 * segments, which the DrawProgram constructor joins into chains. DrawProgram::Run draws the chains
 * directly when the pen's state allows it and otherwise hands the commands to Interpreter; both
 * routes leave position and colour in the caller's Pen for the next string. RunDrawString keeps
 * parsed programs per thread, so a repeated string skips the parsing.
 */
#include "map/symbols/DrawString.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "map/symbols/PixelRound.h"

namespace toka {
namespace {

constexpr double kCoordLimit = 32767;
constexpr double kPi = 3.14159265358979323846;

// A number as written: present needs at least one digit, while signedText records a sign even
// without digits, because MoveTo uses it to tell relative from absolute.
struct Number {
  bool present = false;
  bool signedText = false;
  double value = 0;
};

using Command = DrawCommand;

class Reader {
 public:
  explicit Reader(std::string_view text) : s_(text) {}

  // Moves the result out and leaves the text consumed, so a Reader is good for one call.
  std::vector<Command> Read() {
    while (i_ < s_.size()) Step(Upper(s_[i_++]));
    return std::move(out_);
  }

 private:
  static char Upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }

  void SkipBlanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == ';')) ++i_;
  }

  // An optional sign and digits; values are capped so that garbage cannot
  // push the pen to coordinates the display cannot take.
  Number ReadNumber() {
    Number n;
    SkipBlanks();
    double sign = 1;
    if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) {
      n.signedText = true;
      if (s_[i_] == '-') sign = -1;
      ++i_;
    }
    double v = 0;
    while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
      n.present = true;
      // Digits past the cap are still consumed, so the tail of a long number is not left behind in
      // the text.
      v = std::min(v * 10 + (s_[i_] - '0'), kCoordLimit);
      ++i_;
    }
    n.value = sign * v;
    return n;
  }

  // A missing number means 1, so "U" alone moves one unit; a negative one reverses the direction,
  // so "U-5" moves down.
  double Count() {
    const Number n = ReadNumber();
    return n.present ? n.value : 1;
  }

  void Emit(Command::Kind kind, double a = 0, double b = 0) { out_.push_back({kind, a, b}); }

  // Screen y grows downward, which is why U is negative and D positive. Unknown characters are
  // skipped, and so are stray digits.
  void Step(char c) {
    switch (c) {
      case 'U':
        Emit(Command::kMove, 0, -Count());
        break;
      case 'D':
        Emit(Command::kMove, 0, Count());
        break;
      case 'L':
        Emit(Command::kMove, -Count(), 0);
        break;
      case 'R':
        Emit(Command::kMove, Count(), 0);
        break;
      case 'E': {
        // The count is read once and used for both axes, since reading it again would consume text
        // of the next command.
        const double n = Count();
        Emit(Command::kMove, n, -n);
        break;
      }
      case 'F': {
        const double n = Count();
        Emit(Command::kMove, n, n);
        break;
      }
      case 'G': {
        const double n = Count();
        Emit(Command::kMove, -n, n);
        break;
      }
      case 'H': {
        const double n = Count();
        Emit(Command::kMove, -n, -n);
        break;
      }
      case 'M':
        MoveTo();
        break;
      case 'B':
        Emit(Command::kBlank);
        break;
      case 'N':
        Emit(Command::kKeep);
        break;
      case 'C':
        Colour();
        break;
      case 'T':
        Turn();
        break;
      case 'A':
        Emit(Command::kAngle, 90 * Count());
        break;
      case 'S':
        Scale();
        break;
      case 'P':
        Fill();
        break;
      default:
        break;
    }
  }

  // An out-of-range colour is dropped with its number, and the current colour stays.
  void Colour() {
    const double n = Count();
    if (n >= 0 && n <= 15) Emit(Command::kColour, n);
  }

  void Turn() {
    SkipBlanks();
    // A "T" without "A" is ignored, and the character after it is left to be read as its own
    // command.
    if (i_ >= s_.size() || Upper(s_[i_]) != 'A') return;
    ++i_;
    Emit(Command::kAngle, Count());
  }

  void Scale() {
    const double n = Count();
    // The number is in quarters: S4 is scale 1, S8 is 2 and S5 is 1.25.
    if (n >= 1 && n <= 255) Emit(Command::kScale, n / 4);
  }

  void Fill() {
    const Number fill = ReadNumber();
    SkipBlanks();
    // The border defaults to the fill colour, so "P4" fills in 4 up to 4. After a comma a border
    // number is required, and "P4," draws nothing.
    Number border = fill;
    if (i_ < s_.size() && s_[i_] == ',') {
      ++i_;
      border = ReadNumber();
    }
    if (!fill.present || fill.value < 0 || fill.value > 15) return;
    if (!border.present || border.value < 0 || border.value > 15) return;
    Emit(Command::kFill, fill.value, border.value);
  }

  void MoveTo() {
    const Number x = ReadNumber();
    SkipBlanks();
    Number y;
    if (i_ < s_.size() && s_[i_] == ',') {
      ++i_;
      y = ReadNumber();
    }
    // The sign of x alone decides: "M+10,5" moves by (10, 5), turned and scaled, while "M10,-5"
    // goes to that absolute point. A missing coordinate is 0.
    Emit(x.signedText ? Command::kMove : Command::kGo, x.value, y.value);
  }

  std::string_view s_;
  std::size_t i_ = 0;
  std::vector<Command> out_;
};

// Executes commands one at a time against the caller's pen. A blank or keep prefix lasts until the
// next move and then clears, and the two may be combined.
class Interpreter {
 public:
  Interpreter(Display& display, Pen& pen) : d_(display), pen_(pen) {}

  void Run(const std::vector<Command>& commands) {
    for (const Command& c : commands) Do(c);
  }
  void Run(const Command* c, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) Do(c[i]);
  }

 private:
  void Do(const Command& c) {
    switch (c.kind) {
      case Command::kMove:
        Move(c.a, c.b);
        break;
      case Command::kGo:
        Go(c.a, c.b);
        break;
      case Command::kBlank:
        blank_ = true;
        break;
      case Command::kKeep:
        keep_ = true;
        break;
      case Command::kColour:
        pen_.colour = static_cast<int>(c.a);
        break;
      case Command::kAngle:
        pen_.angle = c.a;
        break;
      case Command::kScale:
        pen_.scale = c.a;
        break;
      case Command::kFill:
        // The fill starts at the pen's position with the command's own two colours; the pen's
        // colour and position stay as they are.
        d_.paint(Pixel(pen_.x), Pixel(pen_.y), static_cast<int>(c.a), static_cast<int>(c.b));
        break;
    }
  }

  // A relative move, turned and scaled.
  void Move(double dx, double dy) {
    // The turn changes seldom within a string: its sine and cosine are kept.
    if (!turnKnown_ || turn_ != pen_.angle) {
      turn_ = pen_.angle;
      const double a = turn_ * kPi / 180;
      cosTurn_ = std::cos(a), sinTurn_ = std::sin(a);
      turnKnown_ = true;
    }
    const double ca = cosTurn_, sa = sinTurn_;
    dx *= pen_.scale;
    dy *= pen_.scale;
    // Positive angles turn counter-clockwise on a screen whose y grows downward: at 90 degrees, a
    // move of (10, 0) becomes (0, -10), so right turns to up.
    Go(pen_.x + dx * ca + dy * sa, pen_.y - dx * sa + dy * ca);
  }

  void Go(double x, double y) {
    // Clamping comes before rounding and storing, so neither the line nor later relative moves
    // start from a point beyond the limit.
    x = std::clamp(x, -kCoordLimit, kCoordLimit);
    y = std::clamp(y, -kCoordLimit, kCoordLimit);
    if (!blank_) d_.line(Pixel(pen_.x), Pixel(pen_.y), Pixel(x), Pixel(y), pen_.colour);
    if (!keep_) {
      pen_.x = x;
      pen_.y = y;
    }
    blank_ = keep_ = false;
  }

  static int Pixel(double v) { return RoundToPixel(v); }

  Display& d_;
  Pen& pen_;
  bool blank_ = false;
  bool keep_ = false;
  bool turnKnown_ = false;
  double turn_ = 0, cosTurn_ = 1, sinTurn_ = 0;
};

// The lines of a string that moves only by whole pixels, unturned and
// unscaled, as offsets from where the pen starts; false for any other.
bool Trace(const std::vector<Command>& commands, std::vector<DrawSegment>& out, DrawSegment& end,
           double& reach) {
  int x = 0, y = 0, colour = DrawSegment::kPenColour;
  bool blank = false, keep = false;
  reach = 0;
  for (const Command& c : commands) {
    switch (c.kind) {
      case Command::kMove: {
        if (c.a != std::floor(c.a) || c.b != std::floor(c.b)) return false;
        const int nx = x + static_cast<int>(c.a), ny = y + static_cast<int>(c.b);
        if (!blank) out.push_back({x, y, nx, ny, colour});
        if (!keep) x = nx, y = ny;
        // Reach covers blank and kept moves too, since the interpreter would clamp their targets
        // as well.
        reach = std::max({reach, std::fabs(nx), std::fabs(ny)});
        blank = keep = false;
        break;
      }
      case Command::kBlank:
        blank = true;
        break;
      case Command::kKeep:
        keep = true;
        break;
      case Command::kColour:
        colour = static_cast<int>(c.a);
        break;
      default:
        // Absolute moves, turns, scales and fills depend on more than an offset from the start, so
        // such a string is left to the interpreter.
        return false;
    }
  }
  // The end segment carries the pen's total displacement in its second point and the last colour
  // set, or kPenColour if the string set none.
  end = {0, 0, x, y, colour};
  return true;
}

// The transparent hash lets the cache be searched with a string_view, without building a
// std::string for each lookup.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The symbols draw a few hundred strings over and over; longer strings and
// any beyond the cache's size are read each time.
constexpr std::size_t kKeptLength = 256;
constexpr std::size_t kKeptStrings = 1024;

// Points of one chain at most (a longer run is split into chains).
constexpr std::uint32_t kChainPoints = 32;

}  // namespace

DrawProgram::DrawProgram(std::string_view commands) : commands_(Reader(commands).Read()) {
  std::vector<DrawSegment> segments;
  traced_ = Trace(commands_, segments, end_, reach_);
  if (!traced_) return;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const DrawSegment& l = segments[i];
    // A line joins when it starts where the last one ended, in the same colour. "R5D5" gives one
    // chain of three points, (0,0), (5,0), (5,5), while "NR5NU5" gives two chains, because the
    // second line starts back at the origin.
    const bool joins = i > 0 && chains_.back().colour == l.colour &&
                       chains_.back().count < kChainPoints && chainPoints_.back().x == l.x1 &&
                       chainPoints_.back().y == l.y1;
    if (!joins) {
      // The count starts at 1 for the start point and rises with each line. A run split at the
      // limit repeats its last point here, so no gap appears.
      chains_.push_back({static_cast<std::uint32_t>(chainPoints_.size()), 1, l.colour});
      chainPoints_.push_back({l.x1, l.y1});
    }
    chainPoints_.push_back({l.x2, l.y2});
    ++chains_.back().count;
  }
}

void DrawProgram::Run(Display& display, Pen& pen) const {
  // A traced string from a pen on a whole pixel, unturned and unscaled, far
  // enough inside the coordinate limit: its lines are known already and the
  // pen lands where the interpreter would put it.
  if (traced_ && pen.angle == 0 && pen.scale == 1 && pen.x == std::floor(pen.x) &&
      pen.y == std::floor(pen.y) && std::fabs(pen.x) + reach_ <= kCoordLimit &&
      std::fabs(pen.y) + reach_ <= kCoordLimit) {
    const int x = static_cast<int>(pen.x), y = static_cast<int>(pen.y);
    PixelPoint at[kChainPoints];
    for (const Chain& chain : chains_) {
      // kPenColour is resolved at drawing time, so one cached program can serve pens of different
      // colours.
      const int colour = chain.colour == DrawSegment::kPenColour ? pen.colour : chain.colour;
      const PixelPoint* p = chainPoints_.data() + chain.first;
      if (chain.count == 2) {
        display.line(x + p[0].x, y + p[0].y, x + p[1].x, y + p[1].y, colour);
        continue;
      }
      // A chain holds at most kChainPoints points, which is what keeps this copy inside the array.
      for (std::uint32_t i = 0; i < chain.count; ++i) at[i] = {x + p[i].x, y + p[i].y};
      display.polyline(at, chain.count, colour);
    }
    pen.x = x + end_.x2;
    pen.y = y + end_.y2;
    if (end_.colour != DrawSegment::kPenColour) pen.colour = end_.colour;
    return;
  }
  Interpreter(display, pen).Run(commands_.data(), commands_.size());
}

void RunDrawString(Display& display, Pen& pen, std::string_view commands) {
  if (commands.size() > kKeptLength) return DrawProgram(commands).Run(display, pen);
  // Each thread has its own cache, so no locking is needed.
  thread_local std::unordered_map<std::string, DrawProgram, TextHash, std::equal_to<>> kept;
  auto it = kept.find(commands);
  if (it == kept.end()) {
    // The whole cache is dropped before inserting, not after, so the iterator used below stays
    // valid.
    if (kept.size() >= kKeptStrings) kept.clear();
    it = kept.emplace(std::string(commands), DrawProgram(commands)).first;
  }
  it->second.Run(display, pen);
}

}  // namespace toka
