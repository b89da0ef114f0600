/*
 * Turns numbers into the fixed-width text fields of packets: positions, day and time, grid squares
 * and a compressed report. Latitude and longitude mostly pass through DegreesMinutes, which drops
 * the sign, so each caller adds it back as a hemisphere letter or flag bit. Compress splits
 * position, course and speed into small integers and maps each to one printable character. Nothing
 * is kept between calls.
 */
#include "Formats.h"

#include <cmath>
#include <cstdio>

namespace trafficgen {
namespace {

// Whole degrees and minutes in hundredths (truncated), for |value|.
void DegreesMinutes(double value, int& degrees, int& hundredths) {
  value = std::fabs(value);
  degrees = static_cast<int>(value);
  // The 1e-7 makes up for binary rounding: a product of 3299.99999999 counts as 3300. It can also
  // lift a value just under a whole degree to 6000, which the next test brings back so that
  // minutes never read 60.
  hundredths = static_cast<int>(std::floor((value - degrees) * 6000 + 1e-7));
  if (hundredths >= 6000) {
    hundredths = 5999;
  }
}

// Character for a compressed destination value v (decoded as code - 48, less
// 8 above 8), chosen so that it never reads as ',' ':' or '>'.
char DestChar(int v) {
  // 8 gives '8' and 9 gives 'A', skipping the codes between. Compress passes at most 31, which is
  // 'W'.
  return static_cast<char>(v <= 8 ? '0' + v : 56 + v);
}

// Character for a compressed information value (decoded as code - 64).
char InfoChar(int v) {
  return static_cast<char>('@' + v);
}

}  // namespace

std::string LatText(double lat) {
  int d, h;
  DegreesMinutes(lat, d, h);
  char text[32];
  // The hundredths split into minutes and their fraction: 38.9 has 5400 of them and prints as
  // "3854.00N".
  std::snprintf(text, sizeof text, "%02d%02d.%02d%c", d % 100, h / 100, h % 100,
                lat < 0 ? 'S' : 'N');
  return text;
}

std::string LonText(double lon) {
  int d, h;
  DegreesMinutes(lon, d, h);
  char text[32];
  std::snprintf(text, sizeof text, "%03d%02d.%02d%c", d % 1000, h / 100, h % 100,
                lon < 0 ? 'W' : 'E');
  return text;
}

std::string PositionText(const Position& p, char table) {
  return LatText(p.lat) + table + LonText(p.lon);
}

std::string DayTime(long minutes) {
  // Days wrap after 28, so the number exists in any month. Minute 1500 gives "020100".
  long day = minutes / 1440 % 28 + 1;
  char text[32];
  std::snprintf(text, sizeof text, "%02ld%02ld%02ld", day, minutes / 60 % 24, minutes % 60);
  return text;
}

Compressed Compress(const Position& p, int course, int speed, bool timeFlag) {
  int latD, latH, lonD, lonH;
  DegreesMinutes(p.lat, latD, latH);
  DegreesMinutes(p.lon, lonD, lonH);
  latD %= 100;
  lonD %= 200;
  int latMin = latH / 100, latHund = latH % 100;
  int lonMin = lonH / 100, lonHund = lonH % 100;
  // A value of 63 would code as the DEL character; one hundredth less does not.
  if (latHund == 63) latHund = 62;
  if (lonHund == 63) lonHund = 62;

  int hundreds = lonD / 100;
  // The tens digits of both degrees share one number, split over two characters. For 38 N, 77 W it
  // is 37: d1 is 16 + 8 + 0 + 1 = 25 and d2 is 5.
  int tens = (latD / 10) * 10 + (lonD / 10) % 10;
  int d1 = (p.lat >= 0 ? 16 : 0) + (p.lon < 0 ? 8 : 0) + 4 * hundreds + tens / 32;
  int d2 = tens % 32;
  int d3 = latD % 10 + 16 * (latMin / 32), d4 = latMin % 32;
  int d5 = lonD % 10 + 16 * (lonMin / 32), d6 = lonMin % 32;

  course = ((course % 360) + 360) % 360;
  int rest = course % 100;
  // Same DEL rule as for the hundredths: a remainder of 63 becomes 62.
  if (rest % 64 == 63) --rest;
  // From 128 up only the tens are kept, so 135 is sent as 13 with the tenfold bit. The cap of 127
  // then drops to 126 to avoid DEL.
  bool tenfold = speed >= 128;
  int coded = tenfold ? speed / 10 : speed;
  if (coded > 127) coded = 127;
  if (coded % 64 == 63) --coded;
  int d8 = (timeFlag ? 32 : 0) + 2 * (latHund / 64) + lonHund / 64;
  // Course 275 and speed 40 give 16 + 4 + 0 + 0 = 20; the remaining 11 and 40 get characters of
  // their own.
  int d11 = 8 * (course / 100) + 4 * (rest / 64) + 2 * (tenfold ? 1 : 0) + coded / 64;

  Compressed c;
  for (int v : {d1, d2, d3, d4, d5, d6}) c.destination += DestChar(v);
  for (int v : {d8, latHund % 64, lonHund % 64, d11, rest % 64, coded % 64}) c.info += InfoChar(v);
  return c;
}

std::string GridSquare(const Position& p, int length) {
  double lon = p.lon + 180, lat = p.lat + 90;
  std::string g;
  g += static_cast<char>('A' + static_cast<int>(lon / 20));
  g += static_cast<char>('A' + static_cast<int>(lat / 10));
  g += static_cast<char>('0' + static_cast<int>(std::fmod(lon, 20) / 2));
  g += static_cast<char>('0' + static_cast<int>(std::fmod(lat, 10)));
  if (length >= 6) {
    g += static_cast<char>('a' + static_cast<int>(std::fmod(lon, 2) * 12));
    g += static_cast<char>('a' + static_cast<int>(std::fmod(lat, 1) * 24));
  }
  return g;
}

std::string Hex(unsigned value, int digits) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out(static_cast<std::size_t>(digits), '0');
  // Filled from the right; digits beyond the width are lost, so 0x123 in two digits is "23".
  for (int i = digits - 1; i >= 0; --i, value >>= 4)
    out[static_cast<std::size_t>(i)] = kDigits[value & 15];
  return out;
}

std::string Pad9(const std::string& text) {
  // Longer names are cut, so the field is nine characters for any input.
  std::string out = text.substr(0, 9);
  out.resize(9, ' ');
  return out;
}

std::string Three(int value) {
  char text[32];
  // Negative values print as 000 and large ones wrap, which keeps the field at three digits: 1005
  // gives "005".
  std::snprintf(text, sizeof text, "%03d", value < 0 ? 0 : value % 1000);
  return text;
}

std::string Two(int value) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d", value < 0 ? 0 : value % 100);
  return text;
}

}  // namespace trafficgen
