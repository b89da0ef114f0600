// Range rings, grid squares and the CAP grid over the map.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "map/MapFixture.h"
#include "map/overlays/Overlays.h"

namespace toka::maptest {
namespace {

// Draws each overlay on an in-memory screen and checks it through the recorded draw calls, picked
// out by kind and colour, and through the text rows. A test first sets the transform with View,
// then where needed the cursor, and then calls the overlay. The cursor's degrees and pixels are
// set separately here, so they agree just where a test makes them. The chart table that CapGrid
// reads stays in the application between calls, which the missing-file test relies on.
struct OverlaysTest : MapFixture {
  OverlaysTest() {
    app.screen.screenMode = "MAP";
    screen.Forget();
  }
  void Cursor(Single lat, Single lon, Single x, Single y) {
    app.map.view.cursorLat = lat;
    app.map.view.cursorLon = lon;
    app.map.view.cursorX = x;
    app.map.view.cursorY = y;
  }
  // Chart boxes; the empty entries of a short table give points at 0, 0.
  size_t ChartBoxes() const {
    size_t n = 0;
    for (const DrawCall& c : screen.Of("box"))
      if (c.colour == 14 && (c.x1 != c.x2 || c.y1 != c.y2)) ++n;
    return n;
  }
  std::vector<DrawCall> Lines(int colour) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : screen.Of("line"))
      if (c.colour == colour) out.push_back(c);
    return out;
  }
};

TEST(Locator, OfAPosition) {
  // Longitude is positive to the west. For 39.5, 76.375 the distance east of the date line is
  // 103.625: 5 fields of 20 degrees give F, one step of 2 gives 1, and the remaining 1.625 x 12
  // gives 19, the letter t. Latitude 129.5 above the pole gives M, 9 and m in the same way, with
  // steps of 10, 1 and 1/24 degree.
  const std::tuple<Single, Single, const char*> cases[] = {
      {39.5f, 76.375f, "FM19tm"}, {39.5f, 76.0f, "FM29am"},     {-33.9f, -151.2f, "QF56oc"},
      {0, 0, "JJ00aa"},           {89.99f, -179.99f, "RR99xx"}, {-90, 180, "AA00aa"},
      {95, -400, "RR99xx"},  // off the globe: held to its edge
  };
  for (auto [lat, lon, loc] : cases) EXPECT_EQ(Locator(lat, lon), loc) << lat << " " << lon;
}

TEST_F(OverlaysTest, RangeRingsAndTheBearingRangeReadout) {
  View(39.5f, 76.5f, 8);
  // The pixels match the degrees: 0.1 degree at 1250 pixels per degree is 125 pixels above the
  // centre row 175. The distance is about 6.9 miles due north, shown as 000 and 7.
  Cursor(39.6f, 76.5f, 320, 50);
  RangeRings(app);
  const auto circles = screen.Of("circle");
  // Two rings about the screen centre, the second at half the radius of the first.
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_EQ(circles[0].extra, 196);
  EXPECT_EQ(circles[1].extra, 98);
  EXPECT_EQ(circles[0].colour, 7);
  EXPECT_EQ(circles[0].x1, 320);
  EXPECT_EQ(circles[0].y1, 175);
  EXPECT_EQ(Row(4).substr(0, 16), " B/R 000 7 mi");
  EXPECT_TRUE(station.Framed(0, 0, 123, 56, 9));
  // The dashed line runs to the cursor. Pattern 255 sets half of the 16 bits.
  const auto dashed = Lines(7);
  ASSERT_EQ(dashed.size(), 1u);
  EXPECT_EQ(dashed[0].pattern, 255u);
  EXPECT_EQ(dashed[0].x2, 320);
  EXPECT_EQ(dashed[0].y2, 50);
}

TEST_F(OverlaysTest, NoReadoutFrom512Miles) {
  // From this range on the rings keep their size in pixels, but the bearing line, the box and the
  // text are left out.
  View(39.5f, 76.5f, 512);
  Cursor(40, 76, 330, 160);
  RangeRings(app);
  EXPECT_EQ(screen.Of("circle").size(), 2u);
  EXPECT_EQ(screen.Of("circle")[0].extra, 196);
  EXPECT_TRUE(Lines(7).empty());
  EXPECT_TRUE(screen.Of("box").empty());
  EXPECT_FALSE(screen.Printed("B/R"));
}

