// Painting a map: line types under the feature switches, the polyline walk,
// place labels and text placed at a point, and the screen transform.
#include "map/MapFiles.h"
#include "map/MapTestPlatform.h"
#include "map/MapView.h"
#include "map/TextAtPoint.h"

namespace toka::maptest {
namespace {

// A line type with the switches set for it and the style expected. Hidden types still get a colour
// and pattern, so the drawing code has to look at shown.
struct StyleCase {
  const char* what;
  int type;
  bool dim, borderMode, water, roads, borders;
  int colour;
  unsigned pattern;
  bool shown;
};

TEST_F(MapFixture, LineTypesFollowTheFeatureSwitches) {
  // Dimming takes 8 off the types above 8: 12 becomes 4 and 10 becomes 2. The dash goes with the
  // resulting colour 8, so a dimmed 16 is dashed just like type 8.
  const StyleCase cases[] = {
      {"plain type", 2, false, false, true, true, true, 2, 0xFFFF, true},
      {"water off hides type 3", 3, false, false, false, true, true, 3, 0xFFFF, false},
      {"roads off hides 4", 4, false, false, true, false, true, 4, 0xFFFF, false},
      {"roads off hides 7", 7, false, false, true, false, true, 7, 0xFFFF, false},
      {"roads off hides 12 also when dimmed", 12, true, false, true, false, true, 4, 0xFFFF, false},
      {"borders off hides 6", 6, false, false, true, true, false, 6, 0xFFFF, false},
      {"dim on 12 gives 4, solid", 12, true, false, true, true, true, 4, 0xFFFF, true},
      {"dim on 16 gives 8, dashed", 16, true, false, true, true, true, 8, 0x00FF, true},
      {"type 8 is dashed", 8, false, false, true, true, true, 8, 0x00FF, true},
      {"bright without dim", 10, false, false, true, true, true, 10, 0xFFFF, true},
      {"the border display dims too", 10, false, true, true, true, true, 2, 0xFFFF, true},
      {"dim leaves 8 and below", 7, true, false, true, true, true, 7, 0xFFFF, true},
  };
  for (const StyleCase& c : cases) {
    MapFeatures& f = app.map.features;
    f.dim = c.dim;
    f.water = c.water;
    f.roads = c.roads;
    f.borders = c.borders;
    app.map.bordersMode = c.borderMode;
    LineStyle s = LineStyleFor(app, c.type);
    EXPECT_EQ(s.colour, c.colour) << c.what;
    EXPECT_EQ(s.pattern, c.pattern) << c.what;
    EXPECT_EQ(s.shown, c.shown) << c.what;
  }
}

struct PaintTest : MapFixture {
  MapSlot& slot = app.map.slots[0];
  PaintTest() {
    // Grid units straight to pixels.
    app.map.transform = {1, 1, 0, 0};
  }
  void Records(std::vector<MapRecord> recs) {
    slot.recordCount = static_cast<int>(recs.size());
    for (size_t i = 0; i < recs.size(); ++i) slot.records[i + 1] = recs[i];
  }
};

// Header 12 gives a pixel at 10,10 and a line to 20,10. After header 2, {0, 3} is taken as a point
// although its x is 0, so the line runs from 0,3 to 30,30 in colour 2. The last header is type 3
// with water off: its first point is still set as a pixel, but its line is left out.
TEST_F(PaintTest, PolylinesStartAtTheRecordAfterAHeader) {
  Records({{5, 5},
           {6, 6},  // before any header: not drawn
           {0, 12},
           {10, 10},
           {20, 10},
           {0, 2},
           {0, 3},  // a header right after a header is the first point
           {30, 30},
           {0, 3},
           {40, 40},
           {50, 50}});  // water off: pixel only
  app.map.features.water = false;
  EXPECT_TRUE(PltLines(app, 0));
  std::vector<std::tuple<int, int, int, int, int>> lines, psets;
  for (auto& d : plat.screen.Of("line")) lines.emplace_back(d.x1, d.y1, d.x2, d.y2, d.colour);
  for (auto& d : plat.screen.Of("pset")) psets.emplace_back(d.x1, d.y1, 0, 0, d.colour);
  EXPECT_EQ(lines, (decltype(lines){{10, 10, 20, 10, 12}, {0, 3, 30, 30, 2}}));
  EXPECT_EQ(psets, (decltype(psets){{10, 10, 0, 0, 12}, {0, 3, 0, 0, 2}, {40, 40, 0, 0, 3}}));
  EXPECT_EQ(plat.screen.point(5, 5), 0);
  EXPECT_EQ(plat.screen.point(15, 10), 12);
}

TEST_F(PaintTest, DashedLinesUseTheDashPattern) {
  Records({{0, 16}, {10, 10}, {40, 10}});
  app.map.features.dim = true;
  PltLines(app, 0);
  auto lines = plat.screen.Of("line");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].colour, 8);
  EXPECT_EQ(lines[0].pattern, 0x00FFu);
}

