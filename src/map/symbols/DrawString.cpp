#include "map/symbols/DrawString.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "map/symbols/PixelRound.h"

namespace toka {
namespace {

constexpr double kCoordLimit = 32767;
constexpr double kPi = 3.14159265358979323846;

struct Number {
  bool present = false;
  bool signedText = false;
  double value = 0;
};

class Interpreter {
 public:
  Interpreter(Display& display, Pen& pen, std::string_view text)
      : d_(display), pen_(pen), s_(text) {}

  void Run() {
    while (i_ < s_.size()) Step(Upper(s_[i_++]));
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
      v = std::min(v * 10 + (s_[i_] - '0'), kCoordLimit);
      ++i_;
    }
    n.value = sign * v;
    return n;
  }

  double Count() {
    const Number n = ReadNumber();
    return n.present ? n.value : 1;
  }

  void Step(char c) {
    switch (c) {
      case 'U':
        Move(0, -Count());
        break;
      case 'D':
        Move(0, Count());
        break;
      case 'L':
        Move(-Count(), 0);
        break;
      case 'R':
        Move(Count(), 0);
        break;
      case 'E': {
        const double n = Count();
        Move(n, -n);
        break;
      }
      case 'F': {
        const double n = Count();
        Move(n, n);
        break;
      }
      case 'G': {
        const double n = Count();
        Move(-n, n);
        break;
      }
      case 'H': {
        const double n = Count();
        Move(-n, -n);
        break;
      }
      case 'M':
        MoveTo();
        break;
      case 'B':
        blank_ = true;
        break;
      case 'N':
        keep_ = true;
        break;
      case 'C':
        Colour();
        break;
      case 'T':
        Turn();
        break;
      case 'A':
        pen_.angle = 90 * Count();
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

  void Colour() {
    const double n = Count();
    if (n >= 0 && n <= 15) pen_.colour = static_cast<int>(n);
  }

  void Turn() {
    SkipBlanks();
    if (i_ >= s_.size() || Upper(s_[i_]) != 'A') return;
    ++i_;
    pen_.angle = Count();
  }

  void Scale() {
    const double n = Count();
    if (n >= 1 && n <= 255) pen_.scale = n / 4;
  }

  void Fill() {
    const Number fill = ReadNumber();
    SkipBlanks();
    Number border = fill;
    if (i_ < s_.size() && s_[i_] == ',') {
      ++i_;
      border = ReadNumber();
    }
    if (!fill.present || fill.value < 0 || fill.value > 15) return;
    if (!border.present || border.value < 0 || border.value > 15) return;
    d_.paint(Pixel(pen_.x), Pixel(pen_.y), static_cast<int>(fill.value),
             static_cast<int>(border.value));
  }

  void MoveTo() {
    const Number x = ReadNumber();
    SkipBlanks();
    Number y;
    if (i_ < s_.size() && s_[i_] == ',') {
      ++i_;
      y = ReadNumber();
    }
    if (x.signedText) {
      Move(x.value, y.value);
    } else {
      Go(x.value, y.value);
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
    Go(pen_.x + dx * ca + dy * sa, pen_.y - dx * sa + dy * ca);
  }

  void Go(double x, double y) {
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
  std::string_view s_;
  std::size_t i_ = 0;
  bool blank_ = false;
  bool keep_ = false;
  bool turnKnown_ = false;
  double turn_ = 0, cosTurn_ = 1, sinTurn_ = 0;
};

}  // namespace

void RunDrawString(Display& display, Pen& pen, std::string_view commands) {
  Interpreter(display, pen, commands).Run();
}

}  // namespace toka
