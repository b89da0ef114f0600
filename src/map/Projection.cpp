// The screen transform, the 3-D perspective and its altitude scale.
#include <cmath>

#include "map/MapGeometry.h"
#include "map/MapView.h"

namespace toka {

namespace {

// The picture "###,###": a whole number right-aligned in 7 characters with
// a comma between thousands.
std::string Thousands(double v) {
  long long n = RoundEven(v);
  std::string digits = std::to_string(n);
  std::string out;
  int count = 0;
  // Working from the last digit puts the commas in the right places: 12345 becomes "12,345", then
  // gets one leading space.
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (count > 0 && count % 3 == 0) out.insert(out.begin(), ',');
    out.insert(out.begin(), *it);
    ++count;
  }
  while (out.size() < 7) out.insert(out.begin(), ' ');
  return out;
}

}  // namespace

ScreenPoint ToScreen(const App& app, Single lat, Single lon) {
  const MapView& v = app.map.view;
  const Settings& s = app.settings;
  // Longitude is west-positive, so a point west of the centre gives a negative difference and
  // falls left of 320.
  return {320 + (s.mapLon - lon) * v.pixelsPerDegree * v.xFactor,
          S(app.screen.yCentre) + (s.mapLat - lat) * v.pixelsPerDegree * VerticalFactor(app)};
}

ScreenPoint Perspective(const App& app, ScreenPoint p) {
  const Single k = VerticalFactor(app);
  const Single yc = S(app.screen.yCentre);
  const Single b = 700 * k;
  const Single a = k * (b * 350) / 4;
  // The cap keeps the divisor below positive: with k = 1, b is 700 and b - y is at least 340.
  Single y = std::fmin(p.y, 360.0f);
  Single y2 = a / (b - y) + 175;
  // A point at x = 320 stays at 320 whatever y2 is; others spread out from there as y2 grows.
  Single x2 = 640 - y2 * (320 / yc) + (y2 - yc) * p.x / yc;
  return {x2, y2};
}

ScreenPoint MapPoint(const App& app, Single lat, Single lon) {
  ScreenPoint p = ToScreen(app, lat, lon);
  return app.map.view.threeD ? Perspective(app, p) : p;
}

void PaintAltitudeScale(App& app) {
  app.plat.display().box(584, 14, 640, 340, 8, true);
  PrintAt(app, 3, 74, "ALT(ft)");
  for (int i = 0; i <= 4; ++i) {
    double v = static_cast<double>(i) * app.settings.mapRange * 1000;
    // Larger values would not fit the seven characters. At range 256 the marks stop at 768,000.
    if (v < 999999) PrintAt(app, 21 - 4 * i, 74, Thousands(v));
  }
}

}  // namespace toka
