// The destination-encoded position: latitude, hemispheres, longitude offset
// and a three-bit status in the destination call; longitude, speed, course,
// symbol and table in info columns 2-9.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "decode/TodaysForms.h"

namespace toka {
namespace {

// Indexed by the status from ReadMicEDestination, so the order must match the bit weights used
// there.
constexpr const char* kStatus[] = {"emergency", "priority",   "special",  "committed",
                                   "returning", "in service", "en route", "off duty"};

struct DestinationDigit {
  char digit = ' ';  // '0'-'9', or ' ' for an ambiguity blank
  bool flag = false;
  bool high = false;  // 'P'-'Z': north, +100 degrees, west
};

// Digits carry no mark, A to J set flag, and P to Y set flag and high. K, L and Z are blanks that
// still differ in their marks: K sets flag, Z sets both, L neither. Any other character refuses
// the destination.
std::optional<DestinationDigit> ReadDestinationDigit(char c) {
  DestinationDigit d;
  if (c >= '0' && c <= '9') {
    d.digit = c;
  } else if (c >= 'A' && c <= 'J') {
    d.digit = static_cast<char>('0' + (c - 'A'));
    d.flag = true;
  } else if (c >= 'P' && c <= 'Y') {
    d.digit = static_cast<char>('0' + (c - 'P'));
    d.flag = d.high = true;
  } else if (c == 'K' || c == 'Z') {
    d.flag = true;
    d.high = c == 'Z';
  } else if (c != 'L') {
    return std::nullopt;
  }
  return d;
}

// Info byte as a value (code - 28); -1 for a byte outside 28..127.
int Value(char c) {
  const int code = static_cast<unsigned char>(c);
  return code >= 28 && code <= 127 ? code - 28 : -1;
}

bool Printable(char c) {
  return c > ' ' && c < 127;
}

// "xxx}" at the start of the comment: metres + 10000 in base 91.
std::string Altitude(std::string_view& comment) {
  if (comment.size() < 4 || comment[3] != '}') return "";
  long metres = 0;
  for (int i = 0; i < 3; ++i) {
    const char c = comment[static_cast<std::size_t>(i)];
    if (c < '!' || c > '{') return "";
    metres = metres * 91 + (c - '!');
  }
  // Cut off only on success, so text that is no altitude stays in the comment. "6!} reads as
  // 10192, so 192 metres, and gives "/A=000630".
  comment.remove_prefix(4);
  const long feet = std::lround((metres - 10000) * 3.28084);
  char text[48];
  // The minus sign takes one of the six places, so a negative height has five digits.
  if (feet < 0)
    std::snprintf(text, sizeof text, "/A=-%05ld", std::min(-feet, 99999L));
  else
    std::snprintf(text, sizeof text, "/A=%06ld", std::min(feet, 999999L));
  return text;
}

// a and b with a blank between when both have text.
void Join(std::string& a, std::string_view b) {
  if (!a.empty() && !b.empty() && b[0] != ' ') a += ' ';
  a.append(b);
}

std::string Three(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%03d", n);
  return text;
}

}  // namespace

// "T2SP4Q" gives "4230.41N": the fourth character is high, so north. The flags of the first and
// third give status 4 + 1 = 5, the fifth is not high, so no longitude offset, and the sixth is, so
// west.
std::optional<MicELatitude> ReadMicEDestination(std::string_view destination) {
  const std::size_t dash = destination.find('-');
  const std::string_view call = destination.substr(0, dash);
  if (call.size() != 6) return std::nullopt;
  DestinationDigit d[6];
  for (std::size_t i = 0; i < 6; ++i) {
    const auto digit = ReadDestinationDigit(call[i]);
    if (!digit) return std::nullopt;
    d[i] = *digit;
  }
  // Blanks only in the minute digits, from the right.
  bool blanks = true;
  for (int i = 5; i >= 0; --i) {
    if (d[i].digit == ' ' && blanks && i >= 2) continue;
    blanks = false;
    if (d[i].digit == ' ') return std::nullopt;
  }
  MicELatitude m;
  // Blank minute digits become 0, while blank hundredths go into the text as blanks.
  const char tens = d[2].digit == ' ' ? '0' : d[2].digit;
  const char units = d[3].digit == ' ' ? '0' : d[3].digit;
  m.text = {d[0].digit, d[1].digit, tens,       units,
            '.',        d[4].digit, d[5].digit, d[3].high ? 'N' : 'S'};
  const int degrees = (d[0].digit - '0') * 10 + (d[1].digit - '0');
  const int minutes = (tens - '0') * 10 + (units - '0');
  const bool zero =
      minutes == 0 && m.text.substr(5, 2).find_first_not_of("0 ") == std::string::npos;
  if (minutes > 59 || degrees > 90 || (degrees == 90 && !zero)) return std::nullopt;
  m.status = (d[0].flag ? 4 : 0) + (d[1].flag ? 2 : 0) + (d[2].flag ? 1 : 0);
  m.lonOffset = d[4].high;
  m.west = d[5].high;
  return m;
}

std::optional<TodaysForm> ConvertMicE(std::string_view info, std::string_view destination) {
  const auto lat = ReadMicEDestination(destination);
  if (!lat || info.size() < 9) return std::nullopt;
  int v[7];
  for (int i = 1; i <= 6; ++i)
    if ((v[i] = Value(info[static_cast<std::size_t>(i)])) < 0) return std::nullopt;
  // With the offset, 85 makes 185 and then 105 degrees, and 92 makes 192 and then 2. Without it
  // the value stays below 100 and neither correction applies.
  int degrees = v[1] + (lat->lonOffset ? 100 : 0);
  if (degrees >= 180 && degrees <= 189)
    degrees -= 80;
  else if (degrees >= 190 && degrees <= 199)
    degrees -= 190;
  // Values from 60 up carry 60 too much: 65 is minute 5.
  const int minutes = v[2] >= 60 ? v[2] - 60 : v[2];
  if (degrees > 179 || minutes > 59 || v[3] > 99) return std::nullopt;
  // v[5] is shared: its tens belong to the speed, its units are the hundreds of the course. With
  // v[4] 2, v[5] 51 and v[6] 30 the speed is 25 and the course 130.
  int speed = v[4] * 10 + v[5] / 10;
  if (speed >= 800) speed -= 800;
  int course = v[5] % 10 * 100 + v[6];
  if (course >= 400) course -= 400;
  if (course > 360) course = 0;

  TodaysFix fix;
  fix.lat = lat->text;
  char lon[40];
  std::snprintf(lon, sizeof lon, "%03d%02d.%02d%c", degrees, minutes, v[3], lat->west ? 'W' : 'E');
  fix.lon = lon;
  // The symbol comes before the table here, the reverse of their order in the text positions.
  fix.symbol = info[7];
  fix.table = info[8];
  const char t = fix.table;
  if (!Printable(fix.symbol) ||
      !(t == '/' || t == '\\' || (t >= '0' && t <= '9') || (t >= 'A' && t <= 'Z')))
    return std::nullopt;
  fix.ext = Three(course);
  fix.ext += '/';
  fix.ext += Three(speed);
  std::string_view rest = info.substr(9);
  // Altitude has to run first, because it removes its four characters from rest before rest is
  // joined on.
  fix.comment = Altitude(rest);
  Join(fix.comment, kStatus[lat->status]);
  Join(fix.comment, rest);
  // The "!" puts the latitude at index 1, the default of TodaysForm::at. The received table
  // travels beside the line, which can hold only '/' or '\\'.
  return TodaysForm{std::string("!").append(TodaysPositionText(fix, DecoderTable(fix.table))),
                    fix.table};
}

}  // namespace toka
