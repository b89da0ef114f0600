// Stand-ins for work whose owning code has not landed yet, and the links to
// the map's zoom bar and cursor.
#include "control/App.h"
#include "map/MapView.h"
#include "tnc/TncHandoffs.h"

namespace toka {

bool DecodeNmeaFix(App&, const std::string&, const std::string&) {
  return false;
}
void ClearGpsPlotRequests(App&) {}
void PlotGpsRequests(App&) {}

bool ZoomBarOpen(App& app) {
  return app.map.zoomBarOpen;
}
void PickZoomFactor(App& app) {
  PickZoomBar(app);
}
void MapCursorPixel(App& app, int& x, int& y) {
  x = static_cast<int>(app.map.view.cursorX);
  y = static_cast<int>(app.map.view.cursorY);
}

}  // namespace toka
