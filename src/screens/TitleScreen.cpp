// The title screen: shown at start-up and by HELPs L.
#include "control/App.h"
#include "control/LoopHandoffs.h"
#include "screens/ListFrame.h"

namespace toka {

namespace {

// Paints the page once and returns without waiting for a key. Text is placed by row and column but
// boxes by pixel, so the row height and vertical scale are used to keep the two together.
constexpr int kWarningColour = 14;

// The logo: the program's name in nested boxes of four colours.
void Logo(App& app) {
  Display& d = app.plat.display();
  const double k = app.screen.verticalScale;
  const int colours[] = {10, 14, 12, 11};
  for (int i = 0; i < 4; ++i) {
    // Each box lies 12 further in on every side; the fourth spans 236 to 404 across and 64 to 112
    // down before scaling.
    const int inset = 12 * i;
    d.box(200 + inset, static_cast<int>((28 + inset) * k), 440 - inset,
          static_cast<int>((148 - inset) * k), colours[i], false);
  }
  // 88 is the middle of the boxes' height, turned here into the text row that holds it.
  d.locate(static_cast<int>(88 * k / app.screen.rowHeight) + 1, 38);
  d.print("T O K A", false);
}

}  // namespace

void ShowTitleScreen(App& app) {
  Display& d = app.plat.display();
  const int r = app.screen.textRows;
  ClearListScreen(app);
  Logo(app);
  const int titleRow = static_cast<int>(Int(0.52 * r)) - 4;
  const std::string own = RTrim(Left(app.lists.plist[0], 9));
  const std::string lines[] = {
      "toka " + app.screen.version + "  - station tracking, messages and maps for packet radio",
      own.empty() ? std::string("not yet set up: the first questions follow")
                  : "station " + own,
  };
  for (int i = 0; i < 2; ++i) {
    // Centres on 80 columns: 20 characters start at column 31. The row is held at 1 or more for
    // small row counts.
    d.locate(std::max(titleRow + i, 1), 41 - static_cast<int>(lines[i].size()) / 2);
    d.print(lines[i], false);
  }
  const int row = static_cast<int>(Int(0.52 * r));
  const std::string warning = "*** WARNING!   NOT TO BE USED AS AN AID TO NAVIGATION! ***";
  d.locate(row, 12);
  d.print(warning, false);
  const double h = app.screen.rowHeight;
  // Columns are 8 pixels wide, so column 12 starts at pixel 88 and the box begins 4 before it.
  d.box(84, static_cast<int>((row - 1) * h) - 1, 96 + 8 * static_cast<int>(warning.size()),
        static_cast<int>(row * h), kWarningColour, false);
}

}  // namespace toka
