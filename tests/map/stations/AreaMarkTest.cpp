// An area object drawn where no station record gives it a size: the filter
// banner, a "$" map label and the symbol chart show a small box in the
// colour, not a shape reaching out to the screen corner.
#include <gtest/gtest.h>

#include <functional>

#include "map/MapGeometry.h"
#include "map/MapView.h"
#include "map/TextAtPoint.h"
#include "map/stations/StationFixture.h"
#include "map/symbols/SymbolChart.h"

namespace toka {
namespace {

class AreaMarkTest : public test::StationTest {};

TEST_F(AreaMarkTest, AreaObjectOnItsOwnIsASmallBox) {
  const ChartSpot chart = SymbolChartSpot('l', 1);
  struct Case {
    const char* caller;
    std::function<void()> paint;
    int x, y, colour;
    int farX, farY;  // a point the old picture covered
  } cases[] = {
      {"banner",
       [&] {
         app.map.selection = "l";
         FilterBanner(app);
       },
       276, 8, 15, 276, 100},
      {"label", [&] { TextAtPoint(app, 400, 200, "$lEZone", 0); }, 400, 200, 14, 400, 150},
      {"chart", [&] { SymbolChart(platform.framebuffer(), MapSymbolContext(app)); }, chart.x,
       chart.y, 14, chart.x, chart.y - 16},
  };
  for (const Case& c : cases) {
    platform.framebuffer().cls();
    c.paint();
    EXPECT_EQ(Pixel(c.x - 5, c.y - 4), c.colour) << c.caller << ": box corner";
    EXPECT_EQ(Pixel(c.x, c.y), c.colour) << c.caller << ": centre";
    EXPECT_EQ(Pixel(c.farX, c.farY), 0) << c.caller << ": nothing far from the point";
    EXPECT_EQ(Pixel(c.x - 10, c.y), 0) << c.caller;
  }
}

}  // namespace
}  // namespace toka
