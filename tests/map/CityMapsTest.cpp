// The default map set as a user sees it: a redraw over each city of the set
// at range 32 picks the city's own map and paints coasts, lake shores,
// borders and rivers where the city has them, and no land lines out on a
// large lake.
#include <fstream>
#include <sstream>

#include "map/MapFiles.h"
#include "map/MapFixture.h"
#include "map/MapView.h"

namespace toka::maptest {
namespace {

std::string ReadData(const std::string& name) {
  std::ifstream f(std::string(TOKA_SOURCE_DIR) + "/data/" + name, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Palette colours of the line types.
constexpr int kWater = 3;   // rivers, smaller lakes
constexpr int kBorder = 6;  // state and province lines
constexpr int kCounty = 8;  // county lines
constexpr int kShore = 11;  // coasts and large lake shores

// A rectangle of the screen in pixels.
struct Box {
  int x1, y1, x2, y2;
};

// The map part of the screen: below the top text row and above the scale
// bar and status rows.
constexpr Box kMapArea{0, 14, 639, 307};

struct CityMapsTest : MapFixture {
  CityMapsTest() {
    Put("MAPLIST.TOK", ReadData("MAPLIST.TOK"));
    LoadMapList(app, "MAPLIST.TOK", true);
    for (int i = 1; i <= app.map.listCount; ++i) {
      const std::string& name = app.map.list[i].name;
      Put("MAPS\\" + name, ReadData("MAPS/" + name));
    }
  }

  int Count(int colour, Box b = kMapArea) {
    const Framebuffer& fb = station.platform.framebuffer();
    int n = 0;
    for (int y = b.y1; y <= b.y2; ++y) {
      for (int x = b.x1; x <= b.x2; ++x) n += fb.point(x, y) == colour;
    }
    return n;
  }

  void Show(Single lat, Single lon) {
    app.settings.mapLat = app.map.view.cursorLat = lat;
    app.settings.mapLon = app.map.view.cursorLon = lon;
    app.settings.mapRange = 32;
    ShowMap(app);
  }
};

TEST_F(CityMapsTest, EachCityShowsItsOwnMapWithItsWaterAndBorders) {
  struct City {
    const char* map;
    Single lat, lon;
    bool shore, water, border;
    Box lake;  // open water of a large lake: no land lines there (empty: none)
  };
  const City cities[] = {
      {"NYCC.MAP", 40.71f, 74.01f, true, false, true, {}},
      {"CHIC.MAP", 41.88f, 87.63f, true, false, true, {460, 30, 620, 130}},
      {"LAXC.MAP", 34.05f, 118.24f, true, false, false, {}},
      {"DENC.MAP", 39.74f, 104.99f, false, false, false, {}},
      {"TORC.MAP", 43.65f, 79.38f, true, false, false, {440, 125, 620, 170}},
      {"SEAC.MAP", 47.61f, 122.33f, true, false, false, {}},
      {"LONC.MAP", 51.51f, 0.13f, false, true, true, {}},
      {"PARC.MAP", 48.86f, -2.35f, false, true, true, {}},
      {"BERC.MAP", 52.52f, -13.40f, false, true, true, {}},
      {"ROMC.MAP", 41.90f, -12.50f, true, false, true, {}},
      {"MADC.MAP", 40.42f, 3.70f, false, true, true, {}},
  };
  for (const City& c : cities) {
    SCOPED_TRACE(c.map);
    Show(c.lat, c.lon);
    ASSERT_EQ(app.map.list[app.map.current].name, c.map);
    const int lines = Count(kShore) + Count(kWater) + Count(kBorder) + Count(kCounty);
    EXPECT_GT(lines, 200) << "a city map with hardly any lines";
    if (c.shore) {
      EXPECT_GT(Count(kShore), 100);
    }
    if (c.water) {
      EXPECT_GT(Count(kWater), 50);
    }
    if (c.border) {
      EXPECT_GT(Count(kBorder), 50);
    }
    if (c.lake.x2 > 0) {
      EXPECT_EQ(Count(kCounty, c.lake) + Count(kBorder, c.lake), 0) << "land lines on the lake";
    }
  }
}

TEST_F(CityMapsTest, WaterAndBordersFollowTheirSwitches) {
  struct Switch {
    bool MapFeatures::*flag;
    int colour;
  };
  for (const Switch s : {Switch{&MapFeatures::water, kWater}, {&MapFeatures::borders, kBorder}}) {
    app.map.features.*s.flag = true;
    Show(48.86f, -2.35f);  // Paris: the Seine and the departments
    const int on = Count(s.colour);
    EXPECT_GT(on, 50);
    // Switched off, only the first point of each line is still plotted.
    app.map.features.*s.flag = false;
    Show(48.86f, -2.35f);
    EXPECT_LT(Count(s.colour), on / 10);
    app.map.features.*s.flag = true;
  }
}

}  // namespace
}  // namespace toka::maptest
