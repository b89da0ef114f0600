// Packet texts in the formats the program decodes: position fields, time
// stamps, compressed reports, grid squares and weather records.
#pragma once

#include <string>

namespace trafficgen {

// Latitude north-positive, longitude east-positive, in degrees.
struct Position {
  double lat = 0;
  double lon = 0;
};

// "DDMM.mmN" and "DDDMM.mmW", hundredths of minutes truncated.
std::string LatText(double lat);
std::string LonText(double lon);
// "DDMM.mmN/DDDMM.mmW" with the given symbol table character between.
std::string PositionText(const Position& p, char table = '/');

// "DDHHMM" for a time in minutes from the first of the month at 00:00.
std::string DayTime(long minutes);

// Compressed report: the 6 destination characters and the 6 characters
// that follow the leading control character 28 in the information field.
struct Compressed {
  std::string destination;
  std::string info;
};
Compressed Compress(const Position& p, int course, int speed, bool timeFlag);

// Maidenhead locator of 4 or 6 characters ("FM18" or "FM18lv").
std::string GridSquare(const Position& p, int length);

// Upper-case hexadecimal, fixed width.
std::string Hex(unsigned value, int digits);

// Call padded with blanks to 9 characters (message addressees, object names).
std::string Pad9(const std::string& text);

// Three or two digits with leading zeros ("035", "07").
std::string Three(int value);
std::string Two(int value);

}  // namespace trafficgen