TEST_F(OverlaysTest, GridSquareLinesFallOnFieldEdges) {
  View(39.3f, 77.4f, 64);
  // The locator comes from the cursor's degrees, so its pixel position can stay at 0, 0.
  Cursor(39.5f, 76.375f, 0, 0);
  EXPECT_EQ(GridSquares(app), "FM19tm");
  EXPECT_EQ(Row(4).substr(0, 15), " Grid-SQ FM19tm");
  EXPECT_TRUE(station.Framed(0, 42, 123, 56, 10));
  std::set<int> meridians, parallels;
  const double ppd = 10000 / 64.0;
  for (const DrawCall& c : Lines(1)) {
    if (c.x1 == c.x2) {
      // Turns the pixel column back into degrees by undoing the transform. The result is rounded
      // to a whole degree, which absorbs the rounding of the line to a pixel.
      const double lon = 77.4 - (c.x1 - 320) / (ppd * app.map.view.xFactor);
      // Lines well outside the screen are ignored, with a margin of a few pixels at the edges.
      if (c.x1 > -5 && c.x1 < 645) meridians.insert(static_cast<int>(std::lround(lon)));
    } else {
      const double lat = 39.3 - (c.y1 - 175) / ppd;
      if (c.y1 > -5 && c.y1 < 355) parallels.insert(static_cast<int>(std::lround(lat)));
    }
  }
  // 640 pixels are about 3.6 degrees of longitude and 350 about 2.2 of
  // latitude: the even meridians 76 and 78, every parallel.
  EXPECT_EQ(meridians, (std::set<int>{76, 78}));
  EXPECT_EQ(parallels, (std::set<int>{39, 40}));
  // Far out the lines fall on tens: meridians on multiples of 20.
  screen.Forget();
  View(45, 95, 2048);
  GridSquares(app);
  for (const DrawCall& c : Lines(1)) {
    if (c.x1 != c.x2) continue;
    const double lon = 95 - (c.x1 - 320) / (10000 / 2048.0 * app.map.view.xFactor);
    // The added half degree keeps a line just short of a multiple from looking 20 degrees off:
    // 79.8 becomes 80.3 and leaves 0.3, near enough to 0.5.
    EXPECT_NEAR(std::fmod(std::fabs(lon) + 0.5, 20), 0.5, 0.6) << lon;
  }
}

// Two charts: the one under the cursor has 4 x 2 cells.
const char* const kCharts =
    "ALBTST 39.50  77.0 04 02\r\n"
    "OTHER  41.00  80.0 08 04\r\n";

TEST_F(OverlaysTest, CapGridAtCloseRangeNumbersTheCellsUnderTheCursor) {
  Put("SYSTEM\\CAPGRID.dat", kCharts);
  View(39.25f, 76.5f, 32);
  // Inside the first chart, which runs from 77 to 76 W and from 39.5 to 39 N: 4 x 2 cells of a
  // quarter degree. The second lies further north and west, so its cells get no numbers.
  Cursor(39.3f, 76.6f, 0, 0);
  CapGrid(app);
  const auto grid = Lines(13);
  ASSERT_FALSE(grid.empty());
  for (const DrawCall& c : grid) EXPECT_EQ(c.pattern, 0xFFFFu) << "only quarter degrees";
  // Quarter-degree meridians 0.25 degree apart: 0.25 * 312.5 * xFactor.
  std::vector<int> xs;
  for (const DrawCall& c : grid)
    if (c.x1 == c.x2 && c.x1 >= 0 && c.x1 <= 640) xs.push_back(c.x1);
  std::sort(xs.begin(), xs.end());
  // Sorted and with repeats removed, neighbouring entries are neighbouring meridians. The
  // tolerance below allows for rounding at both of them.
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  ASSERT_GE(xs.size(), 3u);
  EXPECT_NEAR(xs[1] - xs[0], 0.25 * 312.5 * app.map.view.xFactor, 1.5);
  // Boxes of both charts; the cells 1..8 of the one under the cursor, no names.
  EXPECT_EQ(ChartBoxes(), 2u);
  for (const char* n : {"  1", "  4", "  5", "  8"}) EXPECT_TRUE(screen.Printed(n)) << n;
  EXPECT_FALSE(screen.Printed("  9"));
  EXPECT_FALSE(screen.Printed("ALBTST"));
}

