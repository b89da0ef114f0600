// Range rings around the screen centre and the bearing and range from the
// map centre to the cursor.
#include <cmath>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/TextOut.h"
#include "core/Geodesy.h"
#include "map/overlays/Overlays.h"

namespace toka {

namespace {

constexpr int kRingColour = 7;
constexpr int kReadoutBoxColour = 9;
constexpr Single kReadoutRange = 512;
constexpr std::uint16_t kDashed = 255;

int Px(double v) {
  return static_cast<int>(std::lround(v));
}

}  // namespace

// The outer ring's radius is pixelsPerDegree x mapRange / 51 and the inner one is half of it: 100
// pixels per degree at range 51 gives 100 and 50 pixels.
void RangeRings(App& app) {
  const MapView& v = app.map.view;
  const Settings& s = app.settings;
  Display& d = app.plat.display();
  const double yc = app.screen.yCentre;
  const double ppd = v.pixelsPerDegree;
  d.circle(320, yc, ppd * s.mapRange / 51, kRingColour);
  d.circle(320, yc, ppd * s.mapRange / 102, kRingColour);
  // From range 512 up only the rings are drawn, without read-out or cursor line.
  if (!(s.mapRange < kReadoutRange)) return;
  const BearingRange br = BearingAndRange(s.mapLat, s.mapLon, v.cursorLat, v.cursorLon, v.cosLat);
  PrintAt(app, 4, 1, " B/R " + BearingText(br.bearing) + NumText(br.range) + "mi");
  d.box(0, 0, 123, RowPixel(app, 4), kReadoutBoxColour, false);
  // The screen centre stands for the map centre, so this dashed line follows the bearing just
  // printed.
  d.line(320, Px(yc), Px(v.cursorX), Px(v.cursorY), kRingColour, kDashed);
}

void RangeRingsPlot(App& app) {
  RangeRings(app);
}

}  // namespace toka
