/*
 * Turns text rows and columns into pixels, 8 to a column and rowHeight to a row, so that text and
 * the frames around it line up.
 */
#include "control/TextOut.h"

#include <algorithm>

#include "control/App.h"
#include "core/Text.h"

namespace toka {

int RowPixel(const App& app, int rows) {
  return static_cast<int>(rows * app.screen.rowHeight);
}

void PrintAt(App& app, int row, int column, std::string_view text) {
  Display& d = app.plat.display();
  d.locate(row, column);
  d.print(text, false);
}

void BoxCells(App& app, int row, int column, int len, int colour) {
  const int x1 = (column - 1) * 8;
  const int x2 = (column - 1 + len) * 8 - 1;
  app.plat.display().box(x1, RowPixel(app, row - 1), x2, RowPixel(app, row) - 1, colour, false);
}

void FramedText(App& app, int row, int column, std::string_view text, int colour) {
  // Column 75 leaves room for 6 characters, columns 75 to 80; past column 80 nothing is left.
  const std::string_view shown = text.substr(0, static_cast<size_t>(std::max(81 - column, 0)));
  PrintAt(app, row, column, shown);
  BoxCells(app, row, column, static_cast<int>(shown.size()), colour);
}

}  // namespace toka
