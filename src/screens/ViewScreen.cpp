// VIEW mode: the raw lines last received, oldest first, above a banner on
// the bottom row.
#include "control/App.h"
#include "core/Text.h"
#include "screens/ListFrame.h"
#include "screens/ListScreens.h"

namespace toka {

namespace {

constexpr int kViewColour = 12;

void DrawBanner(App& app) {
  const int r = app.screen.textRows;
  PrintAt(app, r, 1,
          " VIEW MODE!  Colors show results of TOKA parsing.  CANCEL WITH ANY OTHER SCREEN.");
  BoxRow(app, r, 0, 639, kViewColour);
}

// The header on the second-last row, then the 13 lines of the ring from
// the oldest on; each line ends on the bottom row and scrolls the screen
// up, so the dump ends just above the bottom row.
void DumpBuffer(App& app) {
  const StationLists& l = app.lists;
  const int r = app.screen.textRows;
  PrintAt(app, r - 1, 1, " *** LAST 12 packets in VIEW BUFFER:");
  BoxRow(app, r - 1, 0, 424, kViewColour);
  PrintRow(app, "");
  int slot = l.viewNext >= 0 && l.viewNext < kViewRing ? l.viewNext : 0;
  for (int n = 0; n < kViewRing; ++n) {
    app.plat.display().locate(r, 1);
    PrintRow(app, " " + Left(l.view[slot], 79));
    slot = (slot + 1) % kViewRing;
  }
}

}  // namespace

void ShowView(App& app, bool dump) {
  if (app.screen.screenMode != "VIEW") {
    app.screen.screenMode = "VIEW";
    ClearListScreen(app);
  }
  if (dump) DumpBuffer(app);
  DrawBanner(app);
}

}  // namespace toka
