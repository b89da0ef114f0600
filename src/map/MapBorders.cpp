// The map-border display: centre crosses of the maps that suit the view,
// and in borders mode the areas of all larger maps of the list.
#include <algorithm>

#include "decode/Handoffs.h"
#include "map/MapFiles.h"
#include "map/MapGeometry.h"
#include "map/MapPixels.h"
#include "map/MapView.h"
#include "map/TextAtPoint.h"

namespace toka {

namespace {

// The last true test wins, so the limits must stay in rising order. A range of 40 passes the tests
// for 8, 16 and 32 and ends as 14; 8 itself keeps 15.
int BorderColour(Single range) {
  int colour = 15;
  if (range > 8) colour = 9;
  if (range > 16) colour = 10;
  if (range > 32) colour = 14;
  if (range > 64) colour = 12;
  if (range > 128) colour = 11;
  if (range > 256) colour = 13;
  return colour;
}

void CentreCross(App& app, const MapListEntry& e, ScreenPoint p) {
  const Single range = app.settings.mapRange;
  // Both limits are strict: a map of range 64 gets its cross only in views over 32 and under 128.
  if (!(2 * e.range > range && range > e.range / 2)) return;
  const int colour = e.range >= range ? 14 : 15;
  const int x = Pixel(p.x), y = Pixel(p.y);
  Display& d = app.plat.display();
  d.line(x - 3, y, x + 3, y, colour);
  d.line(x, y - 3, x, y + 3, colour);
}

void BorderBox(App& app, const MapListEntry& e, ScreenPoint p, bool filledPass) {
  const MapView& v = app.map.view;
  const Single range = app.settings.mapRange;
  const Single k = VerticalFactor(app);
  if (!(e.range > S(app.screen.borderThreshold))) return;
  // A range of 60 spans one degree from centre to edge. In the width below k cancels out, leaving
  // 1.6 times the unscaled half height, narrowed by cosLat.
  const Single hh = e.range * v.pixelsPerDegree * k / 60;
  const Single hw = hh / (k * 400) * 640 * v.cosLat;
  // Maps of range 4096 and up stay outlines even in the filled pass.
  const bool filled = filledPass && e.range < 4096;
  app.plat.display().box(Pixel(p.x - hw), Pixel(p.y - hh), Pixel(p.x + hw), Pixel(p.y + hh),
                         BorderColour(e.range), filled);
  // A view of range 256 names only maps over 64; the name starts at the box's lower right corner.
  if (range / 4 < e.range) TextAtPoint(app, p.x + hw, p.y + hh, e.name, 1);
}

void Pass(App& app, bool filledPass) {
  const MapState& m = app.map;
  for (int i = 1; i <= m.listCount; ++i) {
    const MapListEntry& e = m.list[i];
    ScreenPoint p = MapPoint(app, e.lat, e.lon);
    CentreCross(app, e, p);
    if (m.bordersMode) BorderBox(app, e, p, filledPass);
  }
}

}  // namespace

void PaintMapBorders(App& app) {
  MapState& m = app.map;
  if (m.bordersMode) {
    // The reference makes the limits stick, so repeated F3 or F4 cannot run away. The upper limit
    // is applied last and wins: a view of range 0.4 gives 0.2, not 0.25.
    double& t = app.screen.borderThreshold;
    t = std::max(t, 0.25);
    t = std::min(t, static_cast<double>(app.settings.mapRange) / 2);
  }
  // Filled boxes go first, since a later fill would cover outlines and crosses already drawn.
  if (m.hierarchyMode) Pass(app, true);
  Pass(app, false);
  if (!m.bordersMode) return;
  const int n = app.screen.textRows;
  PrintAt(app, n - 1, 1,
          " Showing BORDERS of all MAPS in  MAPLIST.MAP file with ranges greater than" +
              NumText(app.screen.borderThreshold));
  PrintAt(app, n, 1,
          " Use SPACE BAR to cancel.  Use F3 to see smaller maps and F4 to see larger maps.");
  BoxRows(app, n - 1, n, 14);
}

void SmallerBorders(App& app) {
  app.screen.borderThreshold /= 2;
  if (app.screen.screenMode != "MAP") ReturnToMap(app);  // not over a list
  PaintMapBorders(app);
}

void LargerBorders(App& app) {
  // Raising the threshold drops boxes, which only a redraw can take off the screen; lowering it
  // just adds some, so F3 can paint over the map.
  app.screen.borderThreshold *= 2;
  ShowMap(app);
}

// Borders or hierarchy on the map: the bottom-row echo keeps off them.
bool MapOutlineDrawing(App& app) {
  return app.map.bordersMode || app.map.hierarchyMode;
}

}  // namespace toka
