/*
 * Cuts a position or time stamp out of received text, checks its fields and writes them back in
 * the decoder's fixed-width layout. ReadTodaysPosition chooses one of two readers, which both fill
 * a TodaysFix; TodaysPositionText then joins that fix into line text. One bad required field makes
 * the reader return nothing, so a caller gets a complete fix or none. The functions share no
 * state.
 */
#include "decode/TodaysFormsFields.h"

#include <cmath>
#include <cstdio>

namespace toka {
namespace {

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

bool Overlay(char c) {
  return Digit(c) || (c >= 'A' && c <= 'Z');
}

bool Printable(char c) {
  return c > ' ' && c < 127;
}

// Base-91 digit: '!' to '{'.
int Base91(char c) {
  return c >= '!' && c <= '{' ? c - '!' : -1;
}

// Callers check the characters first: a blank or letter would give a wrong number, not an error.
int Number(std::string_view s) {
  int n = 0;
  for (char c : s) n = n * 10 + (c - '0');
  return n;
}

// Degrees and minutes with ambiguity: "DDMM.mm" (degreeDigits 2) or
// "DDDMM.mm" (3) and a hemisphere letter. Blanks may stand for the minute
// digits from the right; a blank minute digit is written 0, blank
// hundredths stay blank (read as 0, the corner of the square).
std::optional<std::string> ReadAngle(std::string_view s, int degreeDigits, char plus, char minus,
                                     int maxDegrees) {
  const std::size_t width = static_cast<std::size_t>(degreeDigits) + 6;
  if (s.size() < width) return std::nullopt;
  std::string out(s.substr(0, width));
  const std::size_t d = static_cast<std::size_t>(degreeDigits);
  if (out[d + 2] != '.' || (out[width - 1] != plus && out[width - 1] != minus)) return std::nullopt;
  for (std::size_t i = 0; i < d; ++i)
    if (!Digit(out[i])) return std::nullopt;
  // Minute digits from the right: blanks, then digits only.
  const std::size_t minutes[] = {d + 4, d + 3, d + 1, d};
  bool blanks = true;
  for (std::size_t i : minutes) {
    // Blanks must run unbroken from the right: "4903.5 N" passes, while "4903. 5N" is refused
    // because the 5 has already ended the run.
    if (out[i] == ' ' && blanks) {
      if (i < d + 2) out[i] = '0';
      continue;
    }
    blanks = false;
    if (!Digit(out[i])) return std::nullopt;
  }
  const int degrees = Number(out.substr(0, d));
  const int mins = Number(out.substr(d, 2));
  // Exactly 90 or 180 degrees is still valid, but only with zero minutes; blank hundredths count
  // as zero here.
  const bool zero = mins == 0 && (out[d + 3] == ' ' || out[d + 3] == '0') &&
                    (out[d + 4] == ' ' || out[d + 4] == '0');
  if (mins > 59 || degrees > maxDegrees || (degrees == maxDegrees && !zero)) return std::nullopt;
  return out;
}

// "ccc/sss" (digits, or dots or blanks when unknown), "PHGphgd" or "DFSshgd".
// An area object's "course" is its shape digit and size (up to 999), not a
// direction, and is kept as sent.
std::optional<std::string> ReadExtension(std::string_view s, bool area) {
  if (s.size() < 7) return std::nullopt;
  const std::string_view e = s.substr(0, 7);
  if (e.starts_with("PHG") || e.starts_with("DFS")) {
    for (char c : e.substr(3))
      if (!Digit(c)) return std::nullopt;
    return std::string(e);
  }
  if (e[3] != '/') return std::nullopt;
  std::string out;
  for (std::string_view part : {e.substr(0, 3), e.substr(4, 3)}) {
    const bool digits = Digit(part[0]) && Digit(part[1]) && Digit(part[2]);
    if (!digits && part != "..." && part != "   ") return std::nullopt;
    std::string value = digits ? std::string(part) : "000";
    // Only the first value, the course, is limited, since out is still empty then: "400/020"
    // becomes "000/020". The second value may go up to 999.
    if (out.empty() && !area && Number(value) > 360) value = "000";
    out += out.empty() ? value + "/" : value;
  }
  return out;
}

// Clamps to 0..999, because a fourth digit would shift the columns after it.
std::string Zero3(long n) {
  char text[32];
  std::snprintf(text, sizeof text, "%03ld", n < 0 ? 0 : n > 999 ? 999 : n);
  return text;
}

std::string AngleText(double value, int degreeDigits, char plus, char minus) {
  // Splitting one whole count of hundredths means no field can round up to 60 minutes: 49.5 gives
  // 297000, so 49 degrees, 30 minutes and 00. The 1e-6 keeps a product a hair below a whole number
  // from losing a hundredth.
  const long hundredths = static_cast<long>(std::floor(std::fabs(value) * 6000 + 1e-6));
  char text[48];
  std::snprintf(text, sizeof text, "%0*ld%02ld.%02ld%c", degreeDigits, hundredths / 6000,
                hundredths / 100 % 60, hundredths % 100, value < 0 ? minus : plus);
  return text;
}

// The 13-character compressed position: table, YYYY, XXXX, symbol, c s t.
std::optional<TodaysFix> ReadCompressed(std::string_view s) {
  if (s.size() < 13) return std::nullopt;
  TodaysFix fix;
  const char table = s[0];
  // Letters a to j stand for the overlay digits 0 to 9, because a leading digit already marks an
  // uncompressed position in ReadTodaysPosition.
  if (table >= 'a' && table <= 'j')
    fix.table = static_cast<char>('0' + (table - 'a'));
  else if (table == '/' || table == '\\' || (table >= 'A' && table <= 'Z'))
    fix.table = table;
  else
    return std::nullopt;
  long y = 0, x = 0;
  for (int i = 0; i < 4; ++i) {
    const int dy = Base91(s[static_cast<std::size_t>(1 + i)]);
    const int dx = Base91(s[static_cast<std::size_t>(5 + i)]);
    if (dy < 0 || dx < 0) return std::nullopt;
    y = y * 91 + dy;
    x = x * 91 + dx;
  }
  // Four "!" give 90 and -180. Four "{" land slightly beyond -90 and 180, so the range test below
  // is needed even when all digits are valid.
  const double lat = 90 - y / 380926.0;
  const double lon = -180 + x / 190463.0;
  if (std::fabs(lat) > 90 || std::fabs(lon) > 180 || !Printable(s[9])) return std::nullopt;
  fix.lat = TodaysLatText(lat);
  fix.lon = TodaysLonText(lon);
  fix.symbol = s[9];
  fix.ext = "000/000";
  // A blank here means that no course, speed, range or altitude follows, and the next two
  // characters are not looked at.
  if (s[10] != ' ') {
    const int c = Base91(s[10]), sp = Base91(s[11]), t = Base91(s[12]);
    if (c < 0 || sp < 0 || t < 0) return std::nullopt;
    if ((t & 24) == 16) {
      // The exponent can reach 90 * 91 + 90 = 8280, over 15 million feet, hence the cap to six
      // digits.
      const double feet = std::pow(1.002, c * 91 + sp);
      char text[48];
      std::snprintf(text, sizeof text, "/A=%06ld", std::lround(std::fmin(feet, 999999)));
      fix.comment = text;
    } else if (c <= 89) {
      // c 30 and sp 30 give "120/009": 30 * 4, and 1.08 to the 30th, about 10.06, less 1. The
      // highest sp passes 999, where Zero3 holds it.
      fix.ext = Zero3(c * 4) + "/" + Zero3(std::lround(std::pow(1.08, sp) - 1));
    } else if (c == 90) {
      char text[48];
      std::snprintf(text, sizeof text, "RNG%04ld",
                    std::lround(std::fmin(2 * std::pow(1.08, sp), 9999)));
      fix.comment = text;
    }
  }
  const std::string_view rest = s.substr(13);
  // Keeps the generated altitude or range from running into the received text.
  if (!fix.comment.empty() && !rest.empty() && rest[0] != ' ' && rest[0] != '/') fix.comment += ' ';
  fix.comment += rest;
  fix.used = 13;
  return fix;
}

std::optional<TodaysFix> ReadUncompressed(std::string_view s) {
  if (s.size() < 19) return std::nullopt;
  const auto lat = ReadAngle(s, 2, 'N', 'S', 90);
  const auto lon = ReadAngle(s.substr(9), 3, 'E', 'W', 180);
  const char table = s[8];
  if (!lat || !lon || !(table == '/' || table == '\\' || Overlay(table)) || !Printable(s[18]))
    return std::nullopt;
  TodaysFix fix;
  fix.lat = *lat;
  fix.lon = *lon;
  fix.table = table;
  fix.symbol = s[18];
  std::string_view rest = s.substr(19);
  // Without a valid extension the text stays whole and becomes the comment; a bad extension does
  // not refuse the position.
  if (const auto ext = ReadExtension(rest, fix.symbol == 'l')) {
    fix.ext = *ext;
    rest.remove_prefix(7);
  } else {
    fix.ext = "000/000";
  }
  fix.comment = rest;
  fix.used = 19;
  return fix;
}

}  // namespace

// The points and hemisphere letters of "DDMM.mmN/DDDMM.mmW": a text that
// has them is read as uncompressed even when a digit is wrong.
bool UncompressedShape(std::string_view s) {
  return s.size() >= 18 && s[4] == '.' && (s[7] == 'N' || s[7] == 'S') && s[14] == '.' &&
         (s[17] == 'E' || s[17] == 'W');
}

std::optional<TodaysFix> ReadTodaysPosition(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // There is no second try: text that looks uncompressed but is refused is not read as compressed.
  if (Digit(text[0]) || UncompressedShape(text)) return ReadUncompressed(text);
  return ReadCompressed(text);
}

std::optional<std::string> ReadTodaysTime(std::string_view text, std::string_view day) {
  if (text.size() < 7) return std::nullopt;
  for (int i = 0; i < 6; ++i)
    if (!Digit(text[static_cast<std::size_t>(i)])) return std::nullopt;
  const int a = Number(text.substr(0, 2)), b = Number(text.substr(2, 2));
  const int c = Number(text.substr(4, 2));
  const char mark = text[6];
  if (mark == 'h') {
    if (a > 23 || b > 59 || c > 59 || day.size() != 2) return std::nullopt;
    // The seconds are dropped: "143005h" with day "09" becomes "091430z".
    return std::string(day) + std::string(text.substr(0, 4)) + "z";
  }
  if ((mark != 'z' && mark != '/') || a < 1 || a > 31 || b > 23 || c > 59) return std::nullopt;
  return std::string(text.substr(0, 7));
}

std::string TodaysLatText(double lat) {
  return AngleText(lat, 2, 'N', 'S');
}

std::string TodaysLonText(double lonEast) {
  return AngleText(lonEast, 3, 'E', 'W');
}

// An overlay character is lost here, so the caller has to keep fix.table as well.
char DecoderTable(char table) {
  return table == '/' ? '/' : '\\';
}

// The first 26 characters have fixed columns, so lat, lon and ext must already have their full
// widths.
std::string TodaysPositionText(const TodaysFix& fix, char lineTable) {
  std::string out = fix.lat + lineTable + fix.lon + fix.symbol + fix.ext;
  if (!fix.comment.empty() && fix.comment[0] != '/') out += '/';
  return out + fix.comment;
}

}  // namespace toka