// The key is looked at after the first point is set and before a line is drawn, hence one pixel
// and no line. PltLines returns false and hands the key on in pendingKey, so the command isn't
// lost.
TEST_F(PaintTest, AKeyStopsThePaintingAndBecomesThePendingKey) {
  Records({{0, 2}, {10, 10}, {20, 10}, {0, 4}, {30, 30}, {40, 40}});
  plat.keys.keys.push_back(Ext(73));
  EXPECT_FALSE(PltLines(app, 0));
  EXPECT_EQ(app.cmd.pendingKey, Ext(73));
  EXPECT_TRUE(plat.screen.Of("line").empty());
  EXPECT_EQ(plat.screen.Of("pset").size(), 1u);
}

// A label is printed when its own range is at least the view's 64. The latitudes differ so that
// the labels fall on separate rows and can't overwrite one another.
TEST_F(PaintTest, LabelsBelowTheViewRangeAreNotPrinted) {
  View(39, 77, 64);
  slot.labelCount = 3;
  slot.labels[1] = {"High", 39, 77, 128};
  slot.labels[2] = {"Same", 39.3f, 77, 64};
  slot.labels[3] = {"Low", 38.5f, 77, 32};
  PaintLabels(app, 0);
  // The centre is pixel (320, 175): text row 12 (175 / 14 rounded to even),
  // ending at column 39.
  EXPECT_EQ(plat.screen.Row(12), Space(35) + "High");
  EXPECT_TRUE(plat.screen.Printed("Same"));
  EXPECT_FALSE(plat.screen.Printed("Low"));
}

// The prefix $/4 gives a symbol and its colour and isn't printed. x 304 is column 38 counted from
// 0 (304 / 8), so Word ends in the column before it, after 33 blanks.
TEST_F(MapFixture, TextAtPointPaintsASymbolAndEndsLeftOfThePoint) {
  View(39, 77, 64);
  TextAtPoint(app, 304, 175, "$/4Word", 0);
  EXPECT_EQ(plat.screen.Row(12), Space(33) + "Word");
  EXPECT_EQ(plat.screen.point(304, 175), 4) << "red dot at the point";

  struct Bound {
    Single x, y;
    int rowOffset;
    bool printed;
  };
  // The edges are tested in pixels, not in text cells: y 28 and 29 both come to row 2, yet only 29
  // prints. x must lie above 40 and below 632, y above 28 and below 336.
  const Bound bounds[] = {{304, 29, 0, true},   {304, 28, 0, false}, {304, 335, 0, true},
                          {304, 336, 0, false}, {631, 100, 0, true}, {632, 100, 0, false},
                          {41, 100, 0, true},   {40, 100, 0, false}};
  for (const Bound& b : bounds) {
    plat.screen.Forget();
    TextAtPoint(app, b.x, b.y, "Town", b.rowOffset);
    EXPECT_EQ(plat.screen.Printed("Town"), b.printed) << b.x << "," << b.y;
  }
  plat.screen.Forget();
  // 182 / 14 is row 13; the offset takes one off.
  TextAtPoint(app, 304, 182, "Name", 1);
  EXPECT_EQ(plat.screen.Row(12), Space(33) + "Name") << "row offset 1 sits a row higher";
}

// Longitude counts positive to the west, so 76.9 lies east of 77 and to the right. At range 64 a
// degree of latitude is 10000 / 64 = 156.25 pixels, which the vertical scale brings down to about
// 89.
TEST_F(MapFixture, TransformPutsEastRightNorthUpAndScalesByRange) {
  View(39, 77, 64);
  ScreenPoint c = ToScreen(app, 39, 77);
  EXPECT_FLOAT_EQ(c.x, 320);
  EXPECT_FLOAT_EQ(c.y, 175);
  ScreenPoint ne = ToScreen(app, 39.1f, 76.9f);
  EXPECT_GT(ne.x, 320);
  EXPECT_LT(ne.y, 175);
  // 200 pixels across stand for the range: 64 miles of longitude at 39 N.
  Single degrees = 64 / (69.1f * std::cos(39 / 57.296f));
  EXPECT_NEAR(ToScreen(app, 39, 77 - degrees).x - 320, 200, 3);

  app.screen.yCentre = 100;
  app.screen.verticalScale = 0.5714286;
  EXPECT_FLOAT_EQ(ToScreen(app, 39, 77).y, 100);
  EXPECT_NEAR(ToScreen(app, 38, 77).y - 100, 156.25 * 0.5714286, 0.01);
}

// y 360 and 500 both lie at or past the lower limit, so they give the same point. The squeeze
// works about column 320: x 0 moves further right at the top than at y 340.
TEST_F(MapFixture, PerspectiveClampsLowPointsAndKeepsTheCentreColumn) {
  ScreenPoint a = Perspective(app, {100, 360});
  ScreenPoint b = Perspective(app, {100, 500});
  EXPECT_FLOAT_EQ(a.x, b.x);
  EXPECT_FLOAT_EQ(a.y, b.y);
  for (Single y : {0.0f, 100.0f, 175.0f, 300.0f})
    EXPECT_NEAR(Perspective(app, {320, y}).x, 320, 1e-3);
  // Higher on the screen is squeezed towards the middle.
  ScreenPoint top = Perspective(app, {0, 0}), low = Perspective(app, {0, 340});
  EXPECT_GT(top.x, low.x);
  EXPECT_LT(top.y, low.y);
}

}  // namespace
}  // namespace toka::maptest
