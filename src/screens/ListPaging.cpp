/*
 * Moves list screens by pages and works out which entries a page holds. ListPaging adds the step
 * to the first-shown index of the current screen without checking it and redraws that screen. The
 * LATEST, HEARD LOG and digipeater screens then call PageWindow, which brings the index back into
 * range.
 */
#include <algorithm>

#include "control/App.h"
#include "control/Hooks.h"
#include "core/Text.h"
#include "screens/ListFrame.h"
#include "screens/ListScreens.h"

namespace toka {

namespace {
constexpr int kPageStep = 16;
}  // namespace

int PageWindow(App& app, int& first, int count) {
  // Running off either end returns to entry 0: with 40 entries, a step from 32 to 48 starts the
  // list again.
  if (first > count || first < 0) first = 0;
  // The last index is inclusive, so a full page has 17 rows and neighbouring pages share one
  // entry: 0-16, then 16-32.
  const int last = std::min(first + kPageStep, count);
  if (count > kPageStep) {
    // With first = 16 and count = 40 this gives 30 / 16, cut to 1, plus 1 = 2, and 40 / 16, cut to
    // 2, plus 1 = 3: "Pg2of3".
    const int page = static_cast<int>(Int((first + 14) / 16.0)) + 1;
    const int pages = static_cast<int>(Int(count / 16.0)) + 1;
    PrintAt(app, 5, 71, "Pg" + NumText(page) + "of" + NumText(pages));
  }
  app.plat.display().locate(6, 1);
  return last;
}

bool ListPaging(App& app, int step) {
  ScreensState& s = app.scr;
  const std::string& mode = app.screen.screenMode;
  if (mode.rfind("LS", 0) == 0) {
    const char screen = mode.size() > 2 ? mode[2] : 'L';
    if (screen != 'L' && screen != 'H' && screen != 'D') return false;
    s.firstL += step;
    // This replaces a ">" command, so LATEST goes back to 80-column rows once it is paged.
    app.cmd.lastCommand = std::string(1, screen);
    if (screen == 'L') ShowLatest(app);
    if (screen == 'H') ShowHeardLog(app);
    if (screen == 'D') ShowDigipeaters(app);
    return true;
  }
  if (mode == "DXmsgs") {
    s.firstDx += step;
    app.cmd.lastCommand = "D";
    ShowDigipeaters(app);
    return true;
  }
  if (mode == "POSITS") {
    s.firstP += step;
    app.cmd.lastCommand = "P";
    ShowPositions(app);
    return true;
  }
  if (mode == "ALL") {
    s.firstAll += step;
    app.cmd.lastCommand = "A";
    ShowAllList(app, true);
    return true;
  }
  return false;
}

// The POSITIONS screen shows entry 0 first when next drawn.
void ResetPositionsScroll(App& app) {
  app.scr.firstP = 0;
}

}  // namespace toka
