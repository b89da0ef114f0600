// DF bearing lines, coverage circles, the DF signal plot and the fade-point
// plot on the map.
#include <cmath>

#include "control/CommandHandoffs.h"
#include "df/DfFixture.h"
#include "map/MapHandoffs.h"
#include "map/Stations.h"

namespace toka::dftest {
namespace {

using test::DrawCall;
using testing::Frame;

// A station record at the map centre (39 30 N, 76 30 W) from column 44 on.
std::string At(const std::string& call, const std::string& from44) {
  // The fixed part fills columns 1 to 43: call 10, receipt stamp 7, position stamp 8, position 18.
  // Changing any of these widths moves the symbol out of column 44.
  return Fit(Fit(call, 10) + "141000 @141000/3930.00N/07630.00W" + from44, 80);
}

struct DfDrawTest : DfFixture {
  DfDrawTest() {
    // Centring on the records' own position puts each station at pixel 320, 175, the origin of the
    // expected coordinates below.
    View(39.5f, 76.5f, 16);
    screen.Forget();
  }
  void Draw(const std::string& record, int level = 0) { DrwUnit(app, 0, record, 0, "", level, 0); }
  // The colour tells the line kinds apart: 14 is a bearing line, 9 the join of two fade points, 15
  // a bisector. Calls keep the order in which they were drawn.
  std::vector<DrawCall> Lines(int colour) {
    std::vector<DrawCall> out;
    for (const DrawCall& c : screen.Of("line"))
      if (c.colour == colour) out.push_back(c);
    return out;
  }
};

// NRQ 903 ends in quality 3, which gives pattern 63, the six low bits set. At range 16 the line is
// 4 * 16 = 64 miles long.
TEST_F(DfDrawTest, ABearingLineRunsFourRangesOutInItsQualityStyle) {
  Draw(At("W1DF", "\\000/000/045/903/DF-BRG/QAL"));
  const auto lines = Lines(14);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].pattern, 63u);
  EXPECT_EQ(lines[0].x1, 320);
  EXPECT_EQ(lines[0].y1, 175);
  // 64 miles toward 045: 1.0667 degrees times sin / cos of 45 degrees.
  const double a = 45 / 57.3;
  // Evaluation runs left to right from a double, so 64 / 60 is not an integer division. The end is
  // near x 966, y -296, well off the screen, and is recorded unclipped. Only x takes the extra
  // factor 1.3714286, so 45 degrees does not give equal pixel steps.
  EXPECT_NEAR(lines[0].x2, 320 + std::cos(a) * 64 / 60 * 625 * 1.3714286, 1.5);
  EXPECT_NEAR(lines[0].y2, 175 - std::sin(a) * 64 / 60 * 625, 1.5);
}

TEST_F(DfDrawTest, BearingLinesNeedABearingAQualityAndTheHeadingsSwitch) {
  const std::pair<const char*, size_t> cases[] = {
      {"\\000/000/090/908/DF-BRG/QAL", 1},  // solid
      {"\\000/000/000/908/DSInc DF", 0},    // bearing 0
      {"\\000/000/090/000/DF-BRG/QAL", 0},  // no NRQ
      {"\\000/000/090/900/DF-BRG/QAL", 0},  // quality 0: no pixels
  };
  for (auto [from44, count] : cases) {
    // Without this, calls of the earlier cases would add to the count.
    screen.Forget();
    Draw(At("W1DF", from44));
    EXPECT_EQ(Lines(14).size(), count) << from44;
  }
  // The record is one that draws its line while the switch is on, so the empty result can come
  // only from the switch.
  app.map.features.headings = false;
  screen.Forget();
  Draw(At("W1DF", "\\000/000/090/908/DF-BRG/QAL"));
  EXPECT_TRUE(Lines(14).empty());
}

TEST_F(DfDrawTest, APhgCodeIsDrawnAsItsRangeCircle) {
  app.map.plotMode = -1;
  // PHG5230: 25 W, 40 ft, 3 dB: 11.24 miles, at range 16 (625 pixels per
  // degree) 11.24 * 625 / 51 = 137.8 pixels.
  Draw(At("W1PHG", "-PHG5230/home"));
  const auto circles = screen.Of("circle");
  ASSERT_FALSE(circles.empty());
  // Other circles may be recorded for the station; the coverage circle is the last one.
  const DrawCall& c = circles.back();
  // The radius is cut to a whole pixel, not rounded: 137.7 becomes 137.
  EXPECT_EQ(c.extra, 137);
  const Frame f = station.Screen();
  auto lit = [&](int x, int y) {
    return f.pixels[static_cast<size_t>(y * f.width + x)] == c.colour;
  };
  bool edge = false;
  // The edge is expected at 320 + 137 = 457. The radius is therefore in x pixels, without the
  // factor 1.3714286.
  for (int x = 455; x <= 460; ++x) edge = edge || lit(x, 175);
  EXPECT_TRUE(edge) << "the circle's east edge";
  // Nothing in the circle's colour may lie inside it: it is an outline, not a disc. The scan stops
  // at 450, short of the edge.
  for (int x = 345; x <= 450; ++x) EXPECT_FALSE(lit(x, 175)) << x;
  // A favoured direction moves the centre a third of the radius that way:
  // code 2 is east (90 degrees).
  screen.Forget();
  // A third of 11.24 miles is 3.75 miles, or 39 pixels before the x factor and 53.5 after it, so
  // the centre moves to about x 373.
  Draw(At("W1PHG", "-PHG5232/home"));
  EXPECT_NEAR(screen.Of("circle").back().x1, 320 + 11.24 / 3 / 60 * 625 * 1.3714286, 1.5);
}

