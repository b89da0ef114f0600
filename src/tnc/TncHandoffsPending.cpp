// Stand-ins for work whose owning code has not landed yet.
#include "control/App.h"
#include "tnc/TncHandoffs.h"

namespace toka {

bool DecodeNmeaFix(App&, const std::string&, const std::string&) {
  return false;
}
void ClearGpsPlotRequests(App&) {}
void PlotGpsRequests(App&) {}
bool ZoomBarOpen(App&) {
  return false;
}
void PickZoomFactor(App&) {}
void OpenZoomBar(App&) {}
void MapCursorPixel(App&, int& x, int& y) {
  x = 320, y = 175;
}

}  // namespace toka
