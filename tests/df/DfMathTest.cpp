// The arithmetic of DF units, bearing lines and PHG codes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Text.h"
#include "df/DfPlots.h"
#include "df/DfUnit.h"
#include "df/Phg.h"

namespace toka {
namespace {

// Each call starts from fresh sums, so cases cannot affect each other. An empty list returns the
// sums untouched.
DfSums Sum(const std::vector<double>& bearings) {
  DfSums s;
  for (double b : bearings) AddDfReading(s, b);
  return s;
}

// The text is the bearing, then the hits digit, a 0 and the quality digit. Hits are readings *
// perReading / period, cut to a digit: 3 * 4 / 2 = 6 for the Doppler case, 3 * 1 / 30 = 0 for the
// long period. A course of -1 leaves the bearing as it is; otherwise it is added, and 100 + 300
// loses 360 to give 040.
TEST(DfAverage, ReadingsAverageToOneBearingWithHitsAndQuality) {
  struct Case {
    std::vector<double> readings;
    int perReading;
    double period;
    double course;
    std::string text;
  } cases[] = {
      {{350, 10}, 4, 1, -1, "000/807"},                       // across north: 0, not 180
      {{90, 90, 90}, 4, 2, -1, "090/608"},                    // Doppler hits 4n / period
      {{10, 20, 30}, 1, 30, -1, "020/007"},                   // few readings in a long period
      {{45, 135}, 4, 8, -1, "090/104"},                       // spread halves the quality
      {{100}, 1, 1, 300, "040/108"},                          // relative to a course of 300
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 4, 1, -1, "000/808"},  // hits at most 8
      {{500, 361, 270}, 1, 1, -1, "270/108"},                 // 361 and over are ignored
  };
  for (const Case& c : cases) {
    const auto r = AverageDf(Sum(c.readings), c.perReading, c.period, c.course);
    ASSERT_TRUE(r.has_value()) << c.text;
    EXPECT_EQ(DfResultText(*r), c.text);
  }
}

// Opposite readings still give a result, but its direction rests on rounding residue, so only its
// range is checked; 360 itself is outside it. Readings that are all over 360 count like no
// readings at all.
TEST(DfAverage, OppositeReadingsCancelAndNoReadingGivesNothing) {
  const auto r = AverageDf(Sum({0, 180}), 4, 1, -1);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->quality, 0);
  EXPECT_GE(r->bearing, 0);
  EXPECT_LT(r->bearing, 360);
  EXPECT_FALSE(AverageDf(Sum({}), 4, 1, -1).has_value());
  EXPECT_FALSE(AverageDf(Sum({400, 361}), 4, 1, -1).has_value());
}

// 'D' is four steps of 22.5 degrees after '@', so 90. One hit per character makes 12 / 2 = 6 hits.
TEST(DfAverage, TwelveVrndaCharactersInTwoSeconds) {
  DfSums s;
  for (char ch : std::string(12, 'D'))
    if (auto b = VrndaBearing(static_cast<unsigned char>(ch))) AddDfReading(s, *b);
  EXPECT_EQ(DfResultText(*AverageDf(s, 1, 2, -1)), "090/608");
}

// The two character ranges run in opposite directions: '@' to 'O' count up from 0, '`' to 'o'
// count down from 360, so 'o' is 360 - 15 * 22.5 = 22.5. The refused '?', 'P', '_' and 'p' are the
// neighbours just outside them.
TEST(DfUnitCodes, VrndaCharactersAndDopplerLines) {
  EXPECT_EQ(VrndaBearing('@'), 0.0);
  EXPECT_EQ(VrndaBearing('O'), 15 * 22.5);
  EXPECT_EQ(VrndaBearing('`'), 360.0);
  EXPECT_EQ(VrndaBearing('o'), 22.5);
  // The loop variable is unsigned so that \xff arrives as 255 and not as a negative value.
  for (unsigned char c : std::string("?P_p \r\n\x7f\xff"))
    EXPECT_FALSE(VrndaBearing(c).has_value()) << int(c);
  EXPECT_EQ(DopplerBearing(" 123"), 123.0);
  EXPECT_EQ(DopplerBearing("45.5"), 45.5);
  EXPECT_FALSE(DopplerBearing("").has_value());
  EXPECT_FALSE(DopplerBearing("$GPRMC").has_value());
  EXPECT_FALSE(DopplerBearing("-5").has_value());
}

// Only the last digit of the NRQ counts here. Each quality step sets two more low bits: 1 gives 3,
// 3 gives 63, 7 gives 16383. From 8 on all 16 bits are set.
TEST(DfLines, QualitySetsTheDashPattern) {
  const std::pair<int, unsigned> cases[] = {{908, 0xFFFF}, {809, 0xFFFF}, {903, 63},
                                            {901, 3},      {907, 16383},  {900, 0}};
  for (auto [nrq, pattern] : cases) EXPECT_EQ(DfLinePattern(nrq), pattern) << nrq;
}

