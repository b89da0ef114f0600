// Enter on an L screen: the commands on the LATEST entry under the cursor.
#include "control/App.h"
#include "control/Prompt.h"
#include "core/Text.h"
#include "map/MapView.h"
#include "map/Stations.h"
#include "screens/ListFrame.h"
#include "screens/ListRows.h"
#include "screens/ListScreens.h"
#include "screens/ScreenHandoffs.h"

namespace toka {

namespace {

constexpr std::string_view kLListMenu =
    "L-LIST HOOKED COMMANDS:   Show,  All beacons,  Create posit,  Delete";

int FindStation(App& app, int latestIndex) {
  if (latestIndex < 0 || latestIndex > app.lists.latestCount) return -1;
  return FindInPList(app.lists, Left(app.lists.latest[latestIndex], 10));
}

// After a deletion: the LATEST screen rewrites its rows from the deleted
// entry on; the other L screens are drawn again. The cursor keeps its
// place and then moves up one row.
void RedrawAfterDelete(App& app, int index) {
  const double y = app.scr.hookY;
  if (app.screen.screenMode == "LSL") {
    if (index >= app.scr.firstL) {
      app.plat.display().locate(index - app.scr.firstL + 6, 1);
      WriteLatestRows(app, index);
    }
  } else {
    if (app.screen.screenMode == "LSH") ShowHeardLog(app);
    if (app.screen.screenMode == "LSD") ShowDigipeaters(app);
    DrawHookCursor(app, 0);
    app.scr.hookY = y;
  }
  MoveHookCursor(app, -1);
}

// Shows the station on the map, adding a P-List entry with an unknown
// position when it has none.
void CreatePosition(App& app, int index, int found) {
  if (found >= 0) {
    ShowAndHookStation(app, found);
    return;
  }
  const int added = AddToPList(app.lists, Left(app.lists.latest[index], 10));
  ShowMap(app);
  app.lists.hooked = added;
  ShowHookedStation(app, added);
}

}  // namespace

void HookedLListCommand(App& app) {
  ScreensState& s = app.scr;
  const int index = HookCursorEntry(app);
  if (index < 0 || index > app.lists.latestCount || index >= kLatestSlots) return;
  s.hookedL = index;
  s.foundP = FindStation(app, index);
  if (s.foundP >= 0) ShowHookedStation(app, s.foundP);
  const std::string key = PromptKey(app, kLListMenu);
  if (key == "D" && DeleteLatestEntry(app, index)) RedrawAfterDelete(app, index);
  s.foundP = FindStation(app, index);
  if (key == "S" && s.foundP >= 0) ShowAndHookStation(app, s.foundP);
  if (key == "A") ShowOnlyFrom(app, index);
  if (key == "C") CreatePosition(app, index, s.foundP);
}

}  // namespace toka
