// The coverage circle a station is drawn with while a plot mode is on:
// PHG range, or the DF signal circle of the signal plot.
#include <algorithm>
#include <cmath>

#include "control/App.h"
#include "df/Phg.h"
#include "map/stations/StationHandoffs.h"

namespace toka {

void DrawCoverageCircle(App& app, const std::string& record, Single x, Single y, int colour,
                        int level) {
  const int mode = app.map.plotMode;
  const RecordCode rc = CodeForRecord(record, At(record, 44));
  const bool signal = Left(rc.code, 3) == "DFS";
  if (mode == 3 && signal) return;
  const double miles = PhgRadiusMiles(rc.code, mode);
  const MapView& v = app.map.view;
  double cx = x;
  double cy = y;
  const int d = At(rc.code, 7) - '0';
  if (d > 0 && d <= 9) {
    // One third of the radius toward the favoured direction.
    const double a = (90 - d * 45) / 57.3;
    const double cosLat = v.cosLat != 0 ? v.cosLat : 1;
    const double north = std::sin(a) * (miles / 3) / 60;
    const double east = std::cos(a) * (miles / 3) / (60 * cosLat);
    cx += east * v.pixelsPerDegree * v.xFactor;
    cy -= north * v.pixelsPerDegree * app.screen.verticalScale;
  }
  const double r = miles * v.pixelsPerDegree / 51;
  Display& dsp = app.plat.display();
  if (mode == 2) {
    const int c = SignalLevelColour(level);
    dsp.circle(cx, cy, r, c);
    auto px = [](double v) {
      return static_cast<int>(std::lround(std::clamp(v, -32000.0, 32000.0)));
    };
    dsp.pset(px(cx), px(cy), c);
    return;
  }
  dsp.circle(cx, cy, r, colour);
}

}  // namespace toka
