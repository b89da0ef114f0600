// Hooking a station with Enter, browsing with + and -, showing a station.
#include <algorithm>
#include <cmath>

#include "control/App.h"
#include "core/Position.h"
#include "map/MapGeometry.h"
#include "map/MapView.h"
#include "map/Stations.h"
#include "map/stations/StationDisplay.h"
#include "map/stations/StationHandoffs.h"
#include "screens/ScreenHandoffs.h"

namespace toka {

namespace {

constexpr const char* kNothingFound = "Nothing found...";

// The highest P-List index within range x 0.0008 degrees of the cursor on
// both axes, or -1.
int StationAtCursor(App& app) {
  // At range 100 the cursor must be within 0.08 degrees on each axis.
  const Single reach = app.settings.mapRange * 0.0008f;
  const StationLists& l = app.lists;
  // plistCount is itself a valid index, so the scan includes it, held to the last slot of the
  // table. Going downwards lets the highest index win where stations lie together.
  for (int i = std::min(l.plistCount, kPListSlots - 1); i >= 0; --i) {
    const RecordPosition p = ReadPosition(l.plist[i]);
    if (std::fabs(p.lon - app.map.view.cursorLon) < reach &&
        std::fabs(p.lat - app.map.view.cursorLat) < reach)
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

}  // namespace

// Enter works as a toggle: a second Enter on the hooked station unhooks it and clears the alarm,
// and Enter on an empty place also unhooks. A station that was found is shown in either case, even
// when it has just been unhooked.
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
    ClearFirstAlarmDisplay(app);
  } else {
    l.hooked = found;
  }
  ShowHookedStation(app, found);
}

void BrowseStations(App& app, int step) {
  const int count = std::min(app.lists.plistCount, kPListSlots - 1);
  int& browse = app.map.browseIndex;
  browse += step;
  // Wraps at both ends: with count 5, + from 5 goes to 0 and - from 0 goes to 5.
  if (browse > count) browse = 0;
  if (browse < 0) browse = count;
  // The map cursor moves to the browsed station (the hooked one stays).
  const RecordPosition p = ReadPosition(app.lists.plist[static_cast<size_t>(browse)]);
  // An entry with either coordinate zero counts as having no position: the cursor stays, but the
  // entry is still shown.
  if (p.lat != 0 && p.lon != 0) {
    app.map.view.cursorLat = p.lat;
    app.map.view.cursorLon = p.lon;
    PlotCur(app);
  }
  ShowHookedStation(app, browse);
  OffScreenCheck(app, browse);
}

// An index outside the table is ignored. GridSquareOwnPosition relies on the cursor being moved
// here, because GridSquares reads the locator from it.
void ShowStation(App& app, int index) {
  if (index < 0 || index >= kPListSlots) return;
  const RecordPosition p = ReadPosition(app.lists.plist[index]);
  if (p.lat != 0 && p.lon != 0) {
    app.map.view.cursorLat = p.lat;
    app.map.view.cursorLon = p.lon;
  }
  // Centring uses the cursor, so an entry without a position centres the map where the cursor
  // already stood.
  if (app.cmd.lastCommand != "G") {
    app.settings.mapLat = app.map.view.cursorLat;
    app.settings.mapLon = app.map.view.cursorLon;
    ShowMap(app);
  }
  ShowHookedStation(app, index);
}

}  // namespace toka
