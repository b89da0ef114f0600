// The LATEST list: the latest text from each station.
#include "control/App.h"
#include "core/Text.h"
#include "screens/HookCursor.h"
#include "screens/ListFrame.h"
#include "screens/ListRows.h"
#include "screens/ListScreens.h"

namespace toka {

namespace {

constexpr int kLatestBand = 2;

}  // namespace

// Prints at the text cursor and stops at app.scr.lastL, so both must be set beforehand. After a
// deletion it is called with the deleted index to rewrite just the rows from there down.
void WriteLatestRows(App& app, int from) {
  const StationLists& l = app.lists;
  const bool whole = app.cmd.lastCommand == ">";
  for (int i = from; i <= app.scr.lastL && i < kLatestSlots; ++i)
    PrintRow(app, whole ? RTrim(l.latest[i]) : Left(l.latest[i], 80));
  // When the list ends on this page, the blank row wipes the former last row, which would
  // otherwise remain after a deletion has moved the entries up.
  if (app.scr.lastL == l.latestCount) PrintRow(app, Space(80));
}

void ShowLatest(App& app) {
  OpenListScreen(app, "LSL", kLatestBand);
  PrintHeads(app, 5,
             app.settings.dxCluster ? " LATEST  packet  from  each  station  "
                                    : " LATEST BCNS time of latest receipt ",
             "UNIT      RECVED BEACON  TEXT               (Use > key to see full length lines)",
             "--------  ------ ---------------------------------------------------------------");
  PrintAt(app, 2, 54, " Hook with cursr & Enter ");
  ScreensState& s = app.scr;
  s.lastL = PageWindow(app, s.firstL, app.lists.latestCount);
  WriteLatestRows(app, s.firstL);
  CloseListScreen(app, kLatestBand);
  // Comes last because, after a Find, it marks a row already drawn and runs the hooked command on
  // it.
  PlaceHookCursor(app, kHookXWide);
}

}  // namespace toka
