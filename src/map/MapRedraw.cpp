// ShowMap and ReDraw: choosing the map for the view and painting the map
// screen in its fixed order.
#include <algorithm>
#include <cmath>

#include "control/CommandHandoffs.h"
#include "control/Config.h"
#include "core/Position.h"
#include "map/MapFiles.h"
#include "map/MapGeometry.h"
#include "map/MapHandoffs.h"
#include "map/MapView.h"
#include "map/Stations.h"

namespace toka {

namespace {

// Paints the map screen. ShowMap computes cosLat and lets SelectMap choose a list entry, then
// passes to ShowMapNoSelect, which can also be entered directly to keep the current entry. That
// function loads the map, limits the range and calls ReDraw for the picture, then adds the cursor,
// plots and stations. ReDraw sets the transform before it paints, since lines and labels are
// placed by it.
constexpr Single kMinRange = 0.125f;
constexpr Single kMaxRange = 8192;

// Drawing goes to the map page: page 1 when there are two.
void MapPage(App& app) {
  const int page = app.screen.twoPages ? 1 : 0;
  app.plat.display().setPages(page, page);
  app.screen.shownPage = page;
}

void SetTransform(App& app) {
  MapState& m = app.map;
  MapView& v = m.view;
  const Single k = VerticalFactor(app);
  // ToScreen reads this and xFactor, so both must be set before the origin is projected below. A
  // range of 64 gives 156.25 pixels per degree.
  v.pixelsPerDegree = 10000 / app.settings.mapRange;
  v.xFactor = 1.3714286f * v.cosLat;
  app.screen.cursorStepScale = v.pixelsPerDegree * k;
  const MapSlot& slot = m.slots[m.currentSlot];
  MapTransform& t = m.transform;
  // The scale is in grid units per degree, so this is pixels per grid unit.
  t.sy = v.pixelsPerDegree / slot.scale;
  t.sx = t.sy * v.xFactor;
  // Only x is taken here and only y on the next line, so the 0 passed for the other coordinate has
  // no effect.
  t.x0 = ToScreen(app, 0, slot.originLon).x;
  t.y0 = ToScreen(app, slot.originLat, 0).y;
}

const std::string& ShownName(const App& app) {
  const MapState& m = app.map;
  const std::string& name = m.slots[m.currentSlot].name;
  return name.empty() ? m.list[m.current].name : name;
}

void ScaleBar(App& app) {
  const int n = app.screen.textRows;
  const Single k = VerticalFactor(app);
  PrintAt(app, n, 16, "|<--" + NumText(app.settings.mapRange) + "Statute Mi -->");
  PrintAt(app, n, 40, "|");
  app.plat.display().box(120, static_cast<int>(348 * k), 320, static_cast<int>(349 * k), 14, false);
}

void TrackMemoryNote(App& app) {
  const int n = app.screen.textRows;
  PrintAt(app, n, 54, "Track Memory is" + NumText(TrackFillPercent(app.lists)) + "% full.");
  app.plat.display().box(416, RowTop(app, n), 639, RowBottom(app, n), 4, false);
}

bool LinesWanted(const App& app) {
  const MapState& m = app.map;
  // A coarse map loses its lines when zoomed in: at scale 10 they are drawn from range 32 upwards.
  return m.features.all && !(app.settings.mapRange < 320 / m.slots[m.currentSlot].scale) &&
         m.view.redrawMode != 1;
}

}  // namespace

void ReDraw(App& app) {
  MapState& m = app.map;
  MapView& v = m.view;
  Display& d = app.plat.display();
  // Modes 1 and 99 keep the picture and paint over it.
  if (v.redrawMode == 0) {
    d.cls();
    app.msgs.trafficShown = false;
    // The cleared page no longer shows the top-row notices kept on the map.
    app.screen.modeWordShown = app.screen.trackNoticeShown = false;
    v.cursorX = v.cursorY = 0;
  }
  // A locked view stays on its slot, whichever slot was current before.
  if (v.lock != -1) m.currentSlot = v.lock;
  SetTransform(app);
  PrintAt(app, 1, 54, " ReDrawing " + ShownName(app));
  if (m.features.labels) PaintLabels(app, m.currentSlot);
  MakeOwnStamps(app);
  // A key press can end the lines early; it waits in pendingKey while the rest of the picture is
  // finished.
  if (LinesWanted(app)) PltLines(app, m.currentSlot);
  // Reset only after LinesWanted has read it, so that the next redraw clears again unless a caller
  // asks otherwise.
  v.redrawMode = 0;
  m.slots[m.currentSlot].useCount += 1;
  ScaleBar(app);
  FeaturesOffLine(app);
  PaintMapBorders(app);
  TrackMemoryNote(app);
  if (v.lock != -1) d.box(1, 1, 639, RowTop(app, app.screen.textRows), 15, false);
}

void ShowMapNoSelect(App& app) {
  MapState& m = app.map;
  Settings& s = app.settings;
  MapPage(app);
  FindOrLoadMap(app);
  if (!m.mapLoaded) {
    PrintAt(app, 1, 1, "Can't find MAPS!  Did you use PKUNZIP -d when you installed TOKA???");
    RequestQuit(app);
    return;
  }
  // The negated test also turns a NaN range into the minimum.
  if (!(s.mapRange >= kMinRange)) s.mapRange = kMinRange;
  s.mapRange = std::min(s.mapRange, kMaxRange);
  ReDraw(app);
  m.pageValid = true;
  app.screen.mapRedrawNeeded = false;
  // The cursor returns to the centre before PlotCur draws it.
  m.view.cursorLat = s.mapLat;
  m.view.cursorLon = s.mapLon;
  PlotCur(app);
  if (m.dfPlot) DrawDfPlot(app);
  if (m.view.threeD) PaintAltitudeScale(app);
  // A key that arrived during the lines skips the stations, so it is not held up by their drawing.
  if (app.cmd.pendingKey.empty()) DrawAllStations(app);
  if (app.lists.hooked >= 0) HookAtCursor(app);
  FirstRunPositionPrompt(app);
  if (!m.showAll) FilterBanner(app);
}

void ShowMap(App& app) {
  app.screen.screenMode = "MAP";
  Settings& s = app.settings;
  app.map.view.cosLat = std::cos(s.mapLat / kDegreesPerRadian);
  SelectMap(app, s.mapLat, s.mapLon, s.mapRange, app.map.view.cosLat);
  ShowMapNoSelect(app);
}

}  // namespace toka