// A plain station counts as PHG3130 (6.16 miles, 75 pixels) and one with course and speed as
// PHG3020 (4.11 miles, 50 pixels).
TEST_F(DfDrawTest, StationsWithoutACodeGetTheirDefault) {
  app.map.plotMode = -1;
  const std::pair<const char*, int> cases[] = {
      {"-plain", static_cast<int>(6.16 * 625 / 51)},
      {">000/000 moving", static_cast<int>(4.11 * 625 / 51)},
  };
  for (auto [from44, radius] : cases) {
    screen.Forget();
    Draw(At("W1X", from44));
    ASSERT_FALSE(screen.Of("circle").empty());
    EXPECT_NEAR(screen.Of("circle").back().extra, radius, 1) << from44;
  }
}

// Only the three DFS records get circles; the own station and the PHG station get none. 'H' takes
// the reports with a strength, 'N' those of strength 0, 'D' both. Strength 0 is drawn last under
// 'D', although its record stands between the other two in the list, so the result does not depend
// on list order.
TEST_F(DfDrawTest, TheSignalPlotDrawsStrengthsInRisingOrder) {
  StationLists& l = app.lists;
  l.plist[0] = At("N0CALL-9", ">000/000");
  l.plist[1] = At("W1AAA", "\\DFS5130/000/000/");
  l.plist[2] = At("W1BBB", "\\DFS0130/000/000/");
  l.plist[3] = At("W1CCC", "\\DFS3130/000/000/");
  l.plist[4] = At("W1DDD", "-PHG5130/");
  l.plistCount = 4;
  const std::pair<char, std::vector<int>> cases[] = {{'D', {7, 11, 8}}, {'H', {7, 11}}, {'N', {8}}};
  for (const auto& [sel, colours] : cases) {
    screen.Forget();
    app.df.plotSelection = sel;
    DrawDfPlot(app);
    std::vector<int> got;
    for (const DrawCall& c : screen.Of("circle")) got.push_back(c.colour);
    EXPECT_EQ(got, colours) << sel;
    EXPECT_EQ(screen.Of("pset").size() >= colours.size(), true);
    // The plot leaves this mode set, and the redraw below runs under it.
    EXPECT_EQ(app.map.plotMode, 3);
  }
  // Afterwards the stations' own redraw leaves the DFS circles out.
  screen.Forget();
  DrawAllStations(app);
  std::vector<int> radii;
  for (const DrawCall& c : screen.Of("circle"))
    if (c.extra > 20) radii.push_back(c.extra);
  // The own station (course and speed: 4.11 miles) and the PHG station
  // (PHG5130: 25 W, 20 ft, 3 dB, 7.95 miles).
  EXPECT_EQ(radii, (std::vector<int>{50, 97}));
}

// Points belong together by the pass letter after the prefix. A1 and A2 form the one pair, hence a
// single join; B1 has no partner.
TEST_F(DfDrawTest, FadePointsOfAPassGetTheirBisectors) {
  StationLists& l = app.lists;
  l.plist[1] = Fit("(ALL)A1   141000 +141000/3930.00N/07632.00WoFade point", 80);
  l.plist[2] = Fit("(ALL)A2   141000 +141000/3930.00N/07628.00WoFade point", 80);
  l.plist[3] = Fit("(ALL)B1   141000 +141000/3935.00N/07630.00WoFade point", 80);
  l.plistCount = 3;
  FadePointPlot(app);
  int big = 0;
  for (const DrawCall& c : screen.Of("circle"))
    if (c.extra == 8 && c.colour == 15) ++big;
  EXPECT_EQ(big, 2) << "entries 1 to count - 1";
  ASSERT_EQ(Lines(9).size(), 1u);
  const DrawCall join = Lines(9)[0];
  const auto bisectors = Lines(15);
  ASSERT_EQ(bisectors.size(), 2u);
  // Both bisector lines must stand on the middle of the join, taken from its drawn ends.
  const int mx = (join.x1 + join.x2) / 2;
  for (const DrawCall& b : bisectors) {
    EXPECT_EQ(b.pattern, 4080u);
    EXPECT_NEAR(b.x1, mx, 1);
    EXPECT_NEAR(b.x2, mx, 1) << "the two points lie east and west: the bisector runs north-south";
    // The absolute value leaves open whether a line is drawn upwards or downwards.
    EXPECT_NEAR(std::abs(b.y2 - b.y1), 200, 1);
  }
}

}  // namespace
}  // namespace toka::dftest
