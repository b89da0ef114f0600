// PHG digits, codes and radio range.
#include "df/Phg.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "control/App.h"
#include "control/Prompt.h"

namespace toka {

namespace {

// Typed watts, feet, decibels and degrees are reduced to single digits here, and the same digits
// are later read from a record and turned back into a radius in miles. The two directions must
// stay inverse to each other, or a station's circle would not match what was typed. Values that
// are negative or not a number become 0, and large ones stop at 9.
int Digit(double v) {
  if (!(v >= 0)) return 0;  // also NaN
  return static_cast<int>(std::min(Int(v), 9.0));
}

// A blank or a letter counts as 0, so a damaged code still gives a radius.
int DigitAt(std::string_view code, int col) {
  const char c = At(code, col);
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

double Watts(int p) {
  // Power digits are square roots, so 5 means 25 watts. Digit 0 stands for 0.8, which also keeps
  // the division in PhgRadiusMiles away from zero.
  const double w = static_cast<double>(p) * p;
  return w < 1 ? 0.8 : w;
}

// A typed number, or the default for an empty answer.
double Typed(App& app, std::string_view question, double fallback) {
  const std::string a = InputLine(app, question);
  return Trim(a).empty() ? fallback : Val(a);
}

}  // namespace

int PhgPowerDigit(double watts) {
  return Digit(watts > 0 ? std::sqrt(watts) : 0);
}

// Heights under 7 feet give a negative code; the field holds one digit, so
// they count as 0.
int PhgHeightDigit(double feet) {
  if (!(feet > 0)) return 0;
  // Each step doubles the height from 10 feet: 20 feet gives 1.5 and so digit 1, and 5120 feet
  // reaches 9.
  return Digit(std::log2(feet / 10) + 0.5);
}

int PhgGainDigit(double db) {
  return db < 1 ? 0 : Digit(db);
}

int PhgDirectionDigit(double degrees) {
  // Rounded to the nearest of eight directions: 90 gives 2 and 360 gives 8.
  const double d = Int(degrees / 45 + 0.5);
  return d < 1 ? 0 : Digit(d);
}

RecordCode CodeForRecord(std::string_view record, char symbol) {
  const char c48 = At(record, 48);
  // The later tests win: this default yields to the symbol, and a code written in the record beats
  // both. DFS is the exception, accepted only with the backslash symbol.
  RecordCode rc{"PHG3130", 45};
  if (c48 == '/' || c48 == '@' || c48 == '1') rc = {"PHG3020", 53};
  const std::string head = Mid(record, 45, 3);
  if (symbol == '\\') {
    rc = {"PHG5230", 53};
    if (head == "DFS") rc.code = Mid(record, 45, 7);
  }
  if (symbol == '_') rc.code = "PHG3130";
  // The four characters after "Pwr" serve as the PHG digits.
  if (head == "Pwr") rc.code = "PHG" + Mid(record, 48, 4);
  if (head == "PHG") rc.code = Mid(record, 45, 7);
  rc.code = Fit(rc.code, 7);
  return rc;
}

double PhgRadiusMiles(std::string_view code, int plotMode) {
  double watts = Watts(DigitAt(code, 4));
  // In mode 2 a stronger signal gives a smaller circle: signal 5 counts as 10 / 25 = 0.4 watts,
  // signal 0 as 12.5. Other modes take a fixed 10 watts.
  if (Left(code, 3) == "DFS") watts = plotMode == 2 ? 10 / watts : 10;
  const double feet = std::pow(2.0, DigitAt(code, 5)) * 10;
  const double gain = std::pow(10.0, DigitAt(code, 6) / 10.0);
  // PHG5230 means 25 watts, 40 feet and 3 dB, about 11.2 miles.
  return std::sqrt(2 * feet * std::sqrt(watts * gain / 20));
}

int SignalLevelColour(int level) {
  static constexpr std::array<int, 10> kColours = {8, 1, 9, 7, 3, 11, 5, 13, 4, 12};
  // DrawDfPlot passes 10 for signals not heard; they share the colour of level 0.
  if (level == 10) level = 0;
  if (level < 0 || level > 9) return 8;
  return kColours[static_cast<size_t>(level)];
}

std::string HeightGainDirectionDigits(App& app) {
  const int h = PhgHeightDigit(
      Typed(app, "Enter your antenna Height-Above-Average-Terrain in feet (20)", 20));
  const int g = PhgGainDigit(Typed(app, "Enter your antenna GAIN in dB (3)", 3));
  const int d = PhgDirectionDigit(
      Typed(app, "Enter the direction of your best horizon (0=omni, 360=north, etc)", 0));
  return std::to_string(h) + std::to_string(g) + std::to_string(d);
}

void WriteOwnCode(std::string& record, std::string_view code) {
  const std::string head = Mid(record, 45, 3);
  if (head != "PHG" && head != "DFS" && At(record, 48) != '/') {
    const int width = static_cast<int>(record.size());
    // Without a code to overwrite, eight columns are opened at 45 for seven characters and the
    // slash. The comment moves right, and what passes the old width is cut off.
    record = Fit(Left(record, 44) + Space(8) + Mid(record, 45), width);
  }
  SetMid(record, 45, std::string(code) + "/");
}

}  // namespace toka
