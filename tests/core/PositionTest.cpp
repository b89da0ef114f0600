/*
 * Pins the conversion of positions to and from fixed-width texts, and the bearing, range,
 * grid-square and national-grid calculations on the same coordinates. Longitude is positive to the
 * west, so a positive value is written with W and a negative one with E. The faster reading and
 * writing paths are held to bit-exact agreement with plain reference lambdas inside the tests. The
 * rest compares against tables of fixed results, many of them on or just past a limit.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/Geodesy.h"
#include "core/GridSquare.h"
#include "core/NationalGrid.h"
#include "core/Position.h"
#include "core/Text.h"

namespace toka {
namespace {

// Each value goes through both writers, so one row shows opposite signs: -33.5 is south as a
// latitude but east as a longitude. The minutes are cut, not rounded: 39.99995 has 59.997 minutes
// and gives 59.99, which also keeps a text from ever showing 60 minutes.
TEST(PositionText, WritesTruncatedMinutesAndHemisphere) {
  struct Case {
    Single value;
    const char* lat;
    const char* lon;
  };
  // The degree width is a minimum. The latitude of -122 comes out with three degree digits,
  // 12200.00S, instead of losing one.
  const Case cases[] = {
      {39.5f, "3930.00N", "03930.00W"},
      {-33.5f, "3330.00S", "03330.00E"},
      {-0.5f, "0030.00S", "00030.00E"},
      {39.99995f, "3959.99N", "03959.99W"},  // truncated, never rounded up
      {77.25f, "7715.00N", "07715.00W"},
      {-2.5f, "0230.00S", "00230.00E"},
      {0.0f, "0000.00N", "00000.00W"},
      {10.0876167f, "1005.25N", "01005.25W"},  // 5.257 minutes -> 05.25
      {-33.0f, "3300.00S", "03300.00E"},       // a whole negative degree
      {-122.0f, "12200.00S", "12200.00E"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LatitudeText(c.value), c.lat) << c.value;
    EXPECT_EQ(LongitudeText(c.value), c.lon) << c.value;
  }
  const PositionTexts both = WritePosition(39.5f, 77.25f);
  EXPECT_EQ(both.lat, "3930.00N");
  EXPECT_EQ(both.lon, "07715.00W");
}

TEST(PositionText, ReadsRecordsAndFieldsBack) {
  // The call field takes 10 characters and the receipt stamp 7, so the type character is the 18th,
  // the latitude starts at the 26th, the longitude at the 35th, and the symbol is the 44th. Moving
  // any of these pieces breaks the reading.
  std::string record = Fit("N0CALL    150230 @150230z3930.00N/07715.00W>090/010comment", 80);
  RecordPosition p = ReadPosition(record);
  EXPECT_FLOAT_EQ(p.lat, 39.5f);
  EXPECT_FLOAT_EQ(p.lon, 77.25f);
  EXPECT_EQ(p.type, '@');
  EXPECT_EQ(p.symbol, '>');

  struct Case {
    const char* lat;
    const char* lon;
    Single latValue;
    Single lonValue;
  };
  // Reading tolerates damaged fields: a number ends at the first character that does not fit, so
  // "39xx.00N" keeps its 39 degrees and gets 0 minutes, and a field without digits gives 0. The
  // hemisphere letter counts in either case.
  const Case cases[] = {
      {"3330.00S", "00230.00E", -33.5f, -2.5f},
      {"3330.00s", "00230.00e", -33.5f, -2.5f},
      {"3929.  N", "07622.  W", 39.0f + 29.0f / 60, 76.0f + 22.0f / 60},  // ambiguity blanks
      {"39xx.00N", "garbage!!", 39.0f, 0.0f},
      {"", "", 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(ReadLatitude(c.lat), c.latValue) << c.lat;
    EXPECT_FLOAT_EQ(ReadLongitude(c.lon), c.lonValue) << c.lon;
  }
  EXPECT_FLOAT_EQ(ReadPosition("short").lat, 0.0f);
}

// The usual digit forms are read without the general number reading; every
// field must give exactly what that reading gives.
TEST(PositionText, FieldsReadAsTheGeneralNumberReadingDoes) {
  // Reference reading: degrees from the leading digits, minutes from the next five characters, the
  // sign from the character after them. "3853.17N" splits into 38, 53.17 and N. Each step is
  // rounded to Single because the comparison below is exact.
  auto plain = [](std::string_view text, int degreeDigits, char negative) {
    const Single deg = S(Val(Mid(text, 1, degreeDigits)));
    const Single min = S(Val(Mid(text, degreeDigits + 1, 5)));
    const Single v = deg + min / 60.0f;
    return std::toupper(static_cast<unsigned char>(At(text, degreeDigits + 6))) == negative ? -v
                                                                                            : v;
  };
  // Apart from the first three, these break the plain digit pattern with blanks, signs, exponents,
  // misplaced points or a wrong length. In "3853.1S" the S is the seventh character, not the
  // eighth, so it does not make the value negative.
  const std::string latitudes[] = {"3853.17N", "0000.00S", "9959.99N", "38 3.17N", "3853.1 N",
                                   "38.3.17N", "3853..7N", "385317 N", ".853.17N", "38.53.1S",
                                   "3853.  N", "38-3.17N", "3853.17",  "38",       "",
                                   "3853.171", "38e3.17N", "3853.e7S", "+853.17N", "3853.1S"};
  for (const std::string& t : latitudes) EXPECT_EQ(ReadLatitude(t), plain(t, 2, 'S')) << t;
  const std::string longitudes[] = {"07702.25W", "17959.99E", "077 2.25W", "0770.225W",
                                    "07702.2 W", "077.2.25E", "   02.25W", "07702.25"};
  for (const std::string& t : longitudes) EXPECT_EQ(ReadLongitude(t), plain(t, 3, 'E')) << t;
}

// Every all-digit field (read without the general number reading) against
// the fields read as general numbers: degrees, minutes and hundredths over
// their ranges and past them, every hemisphere letter and none.
TEST(PositionText, DigitFieldsReadAsTheirNumbers) {
  auto general = [](std::string_view text, int degreeDigits, char negative) {
    const Single deg = S(Val(Mid(text, 1, degreeDigits)));
    const Single min = S(Val(Mid(text, degreeDigits + 1, 5)));
    const Single v = deg + min / 60.0f;
    return UpperChar(At(text, degreeDigits + 6)) == negative ? -v : v;
  };
  // The last entry puts the rest of a record behind the field: only the one character in the
  // hemisphere position may affect the result.
  const std::string hemispheres[] = {"N", "S", "s", "W", "E", "e", " ", "", "N/07702.25W>"};
  int checked = 0;
  for (int degrees : {0, 1, 9, 10, 38, 77, 89, 90, 99, 100, 179, 180, 999}) {
    // The loop counts hundredths of a minute, so 9999 is written as 99.99 and the range runs well
    // past the 59.99 of a real position. Steps of 7 and 13 vary the digits without visiting every
    // value.
    for (int minutes = 0; minutes <= 9999; minutes += degrees % 2 ? 7 : 13) {
      for (const std::string& h : hemispheres) {
        char field[48];
        // Degrees of 100 and more do not fit the two-digit latitude field, so they are tried as
        // longitudes only.
        if (degrees < 100) {
          std::snprintf(field, sizeof field, "%02d%02d.%02d", degrees, minutes / 100,
                        minutes % 100);
          const std::string t = field + h;
          ASSERT_EQ(ReadLatitude(t), general(t, 2, 'S')) << t;
        }
        std::snprintf(field, sizeof field, "%03d%02d.%02d", degrees, minutes / 100, minutes % 100);
        const std::string t = field + h;
        ASSERT_EQ(ReadLongitude(t), general(t, 3, 'E')) << t;
        ++checked;
      }
    }
  }
  // Guards against the loops being thinned out unnoticed: seven odd degrees with 1429 steps and
  // six even ones with 770, times nine endings, make 131607 checks.
  EXPECT_GT(checked, 50000);
  const std::string record = Fit("N0CALL    150230 @150230z3859.99S/17959.99E>090/010", 80);
  const RecordPosition p = ReadPosition(record);
  EXPECT_EQ(p.lat, general("3859.99S", 2, 'S'));
  EXPECT_EQ(p.lon, general("17959.99E", 3, 'E'));
}

// The texts are written without the general zero-padded number writing;
// they must read as that writing gives them over the whole range, the
// whole degrees (where the minutes carry) and the clamped ends.
TEST(PositionText, WrittenAsTheZeroPaddedPiecesGiveThem) {
  // Reference writing for a negative value: -33.5 has the floor -34, so the minutes are (34.5 -
  // 34) * 60 = 30 and the degrees |-34 + 1| = 33.
  auto plain = [](Single x, int digits, char positive, char negative) {
    // NaN and the infinities are written as 0, and finite values are held within 999 degrees
    // either way.
    x = std::isfinite(x) ? std::fmax(std::fmin(x, 999.0f), -999.0f) : 0;
    const Single d = S(Int(x));
    const Single m = d >= 0 ? (x - d) * 60.0f : ((1.0f - x) + d) * 60.0f;
    long long degrees =
        d >= 0 ? static_cast<long long>(d) : static_cast<long long>(std::fabs(d + 1.0f));
    long long h = static_cast<long long>(Fix(S(m * 100.0f)));
    // A whole negative degree arrives here with 60 full minutes: -33 gives 32 degrees and h =
    // 6000, and the carry turns that into 33 degrees 00.00.
    if (h >= 6000) {
      h -= 6000;
      ++degrees;
    }
    if (h < 0) h = 0;
    return ZeroPad(degrees, digits) + ZeroPad(h / 100, 2) + "." + ZeroPad(h % 100, 2) +
           (d >= 0 ? positive : negative);
  };
  std::vector<Single> values = {0.0f,    -0.0f,      1e9f,          -1e9f,     999.0f,
                                -999.0f, 998.99999f, -998.99999f,   99.99999f, -99.99999f,
                                100.0f,  -100.0f,    std::nanf(""), INFINITY,  -INFINITY};
  for (Single v = -1000.0f; v <= 1000.0f; v += 0.37f) values.push_back(v);
  // Whole degrees and their nearest Single neighbours on both sides are where the floor and the
  // carry change over: -33 is written 3300.00S, the next value towards zero 3259.99S.
  for (int d = -200; d <= 200; ++d) {
    values.push_back(static_cast<Single>(d));
    values.push_back(std::nextafter(static_cast<Single>(d), 1000.0f));
    values.push_back(std::nextafter(static_cast<Single>(d), -1000.0f));
  }
  for (Single v : values) {
    EXPECT_EQ(LatitudeText(v), plain(v, 2, 'N', 'S')) << v;
    EXPECT_EQ(LongitudeText(v), plain(v, 3, 'W', 'E')) << v;
  }
}

// Truncation loses less than 0.01 minute, or 0.01/60 degree; the extra 1e-5 allows for Single
// rounding. The second check is one-sided, so rounding up fails even when it stays inside the
// tolerance.
TEST(PositionText, RoundTripsWithinOneHundredthOfAMinute) {
  for (Single v = -89.9f; v < 89.9f; v += 0.731f) {
    Single back = ReadLatitude(LatitudeText(v));
    EXPECT_NEAR(back, v, 0.01f / 60 + 1e-5f) << v;
    EXPECT_LE(std::abs(back), std::abs(v) + 1e-5f) << "minutes must be truncated: " << v;
  }
}

TEST(BearingRange, CompassPointsAndMilesPerDegree) {
  struct Case {
    Single dLat, dLon;  // cursor minus centre, west-positive
    int bearing;
    int range;
  };
  // West is positive, so a longitude difference of -1 lies to the east, at bearing 90. Ranges are
  // whole miles: one degree gives 73, the diagonal 73 * 1.414 = 103. Two identical positions give
  // 0 for both.
  const Case cases[] = {
      {1, 0, 0, 73},    {-1, 0, 180, 73},   {0, -1, 90, 73},   {0, 1, 270, 73}, {1, 1, 315, 103},
      {1, -1, 44, 103}, {-1, -1, 135, 103}, {-1, 1, 224, 103}, {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    BearingRange br = BearingAndRange(39.0f, 77.0f, 39.0f + c.dLat, 77.0f + c.dLon, 1.0f);
    EXPECT_EQ(br.bearing, c.bearing) << c.dLat << "," << c.dLon;
    EXPECT_EQ(br.range, c.range) << c.dLat << "," << c.dLon;
  }
  // The longitude scale shrinks east-west distances.
  EXPECT_EQ(BearingAndRange(60, 0, 60, 1, LongitudeScale(60)).range, 36);
  EXPECT_EQ(BearingText(90), "090");
  EXPECT_EQ(BearingText(0), "000");
}

// The limits apply to latitude and longitude separately. A point 0.9 degrees off in both is inside
// the one-degree box although it is about 1.27 degrees away on the diagonal.
TEST(RangeTests, SquareBoxes) {
  // Weather alarm: 60 miles is one degree either way, strictly inside.
  EXPECT_TRUE(InWeatherAlarmRange(39, 77, 39.9f, 76.1f, 60));
  EXPECT_FALSE(InWeatherAlarmRange(39, 77, 39, 78.01f, 60));
  EXPECT_FALSE(InWeatherAlarmRange(39, 77, 37.9f, 77, 60));
  // Query: 70 miles per degree of latitude, 70 c per degree of longitude.
  EXPECT_TRUE(InQueryRange(39, 77, 39.9f, 77, 70, 0.5f));
  EXPECT_FALSE(InQueryRange(39, 77, 40, 77, 70, 0.5f));
  EXPECT_TRUE(InQueryRange(39, 77, 39, 78.9f, 70, 0.5f));
  // With a scale of 0.5 a degree of longitude counts 35 miles, so 1.9 degrees are 66.5 miles and
  // inside, while 2 degrees are exactly 70 and already outside.
  EXPECT_FALSE(InQueryRange(39, 77, 39, 79, 70, 0.5f));
}

// Lower-case letters are accepted and come back in upper case. The hundredths are left blank to
// show the coarse position, and the reading test above shows that such blanks still read as a
// number.
TEST(GridSquare, FourCharacterSquareSpreadByCall) {
  GridSquareResult r = GridSquarePosition("fm19 hello", "NOCA      ");
  ASSERT_TRUE(r.valid);
  EXPECT_EQ(r.position, "/3929.  N/07622.  W");
  EXPECT_EQ(r.marker, 'q');
  EXPECT_EQ(r.text, " hello");
  EXPECT_EQ(r.plotScale, 128);
  EXPECT_EQ(r.morse, "FM19");
  // Another call lands elsewhere in the same square.
  GridSquareResult other = GridSquarePosition("FM19", "W3XYZ     ");
  ASSERT_TRUE(other.valid);
  EXPECT_NE(other.position, r.position);
}

TEST(GridSquare, SixCharacterSquare) {
  // FM19LA: W = 78 - 11*5/60 - 0.02 - (67+65-110)/1200, N = 39 + 0.01 + (78+79-110)/2400.
  GridSquareResult r = GridSquarePosition("FM19LA]rest", "NOCA      ");
  ASSERT_TRUE(r.valid);
  // The expected texts are cut before their last digit, which the result replaces with a blank:
  // 3901.77 becomes "3901.7 ".
  const std::string lat = LatitudeText(39.0f + 0.01f + 47.0f / 2400);
  const std::string lon = LongitudeText(78.0f - 55.0f / 60 - 0.02f - 22.0f / 1200);
  EXPECT_EQ(r.position, "/" + lat.substr(0, 6) + " N/" + lon.substr(0, 7) + " W");
  EXPECT_EQ(r.position, "/3901.7 N/07702.7 W");
  EXPECT_EQ(r.marker, '?');
  EXPECT_EQ(r.text, "rest");
  EXPECT_EQ(r.plotScale, 8);
}

TEST(GridSquare, InvalidSquaresGiveNoPosition) {
  const char* texts[] = {"FMAB", "FM1", "", "F", "ZZ99"};  // ZZ99 is beyond 180 W / 90 N
  for (const char* t : texts) {
    // A rejected square must leave nothing usable behind: the position and morse texts are empty
    // and the marker is 'c'.
    GridSquareResult r = GridSquarePosition(t, "NOCA      ");
    EXPECT_FALSE(r.valid) << t;
    EXPECT_EQ(r.position, "") << t;
    EXPECT_EQ(r.marker, 'c') << t;
    EXPECT_EQ(r.morse, "") << t;
  }
}

TEST(NationalGrid, ReferenceAndArea) {
  GridEastNorth g = NationalGridEastNorth(52.0f, 1.0f);
  EXPECT_NEAR(g.easting, 4686.43f, 0.01f);
  EXPECT_NEAR(g.northing, 2340.26f, 0.01f);
  // The leading digits of the easting and northing, 4 and 2, go into the letters SP, which leaves
  // three digits for each number.
  EXPECT_EQ(NationalGridReference(52.0f, 1.0f), "SP 687 341");

  struct Case {
    Single lat, lon;
    bool inside;
  };
  // The covered area runs up to 60 north and from 2 east to 8 west. The rows at exactly 60 and -2
  // show that those edges belong to it.
  const Case cases[] = {
      {48.99f, 1, false}, {60.01f, 1, false},   {55, -2.01f, false},
      {55, 8.01f, false}, {60, 1, true},        {55, -2, true},
      {55, 7.5f, true},   {49.0f, 8.0f, false},  // south-west of the false origin: no lettered
                                                 // square
  };
  for (const Case& c : cases)
    EXPECT_EQ(NationalGridReference(c.lat, c.lon).has_value(), c.inside) << c.lat << "," << c.lon;
}

}  // namespace
}  // namespace toka
