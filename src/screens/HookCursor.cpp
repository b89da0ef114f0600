/*
 * Keeps a circle beside the rows of a list screen and turns its pixel height into a list index. A
 * screen places the circle after drawing its rows, Up and Down move it by whole rows, and the
 * hooked commands ask which entry it marks. The place lives in app.scr, so erasing relies on it
 * being unchanged since the last drawing.
 */
#include "screens/HookCursor.h"

#include <algorithm>

#include "control/App.h"
#include "core/Text.h"
#include "screens/ListFrame.h"
#include "screens/ListScreens.h"
#include "screens/ScreenHandoffs.h"

namespace toka {

namespace {

constexpr double kHookRadius = 4;
constexpr double kHookBottom = 330;  // on the 350-line screen
constexpr int kFirstEntryRow = 6;
constexpr int kLastEntryRow = 22;

// This is the middle of text row 5, the rule above the entries, so the first step down lands on
// the first entry.
double TopY(const App& app) {
  return 4.5 * RowHeight(app);
}

bool OnPositions(const App& app) {
  return app.screen.screenMode.rfind("POSITS", 0) == 0;
}

}  // namespace

void DrawHookCursor(App& app, int colour) {
  app.plat.display().circle(app.scr.hookX, app.scr.hookY, kHookRadius, colour);
}

void MoveHookCursor(App& app, int rows) {
  ScreensState& s = app.scr;
  if (!s.hookShown) return;
  // The old circle must be erased before hookY changes, since drawing uses the stored place.
  DrawHookCursor(app, 0);
  // On a 200-line screen the bottom limit scales with it, so that the cursor
  // never leaves the screen.
  const double bottom = kHookBottom * app.screen.verticalScale;
  s.hookY = std::clamp(s.hookY + rows * RowHeight(app), TopY(app), bottom);
  DrawHookCursor(app, 14);
}

int HookCursorRow(const App& app) {
  const double h = RowHeight(app);
  // With 14-pixel rows, one step down gives (77 - 63 + 2) / 14, cut to 1, and so row 6. The 2
  // pixels absorb small offsets.
  return static_cast<int>(Int((app.scr.hookY - TopY(app) + 2) / h)) + kFirstEntryRow - 1;
}

// The index is not compared with the list count; HookedLListCommand does that itself.
int HookCursorEntry(const App& app) {
  const int row = HookCursorRow(app);
  if (row < kFirstEntryRow || row > kLastEntryRow) return -1;
  const int first = OnPositions(app) ? app.scr.firstP : app.scr.firstL;
  return first + row - kFirstEntryRow;
}

void PlaceHookCursor(App& app, double x) {
  ScreensState& s = app.scr;
  s.hookX = x;
  s.hookY = TopY(app);
  s.hookShown = true;
  const int find = s.findResult;
  if (find < 1 || find > 4) {
    DrawHookCursor(app, 14);
    return;
  }
  // Cleared before the command runs, because a deletion there can redraw the screen and come back
  // here, which would start the command again.
  s.findResult = 0;
  // hookRow counts from 0: 5 boxes text row 6 and puts the circle in its middle, at 5.5 row
  // heights.
  const int row = std::clamp(s.hookRow, 4, 24);
  app.plat.display().box(0, RowY(app, row), 639, RowY(app, row + 1), 14, false);
  s.hookY += (row - 4) * RowHeight(app);
  DrawHookCursor(app, 14);
  if (find == 4)
    PListCommand(app);
  else
    HookedLListCommand(app);
}

}  // namespace toka
