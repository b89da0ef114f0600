// Station drawing not built yet: these do nothing until their code lands.
#include "control/App.h"
#include "map/Stations.h"

namespace toka {

void DrwUnit(App&, int, const std::string&, Single, const std::string&, int, int) {}
void DrawAllStations(App&) {}
void FilterBanner(App&) {}
void HookAtCursor(App&) {}
void BrowseStations(App&, int) {}
void PlotStation(App&) {}
void ShowStation(App&, int) {}
Single AgeHours(const App&, const std::string&) { return 0; }

}  // namespace toka
