// The map side of a P-List update: the old position in the trail colour,
// the record stored, the map following a tracked station, the new position.
#include <optional>

#include "control/App.h"
#include "control/LoopHandoffs.h"
#include "core/Position.h"
#include "map/MapGeometry.h"
#include "map/MapView.h"
#include "map/Stations.h"
#include "map/stations/StationDisplay.h"
#include "map/stations/StationHandoffs.h"

namespace toka {

namespace {

// Reports holding "%" or "&" in the type, time or position columns are
// not positions and are neither stored nor drawn.
bool NotAPosition(const std::string& record) {
  for (const char c : MidView(record, 18, 26))
    if (c == '%' || c == '&') return true;
  return false;
}

}  // namespace

void PlotStation(App& app) {
  StationLists& l = app.lists;
  const int i = l.currentPList;
  const std::string record = l.plotBuffer;
  if (i < 0 || i >= kPListSlots || NotAPosition(record)) return;
  const bool onMap = app.screen.screenMode == "MAP" || app.screen.twoPages;
  const std::string& selection = app.map.selection;
  if (onMap) {
    // An entry without a position yet (a station new to the list) draws
    // nothing, so the map page need not be switched to.
    const RecordPosition was = ReadPosition(l.plist[i]);
    std::optional<MapPageScope> page;
    if (was.lat != 0 || was.lon != 0) page.emplace(app);
    DrwUnitAt(app, was, 0, l.plist[i], l.plistMark[i], selection, 0, 2);
  }
  RecordPListEntry(l, i, record, app.settings.posFilter30ft, [&app] { WriteTrackHistory(app); });
  if (onMap) {
    if (FollowingCurrent(app)) {
      const RecordPosition pos = ReadPosition(record);
      if (FollowStation(app, pos.lat, pos.lon, false)) ShowMap(app);
    }
    MapPageScope page(app);
    DrwUnit(app, 0, l.plist[i], l.plistMark[i], selection, 0, 1);
  }
  if (app.screen.screenMode == "POSITS" || app.screen.twoPages)
    RewritePositionsLine(app, i, " Pos");
  if (app.settings.streetMap) {
    StreetsOutput(app);
    MarkDeviceServiced(app);
  }
}

}  // namespace toka
