/*
 * Paints an optional leading symbol at a screen point, then prints the remaining text on the text
 * grid so that it ends beside that point.
 */
#include "map/TextAtPoint.h"

#include <cctype>

#include "map/MapGeometry.h"

namespace toka {

namespace {

int ColourOf(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  if (std::isdigit(u)) return c - '0';
  if (std::isupper(u)) return 10 + (c - 'A');
  return 0;
}

}  // namespace

void TextAtPoint(App& app, Single x, Single y, std::string_view text, int rowOffset) {
  // The symbol is painted before the bounds tests, so it appears even when the text is empty or
  // does not fit.
  if (!text.empty() && text[0] == '$') {
    PaintSymbolMark(app.plat.display(), MapSymbolContext(app), At(text, 2), x, y,
                    ColourOf(At(text, 3)) & 15);
    text = MidView(text, 4);
  }
  const double h = app.screen.rowHeight;
  const int n = app.screen.textRows;
  const int len = static_cast<int>(text.size());
  if (len == 0 || !(y > 2 * h && y < (n - 1) * h)) return;
  if (!(x < 632 && x > 8.0 * len + 8)) return;
  int row = static_cast<int>(RoundEven(y / h - rowOffset));
  // Five characters at x = 100 give 12.5 - 5 = 7.5, rounded to column 8, so the text fills columns
  // 8 to 12.
  int column = static_cast<int>(RoundEven(x / 8.0 - len));
  if (row < 1 || column < 1) return;
  PrintAt(app, row, column, text);
}

}  // namespace toka
