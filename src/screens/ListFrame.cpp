/*
 * Draws the common frame of the list screens. A screen is opened first, which clears the page and
 * fills the title band, then gets its heads and rows, and is closed with an outline in 43-row
 * mode. Places are given in text rows and scaled to pixels by the current row height.
 */
#include "screens/ListFrame.h"

#include <cmath>

#include "control/App.h"

namespace toka {

double RowHeight(const App& app) {
  return app.screen.rowHeight;
}

int RowY(const App& app, double rows) {
  return static_cast<int>(std::lround(rows * app.screen.rowHeight));
}

void ClearListScreen(App& app) {
  Display& d = app.plat.display();
  // With two pages, drawing and display both move to page 0 before the clearing, and shownPage is
  // kept in step.
  if (app.screen.twoPages) {
    d.setPages(0, 0);
    app.screen.shownPage = 0;
  }
  d.cls();
  d.locate(1, 1);
  app.msgs.trafficShown = false;
}

void OpenListScreen(App& app, std::string_view mode, int bandColour) {
  ClearListScreen(app);
  app.screen.screenMode = mode;
  app.plat.display().box(0, 0, 639, RowY(app, 2.3), bandColour, true);
}

void CloseListScreen(App& app, int colour) {
  if (app.screen.textRows == 43) app.plat.display().box(0, 0, 639, RowY(app, 22.5), colour, false);
}

void PrintRow(App& app, std::string_view text) {
  app.plat.display().print(text, true);
}

void BoxRow(App& app, int row, int x1, int x2, int colour) {
  // Ending one pixel short keeps the box off the next row: with 14-pixel rows, row 6 spans y 70 to
  // 83.
  app.plat.display().box(x1, RowY(app, row - 1), x2, RowY(app, row) - 1, colour, false);
}

void PrintHeads(App& app, int titleColumn, std::string_view title, std::string_view header,
                std::string_view rule) {
  // Row 2 lies inside the filled band, so the heads must follow OpenListScreen.
  PrintAt(app, 2, titleColumn, title);
  if (!header.empty()) PrintAt(app, 4, 1, header);
  if (!rule.empty()) PrintAt(app, 5, 1, rule);
}

}  // namespace toka
