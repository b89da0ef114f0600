// Call-sign labels beside stations and texts placed left of a point.
#include <cctype>

#include "control/App.h"
#include "map/Stations.h"
#include "map/stations/StationDisplay.h"
#include "map/stations/StationLinks.h"
#include "map/symbols/SymbolPainter.h"

namespace toka {

namespace {

// Scaled symbols are labelled only once the view is wide enough for them.
bool HiddenAtRange(char symbol, Single range) {
  switch (symbol) {
    case '?':
      return range < 8;
    case 'q':
      return range < 128;
    case 'c':
    case 'i':
      return range < 512;
    case ' ':
      return true;
    default:
      return false;
  }
}

// A colour written as a digit, or a letter with "A" = 10.
int ColourChar(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const int u = std::toupper(static_cast<unsigned char>(c));
  if (u >= 'A' && u <= 'Z') return (u - 'A' + 10) & 15;
  return 0;
}

}  // namespace

void CallLabel(App& app, Single x, Single y, char symbol, Single age, Single mark,
               const std::string& text) {
  const double h = app.screen.rowHeight;
  const int rows = app.screen.textRows;
  if (!(x > 8 && x < 616 && y > h && y < (rows - 1) * h)) return;
  if (HiddenAtRange(symbol, ViewRange(app))) return;
  const std::string& last = app.cmd.lastCommand;
  if (age > 2 && last == "J") return;
  if (mark == 0 && last == "*") return;
  const long long width = RoundEven((616 - x) / 8.0);
  const std::string shown = Left(RTrim(text), static_cast<int>(width));
  PrintAt(app, static_cast<int>(RoundEven(y / h)), static_cast<int>(RoundEven(x / 8.0 + 3)), shown);
}

void TextAtPoint(App& app, Single x, Single y, const std::string& text, Single rowOffset) {
  std::string shown = text;
  if (At(shown, 1) == '$') {
    PaintSymbol(app.plat.display(), SymbolCtx(app), At(shown, 2), 0, 0, x, y,
                ColourChar(At(shown, 3)));
    shown = Mid(shown, 4);
  }
  const double h = app.screen.rowHeight;
  const int rows = app.screen.textRows;
  const int len = static_cast<int>(shown.size());
  if (!(y > 2 * h && y < (rows - 1) * h && x < 632 && x > 8.0 * len + 8)) return;
  PrintAt(app, static_cast<int>(RoundEven(y / h - rowOffset)),
          static_cast<int>(RoundEven(x / 8.0 - len)), shown);
}

}  // namespace toka
