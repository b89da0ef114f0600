/*
 * Turns fixed-column station records into the values that drawing needs: position, course and
 * speed, colour, label and the geometry derived from them. Course and speed suit two uses: as
 * movement, which DeadReckonOffset projects through CourseSinCos, or as packed digits, which
 * AreaObjectShape splits. Nothing is kept between calls except a sine table built on first use,
 * and UnitColour alone consults app, for settings, record age and weather alarms.
 */
#include "map/stations/UnitRules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "control/App.h"
#include "map/Stations.h"
#include "map/stations/StationHandoffs.h"

namespace toka {

namespace {

// Val of a field, 0 when it holds "%"; three digits, as course and speed
// fields nearly always are, are read directly.
Single FieldNumber(std::string_view record, int start, int len) {
  const std::string_view field = MidView(record, start, len);
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (field.size() == 3 && digit(field[0]) && digit(field[1]) && digit(field[2]))
    return S((field[0] - '0') * 100 + (field[1] - '0') * 10 + (field[2] - '0'));
  if (field.find('%') != std::string_view::npos) return 0;
  return S(Val(field));
}

// Columns start.. of the record read text, upper-cased when asked.
bool FieldReads(std::string_view record, int start, std::string_view text, bool upper = false) {
  const std::string_view field = MidView(record, start, static_cast<int>(text.size()));
  if (field.size() != text.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(field[i]);
    if ((upper ? UpperChar(static_cast<char>(c)) : field[i]) != text[i]) return false;
  }
  return true;
}

int TypeColour(char type, char& symbol) {
  switch (type) {
    case '@':
    case '!':
    case 'z':
      return 15;
    case '*':
      return 13;
    case '[':
    case '/':
      return 7;
    case '_':
      return 6;
    case '+':
      return 14;
    case '-':
      // Blanking the symbol also keeps UnitColour's later "_" test from treating a killed weather
      // object as a live one.
      symbol = ' ';
      return 12;
    default:
      return 12;
  }
}

}  // namespace

RecordPosition ReadMapPosition(std::string_view record) {
  const bool blank = RTrimView(MidView(record, 26, 18)).empty();
  const bool zero = MidView(record, 26, 8) == "0000.00N" && MidView(record, 35, 9) == "00000.00W";
  if (!blank && !zero) return ReadPosition(record);
  // Type and symbol are still filled in, so a record without a position can be told apart by kind
  // while lat and lon stay at their defaults.
  RecordPosition p;
  p.type = At(record, 18);
  p.symbol = At(record, 44);
  return p;
}

CourseSpeed ReadCourseSpeed(std::string_view record) {
  const char c48 = At(record, 48);
  if (c48 != '/' && c48 != '@' && c48 != '1') return {};
  CourseSpeed cs;
  cs.course = FieldNumber(record, 45, 3);
  cs.speed = FieldNumber(record, 49, 3);
  // With "1" in column 48 and "245" in the speed field, the speed is 1245.
  if (c48 == '1') cs.speed += 1000;
  return cs;
}

UnitColouring UnitColour(App& app, std::string_view record, int mode) {
  UnitColouring u;
  u.symbol = At(record, 44);
  // The tests run from weakest to strongest, each later one replacing the colour: a faded record
  // ends as 8 even when it is a weather station in alarm or a WIDE one.
  if (mode == 2) {
    u.colour = 1;
  } else if (FieldReads(record, 53, "raw")) {
    u.colour = 7;
  } else {
    u.colour = TypeColour(At(record, 18), u.symbol);
  }
  if (mode == 1 && app.settings.dxCluster) u.colour = 12;
  if (u.symbol == '_') {
    u.colour = 9;
    if (CheckWeatherAlarms(app, record) == 12) u.colour = 12;
  }
  if (FieldReads(record, 45, "WIDE", true) || FieldReads(record, 53, "WIDE", true)) u.colour = 10;
  if (app.settings.fadeOn) {
    u.age = AgeHours(app, MidView(record, 10, 8));
    if (u.age > 2) u.colour = 8;
  }
  return u;
}

namespace {

CourseTurn WorkedOut(Single course) {
  // Course 90 gives angle 0, so sin is the north part and cos the east part. The table is filled
  // from this same formula, so whole and fractional courses agree.
  const double a = (90 - course) / 57.3;
  return {std::sin(a), std::cos(a)};
}

}  // namespace

CourseTurn CourseSinCos(Single course) {
  static const std::array<CourseTurn, 361> kWhole = [] {
    std::array<CourseTurn, 361> t{};
    for (int c = 0; c <= 360; ++c) t[c] = WorkedOut(S(c));
    return t;
  }();
  // The range test comes before the cast and the index, so negative, oversized or NaN courses go
  // to the direct calculation.
  if (course >= 0 && course <= 360) {
    const int whole = static_cast<int>(course);
    if (S(whole) == course) return kWhole[whole];
  }
  return WorkedOut(course);
}

Offset DeadReckonOffset(Single course, Single speed, Single ageHours, Single range, Single cosLat) {
  // Speed times hours gives nautical miles, and 60 of them make a degree of latitude. Course 90 at
  // 30 knots for 2 hours with cosLat 0.5 gives 60 miles, so about 0 north and 60 / (60 * 0.5) = 2
  // degrees east.
  const Single distance = std::min(S(speed * ageHours), S(4 * range));
  const CourseTurn a = CourseSinCos(course);
  Offset o;
  o.north = S(a.sin * distance / 60);
  o.east = cosLat != 0 ? S(a.cos * distance / (60 * cosLat)) : 0;
  return o;
}

AreaShape AreaObjectShape(Single course, Single speed) {
  AreaShape a;
  // Course 630 and speed 1245 give shape 6 with yy 30, and digit 12 with xx 45. That makes
  // colourArg 126, latOffset 900 / 6000 = 0.15 and lonOffset -2025 / 6000 = -0.3375.
  a.shape = static_cast<int>(Int(course / 100));
  const int digit = static_cast<int>(Int(speed / 100));
  const Single yy = course - 100 * a.shape;
  const Single xx = speed - 100 * digit;
  a.colourArg = digit * 10 + a.shape;
  a.latOffset = yy * yy / 6000;
  a.lonOffset = a.shape == 6 ? -(xx * xx / 6000) : xx * xx / 6000;
  return a;
}

std::string UnitLabel(std::string_view record, char symbol, bool& milepostText) {
  return std::string(UnitLabelView(record, symbol, milepostText));
}

std::string_view UnitLabelView(std::string_view record, char symbol, bool& milepostText) {
  milepostText = false;
  if (symbol == 'm') {
    const int open = InStr(record, "{");
    const int close = open > 0 ? InStr(record, "}", open + 1) : 0;
    // Both braces are needed; otherwise the call field is used. "{}" counts as found and gives an
    // empty label.
    if (close > 0) {
      milepostText = true;
      return MidView(record, open + 1, close - open - 1);
    }
  }
  return record.substr(0, 9);
}

}  // namespace toka