// The suffix after the dash and the padding go before the last three characters are taken, so
// W1AW-12 gives 1AW and not -12.
TEST(FadePoints, PrefixIsTheLastThreeLettersOfTheCall) {
  const std::pair<const char*, const char*> cases[] = {
      {"N0CALL-9  ", "(ALL)"}, {"W1AW      ", "(1AW)"}, {"W1AW-12   ", "(1AW)"},
      {"KB1ABC    ", "(ABC)"}, {"ABCDEFGHIJ", "(HIJ)"},
  };
  for (auto [call, prefix] : cases) EXPECT_EQ(FadePointPrefix(call), prefix) << call;
}

// Power is the square root of the watts (50 gives 7), height the rounded log to base 2 of feet /
// 10 (160 gives 4), direction the rounded number of 45 degree steps (350 gives 8). Results are
// held within one digit: 1000 W would be 31 and becomes 9. Height 0 has no logarithm and must
// still give 0.
TEST(Phg, TypedValuesBecomeDigits) {
  EXPECT_EQ(PhgPowerDigit(50), 7);
  EXPECT_EQ(PhgPowerDigit(1000), 9);
  EXPECT_EQ(PhgPowerDigit(10), 3);
  EXPECT_EQ(PhgPowerDigit(-4), 0);
  EXPECT_EQ(PhgHeightDigit(160), 4);
  EXPECT_EQ(PhgHeightDigit(15), 1);
  EXPECT_EQ(PhgHeightDigit(0), 0);
  EXPECT_EQ(PhgHeightDigit(3), 0);  // log below 0
  EXPECT_EQ(PhgHeightDigit(1e9), 9);
  EXPECT_EQ(PhgGainDigit(0.5), 0);
  EXPECT_EQ(PhgGainDigit(12), 9);
  EXPECT_EQ(PhgDirectionDigit(350), 8);
  EXPECT_EQ(PhgDirectionDigit(10), 0);
  EXPECT_EQ(PhgDirectionDigit(90), 2);
}

// The expected miles equal sqrt(2h * sqrt(p/10 * g/2)), with h in feet, p in watts and g the gain
// as a ratio. For PHG5230 that is h 40, p 25, g 2.0. In mode 2 a DFS strength replaces the power,
// and a heard strength 3 gives a smaller circle than strength 0.
TEST(Phg, RadiusOfACode) {
  const std::tuple<const char*, int, double> cases[] = {
      {"PHG3020", -1, 4.11},  {"PHG3130", -1, 6.16},
      {"PHG5230", -1, 11.24}, {"PHG2360", -1, 11.95},  // 4 W, 80 ft, 6 dB
      {"PHG0130", -1, 3.36},                           // no power counts as 0.8 W
      {"DFS3130", 2, 3.65},                            // strength 3: 10/9 W
      {"DFS0130", 2, 6.68},                            // not heard: 12.5 W
      {"DFS3130", 3, 6.32},                            // outside the signal plot: 10 W
  };
  for (auto [code, mode, miles] : cases)
    EXPECT_NEAR(PhgRadiusMiles(code, mode), miles, 0.01) << code;
}

// The comment column is 53 when eight characters of course and speed or DFS code come first,
// otherwise 45, even after a PHG code. An old "Pwr" prefix is read as PHG. The symbol is passed
// separately, as column 44 is blank in these records.
TEST(Phg, CodeOfARecord) {
  auto rec = [](const std::string& from45) { return std::string(44, ' ') + from45; };
  struct Case {
    std::string record;
    char symbol;
    const char* code;
    int comment;
  } cases[] = {
      {rec("hello"), '-', "PHG3130", 45},
      {rec("090/030 moving"), '>', "PHG3020", 53},
      {rec("PHG5360/ fixed"), '-', "PHG5360", 45},
      {rec("Pwr4260 old form"), '-', "PHG4260", 45},
      {rec("DFS3130/000/000/"), '\\', "DFS3130", 53},
      {rec("090/030/270/908/DF-BRG/QAL"), '\\', "PHG5230", 53},
      {rec("wx"), '_', "PHG3130", 45},
  };
  for (const Case& c : cases) {
    const RecordCode rc = CodeForRecord(c.record, c.symbol);
    EXPECT_EQ(rc.code, c.code) << c.record;
    EXPECT_EQ(rc.commentColumn, c.comment) << c.record;
  }
}

// A plain comment moves right by the eight characters of code and slash, and the record loses
// eight trailing blanks to stay at 80. Course and speed already fill those eight columns, so they
// are overwritten and the text stays at column 53.
TEST(Phg, OwnCodeMovesAPlainCommentOnly) {
  std::string plain = std::string(44, ' ') + "my comment" + std::string(26, ' ');
  WriteOwnCode(plain, "PHG3130");
  EXPECT_EQ(Mid(plain, 45, 18), "PHG3130/my comment");
  EXPECT_EQ(plain.size(), 80u);
  std::string moving = std::string(44, ' ') + "090/030 text" + std::string(24, ' ');
  WriteOwnCode(moving, "PHG5130");
  EXPECT_EQ(Mid(moving, 45, 12), "PHG5130/text");
}

}  // namespace
}  // namespace toka
