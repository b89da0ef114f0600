// Grid-square mode: the own position is the locator of the own station's
// place, in both own records.
#include "control/App.h"
#include "map/Stations.h"
#include "map/overlays/Overlays.h"

namespace toka {

void GridSquareOwnPosition(App& app) {
  StationLists& l = app.lists;
  std::string& own = l.plist[0];
  std::string& latest = l.latest[0];
  if (!app.settings.gridSquare) {
    SetMid(latest, 18, l.positionStamp);
    SetMid(own, 18, l.positionStamp);
    return;
  }
  ShowStation(app, 0);
  const std::string square = "@" + GridSquares(app) + "]";
  SetMid(latest, 18, square);
  SetMid(own, 18, square);
  SetMid(own, 45, Fit(Mid(latest, 26), static_cast<int>(own.size()) - 44));
}

}  // namespace toka
