// Maidenhead field lines over the map and the cursor's locator.
#include <algorithm>
#include <cmath>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/TextOut.h"
#include "map/MapView.h"
#include "map/overlays/Overlays.h"

namespace toka {

namespace {

constexpr int kLineColour = 1;
constexpr int kReadoutBoxColour = 10;
constexpr double kFar = 9999;
// Lines are drawn until they leave the screen; these bound the loops for a
// view whose scale would never get there.
constexpr double kMaxMeridianStep = 360;
constexpr double kMaxParallelStep = 180;

int Px(double v) {
  return static_cast<int>(std::lround(std::clamp(v, -32000.0, 32000.0)));
}

bool Even(double v) {
  return std::fmod(std::fabs(v), 2) == 0;
}

}  // namespace

std::string GridSquares(App& app) {
  const Settings& s = app.settings;
  const MapView& v = app.map.view;
  Display& d = app.plat.display();
  const double k = app.screen.verticalScale;
  double u = 1;
  double baseLat = Int(s.mapLat);
  double baseLon = Int(s.mapLon);
  double start = Even(Int(s.mapLon)) ? 0 : 1;
  if (s.mapRange >= 600) {
    u = 10;
    baseLat = Int(s.mapLat / 10) * 10;
    baseLon = Int(s.mapLon / 10) * 10;
    start = Even(Int(s.mapLon / 10)) ? 0 : 10;
  }
  const int bottom = Px(350 * k);
  for (double m = start; m <= kMaxMeridianStep; m += 2 * u) {
    const double east = ToScreen(app, S(s.mapLat), S(baseLon - m)).x;
    const double west = ToScreen(app, S(s.mapLat), S(baseLon + m)).x;
    d.line(Px(east), 0, Px(east), bottom, kLineColour);
    d.line(Px(west), 0, Px(west), bottom, kLineColour);
    if (east >= kFar) break;
  }
  for (double n = 0; n <= kMaxParallelStep; n += u) {
    const double south = ToScreen(app, S(baseLat - n), S(s.mapLon)).y;
    const double north = ToScreen(app, S(baseLat + n), S(s.mapLon)).y;
    d.line(0, Px(south), 640, Px(south), kLineColour);
    d.line(0, Px(north), 640, Px(north), kLineColour);
    if (south >= kFar * k) break;
  }
  const std::string loc = Locator(v.cursorLat, v.cursorLon);
  PrintAt(app, 4, 1, " Grid-SQ " + loc);
  d.box(0, RowPixel(app, 3), 123, RowPixel(app, 4), kReadoutBoxColour, false);
  return loc;
}

void GridSquarePlot(App& app) {
  GridSquares(app);
}

// FIND of a grid square: the map is centred on it; its lines and locator.
void DrawGridSquare(App& app, const std::string&) {
  GridSquares(app);
}

}  // namespace toka
