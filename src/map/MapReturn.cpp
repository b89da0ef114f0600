// The return to the map and the mouse zoom bar. The map's keys are in the
// one key table of the dispatcher (control/Keys.cpp).
#include "control/CommandHandoffs.h"
#include "control/LoopHandoffs.h"
#include "map/MapFiles.h"
#include "map/MapGeometry.h"
#include "map/MapHandoffs.h"
#include "map/MapView.h"
#include "map/Stations.h"

namespace toka {

namespace {
constexpr char kHomeScan = 71;  // the Home key handed on after a pick
}  // namespace

void ReturnToMap(App& app) {
  if (!ShowMapPage(app)) ShowMap(app);
}

Single ZoomBarFactor(Single x) {
  if (x < 224) return 1.0f / 32;
  static constexpr Single kEdges[] = {248, 272, 296, 320, 344, 368, 392, 416, 440};
  static constexpr Single kFactors[] = {1.0f / 16, 1.0f / 8, 0.25f, 0.5f, 1, 2, 4, 8, 16};
  for (int i = 0; i < 9; ++i)
    if (x <= kEdges[i]) return kFactors[i];
  return 32;
}

void OpenZoomBar(App& app) {
  MapState& m = app.map;
  const Single k = VerticalFactor(app);
  m.zoomLat = m.view.cursorLat;
  m.zoomLon = m.view.cursorLon;
  PrintAt(app, app.screen.textRows / 2, 27, "ZOOM .1 .2 .5  1  2  4  8  16");
  app.plat.display().box(194, static_cast<int>(154 * k), 448, static_cast<int>(168 * k), 14, false);
  m.zoomBarOpen = true;
}

std::string PickZoomBar(App& app) {
  MapState& m = app.map;
  if (!m.zoomBarOpen) return "";
  m.zoomBarOpen = false;
  app.settings.mapRange *= ZoomBarFactor(m.view.cursorX);
  m.view.cursorLat = m.zoomLat;
  m.view.cursorLon = m.zoomLon;
  return std::string(1, '\0') + static_cast<char>(kHomeScan);
}

}  // namespace toka
