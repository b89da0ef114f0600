// Hooking a station with Enter, browsing with + and -, showing a station.
#include <algorithm>
#include <cmath>

#include "control/App.h"
#include "core/Position.h"
#include "map/MapView.h"
#include "map/Stations.h"
#include "map/stations/StationDisplay.h"
#include "map/stations/StationHandoffs.h"
#include "map/stations/StationLinks.h"

namespace toka {

namespace {

constexpr const char* kNothingFound = "Nothing found...";
constexpr const char* kOffScreenNote =
    " NOTE:  STATION IS OFF SCREEN.   HIT HOME KEY TO RE-CENTER and RE-DRAW MAP     ";

// The highest P-List index within range x 0.0008 degrees of the cursor on
// both axes, or -1.
int StationAtCursor(App& app) {
  const Single reach = ViewRange(app) * 0.0008f;
  const StationLists& l = app.lists;
  for (int i = std::min(l.plistCount, kPListSlots - 1); i >= 0; --i) {
    const RecordPosition p = ReadPosition(l.plist[i]);
    if (std::fabs(p.lon - CursorLon(app)) < reach && std::fabs(p.lat - CursorLat(app)) < reach)
      return i;
  }
  return -1;
}

void NothingFound(App& app) {
  const int rows = app.screen.textRows;
  const double h = app.screen.rowHeight;
  PrintAt(app, rows - 3, 1, kNothingFound);
  app.plat.display().box(0, static_cast<int>((rows - 4) * h), 128, static_cast<int>((rows - 3) * h),
                         10, false);
  PrintAt(app, rows, 1, Space(80));
}

// The note for a browsed station outside the shown area.
void OffScreenCheck(App& app, int i) {
  const RecordPosition p = ReadPosition(app.lists.plist[i]);
  const Single range = ViewRange(app);
  if (std::fabs(ViewCentreLon(app) - p.lon) <= range / 38 &&
      std::fabs(ViewCentreLat(app) - p.lat) <= range / 55)
    return;
  const int rows = app.screen.textRows;
  PrintAt(app, rows, 1, kOffScreenNote);
  BoxRows(app, rows, rows, 14);
}

}  // namespace

void HookAtCursor(App& app) {
  StationLists& l = app.lists;
  const int found = StationAtCursor(app);
  if (found < 0) {
    NothingFound(app);
    l.hooked = -1;
    return;
  }
  if (found == l.hooked) {
    l.hooked = -1;
    l.alarmFlag = false;
    FirstAlarmShown(app) = false;
  } else {
    l.hooked = found;
  }
  ShowHookedStation(app, found);
}

void BrowseStations(App& app, int step) {
  const int count = std::min(app.lists.plistCount, kPListSlots - 1);
  int& browse = app.stations.browse;
  browse += step;
  if (browse > count) browse = 0;
  if (browse < 0) browse = count;
  ShowHookedStation(app, browse);
  OffScreenCheck(app, browse);
}

void ShowStation(App& app, int index) {
  if (index < 0 || index >= kPListSlots) return;
  const RecordPosition p = ReadPosition(app.lists.plist[index]);
  if (p.lat != 0 && p.lon != 0) {
    CursorLat(app) = p.lat;
    CursorLon(app) = p.lon;
  }
  if (app.cmd.lastCommand != "G") {
    ViewCentreLat(app) = CursorLat(app);
    ViewCentreLon(app) = CursorLon(app);
    ShowMap(app);
  }
  ShowHookedStation(app, index);
}

}  // namespace toka