TEST_F(OverlaysTest, CapGridFarOutShowsOnlyTheNamedCharts) {
  Put("SYSTEM\\CAPGRID.dat", kCharts);
  View(40, 78, 128);
  // The cursor is again inside the first chart, so the missing cell numbers are due to the range
  // and not to its position.
  Cursor(39.3f, 76.6f, 0, 0);
  CapGrid(app);
  EXPECT_TRUE(Lines(13).empty());
  EXPECT_EQ(ChartBoxes(), 2u);
  EXPECT_TRUE(screen.Printed("ALBTST"));
  EXPECT_TRUE(screen.Printed("OTHER"));
  EXPECT_FALSE(screen.Printed("  1"));
}

TEST_F(OverlaysTest, CapGridCloseInDotsTheEighthDegrees) {
  Put("SYSTEM\\CAPGRID.dat", kCharts);
  View(39.25f, 76.5f, 8);
  CapGrid(app);
  std::set<unsigned> patterns;
  for (const DrawCall& c : Lines(13)) patterns.insert(c.pattern);
  // Solid lines for the quarter degrees, and 4369, which is hexadecimal 1111 or one pixel in four,
  // for the eighths between them.
  EXPECT_EQ(patterns, (std::set<unsigned>{0xFFFF, 4369}));
}

TEST_F(OverlaysTest, AMissingChartFileIsReportedAndTheGridDrawn) {
  View(39.25f, 76.5f, 32);
  CapGrid(app);
  EXPECT_EQ(app.err.lastError, 76) << "no SYSTEM folder";
  EXPECT_FALSE(Lines(13).empty());
  // Loaded at the next try once the file is there.
  Put("SYSTEM\\CAPGRID.dat", kCharts);
  // Cleared so that the check after the second call can see that call's own result. A failed load
  // must not count as done, or the file would not be read again.
  app.err.lastError = 0;
  CapGrid(app);
  EXPECT_EQ(app.err.lastError, 0);
  EXPECT_EQ(Left(app.map.capCharts[0], 6), "ALBTST");
  EXPECT_TRUE(app.map.capCharts[2].empty()) << "a short file leaves the rest as it was";
}

TEST_F(OverlaysTest, TheShippedChartTableHas37ChartsOnQuarterDegrees) {
  station.WriteHome("SYSTEM\\CAPGRID.dat", [] {
    std::ifstream in(std::string(TOKA_SOURCE_DIR) + "/data/SYSTEM/CAPGRID.dat", std::ios::binary);
    // Read as binary, so the line ends reach the parser just as they are in the file.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }());
  View(39, 77, 128);
  CapGrid(app);
  EXPECT_EQ(app.err.lastError, 0);
  for (const std::string& e : app.map.capCharts) {
    // Checked before the fields are cut, since they sit at fixed positions up to the 24th
    // character. The west field is five wide to hold values from 100 up.
    ASSERT_EQ(e.size(), 24u);
    const double north = Val(Mid(e, 8, 5));
    const double west = Val(Mid(e, 14, 5));
    const int cols = static_cast<int>(Val(Mid(e, 20, 2)));
    const int rows = static_cast<int>(Val(Mid(e, 23, 2)));
    EXPECT_TRUE(north > 20 && north < 50 && west > 60 && west < 126) << e;
    EXPECT_TRUE(cols > 0 && rows > 0) << e;
    // Quarter degrees are exact in binary, so an exact comparison works: 39.25 x 4 is 157 with no
    // remainder, while 39.3 x 4 leaves about 0.2.
    EXPECT_EQ(std::fmod(north * 4, 1), 0) << e;
    EXPECT_EQ(std::fmod(west * 4, 1), 0) << e;
  }
  EXPECT_EQ(Left(app.map.capCharts[0], 3), "ALB");
}

}  // namespace
}  // namespace toka::maptest
