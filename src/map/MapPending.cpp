// Map operations not built yet: they do nothing until their code lands.
#include "control/App.h"
#include "map/MapFiles.h"
#include "map/MapView.h"

namespace toka {

// None of these definitions reads or changes the app: Perspective hands its point back unchanged,
// ToScreen gives the zero point, and the others do nothing or return an empty string or false,
// which from FollowStation means that the view did not move.
ScreenPoint ToScreen(const App&, Single, Single) { return {}; }
ScreenPoint Perspective(const App&, ScreenPoint p) { return p; }
void ShowMap(App&) {}
void ReDraw(App&) {}
std::string PlotCur(App&) { return {}; }
void MoveCursor(App&, int, int) {}
void ZoomView(App&, Single) {}
void RecallView(App&, int) {}
void StoreView(App&, int) {}
void FitAllStations(App&) {}
void CursorToCentre(App&) {}
bool FollowStation(App&, Single, Single, bool) { return false; }
bool MapKey(App&, const std::string&) { return false; }
void LoadMapList(App&, const std::string&, bool) {}
void MapMenu(App&) {}
void FeatureMenu(App&) {}
std::string FeaturesOffLine(const App&) { return {}; }

}  // namespace toka
