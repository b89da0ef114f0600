/*
 * Encodes positions in two dense forms: base-91 text, and Mic-E, which puts the latitude and
 * several flags into the destination address. EncodeMicE also returns the position it really
 * encoded, because truncation and the avoidance of control characters move it slightly.
 * LooksLikeClassicPosition lets a caller detect encoded text that would be mistaken for a plain
 * position and try again with another one.
 */
#include "TodaysFormats.h"

#include <algorithm>
#include <cmath>

namespace trafficgen {
namespace {

// Most significant digit first, with '!' as zero: 100 in two digits is 1 and 9, written "\"*"
// without the backslash. Expects a value of zero or more; digits beyond the width are lost.
std::string Base91(long value, int digits) {
  std::string out(static_cast<std::size_t>(digits), '!');
  for (int i = digits - 1; i >= 0; --i, value /= 91)
    out[static_cast<std::size_t>(i)] = static_cast<char>('!' + value % 91);
  return out;
}

// Whole degrees and hundredths of minutes (truncated) of |value|.
void Split(double value, int& degrees, int& hundredths) {
  value = std::fabs(value);
  degrees = static_cast<int>(value);
  hundredths = std::min(5999, static_cast<int>(std::floor((value - degrees) * 6000 + 1e-7)));
}

// Values 4 to 98 give printable characters; lower ones are control characters and 99 is DEL, which
// is why EncodeMicE nudges several values first.
char Code(int value) {
  return static_cast<char>(value + 28);
}

}  // namespace

std::string CompressedPosition(const Position& p, char table, char symbol, CompressedExtra extra,
                               int course, int speed, double value) {
  // Both scales reach at most 68,566,680, just below 91 to the fourth power, so four digits
  // suffice.
  const long y = std::lround(380926 * (90 - p.lat));
  const long x = std::lround(190463 * (180 + p.lon));
  std::string out = std::string(1, table) + Base91(y, 4) + Base91(x, 4) + symbol;
  switch (extra) {
    case CompressedExtra::CourseSpeed:
      // Course goes in steps of 4 degrees (90 becomes 22) and speed on a logarithmic scale: 36
      // becomes 47, since 1.08^47 - 1 is about 36.
      out += static_cast<char>('!' + ((course % 360 + 360) % 360) / 4);
      out += static_cast<char>('!' + std::lround(std::log(speed + 1.0) / std::log(1.08)));
      return out + "[";
    case CompressedExtra::Altitude: {
      // Altitude is a power of 1.002, so 10000 feet becomes 4610. Anything under one foot counts
      // as one, as the logarithm needs a positive value.
      const long n = std::lround(std::log(std::max(value, 1.0)) / std::log(1.002));
      return out + Base91(n, 2) + "S";
    }
    case CompressedExtra::Range:
      out += '{';
      // The range is 2 * 1.08^n, so 25 miles gives n = 33. The value must be above zero.
      out += static_cast<char>('!' + std::lround(std::log(value / 2) / std::log(1.08)));
      return out + "!";
    case CompressedExtra::None:
      break;
  }
  return out + "   ";
}

MicE EncodeMicE(const Position& p, int course, int speed, int status, char table, char symbol,
                bool current, double altitude, const std::string& comment) {
  int latD, latH, lonD, lonH;
  Split(p.lat, latD, latH);
  Split(p.lon, lonD, lonH);
  // Hundredths 0-3 and 99 of the longitude would be control characters.
  lonH = lonH % 100 < 4 ? lonH - lonH % 100 + 4 : lonH % 100 == 99 ? lonH - 1 : lonH;
  MicE m;
  // Rebuilt from the adjusted whole hundredths, so it matches what a decoder gets rather than the
  // input.
  m.sent.lat = (latD + latH / 6000.0) * (p.lat < 0 ? -1 : 1);
  m.sent.lon = (lonD + lonH / 6000.0) * (p.lon < 0 ? -1 : 1);

  const int digits[6] = {latD / 10 % 10,  latD % 10,      latH / 1000,
                         latH / 100 % 10, latH / 10 % 10, latH % 10};
  const bool offset = lonD < 10 || lonD >= 100;
  const bool flags[6] = {
      (status & 4) != 0, (status & 2) != 0, (status & 1) != 0, p.lat >= 0, offset, p.lon < 0};
  // Each latitude digit also carries one flag: 3 is sent as '3' when clear and 'S' when set.
  for (int i = 0; i < 6; ++i)
    m.destination += static_cast<char>((flags[i] ? 'P' : '0') + digits[i]);

  speed = std::clamp(speed, 0, 189);
  course = (course % 360 + 360) % 360;
  // Keeps the last two digits within 4 to 98: 302 becomes 306 and 299 becomes 298.
  if (course % 100 < 4) course += 4;
  if (course % 100 == 99) --course;
  int dc = speed % 10 * 10 + course / 100;
  if (dc < 4) dc += 4;  // course + 400: no control character
  const int lonMin = lonH / 100;
  m.info = current ? "`" : "'";
  // Folds 0-179 degrees into 10-99: 5 becomes 95, 77 stays, 105 becomes 85 and 120 becomes 20. The
  // offset flag in the destination tells 20 from 120.
  m.info += Code(lonD < 10 ? lonD + 90 : lonD < 100 ? lonD : lonD < 110 ? lonD - 20 : lonD - 100);
  m.info += Code(lonMin < 10 ? lonMin + 60 : lonMin);
  m.info += Code(lonH % 100);
  m.info += Code(speed / 10 + 80);
  m.info += Code(dc);
  m.info += Code(course % 100);
  m.info += symbol;
  m.info += table;
  // The 10000 added keeps heights below sea level positive. 150 metres is 10150, or the digits 1,
  // 20 and 49.
  if (altitude > -9000) m.info += Base91(std::lround(altitude) + 10000, 3) + "}";
  m.info += comment;
  return m;
}

bool LooksLikeClassicPosition(const std::string& info) {
  // Adding to i rather than subtracting from the size keeps texts under six characters from
  // wrapping the unsigned bound.
  for (std::size_t i = 0; i + 5 < info.size(); ++i)
    if (info[i] == '!' && info[i + 5] == '.') return true;
  return false;
}

}  // namespace trafficgen
