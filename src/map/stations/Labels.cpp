// Call-sign labels beside stations.
#include <algorithm>

#include "control/App.h"
#include "map/MapGeometry.h"
#include "map/Stations.h"

namespace toka {

namespace {

// Scaled symbols are labelled only once the view is wide enough for them.
bool HiddenAtRange(char symbol, Single range) {
  // The limits themselves are labelled: '?' from range 8, 'q' from 128, 'c' and 'i' from 512. A
  // blank symbol never gets a label.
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

}  // namespace

void CallLabel(App& app, Single x, Single y, char symbol, Single age, Single mark,
               std::string_view text) {
  const double h = app.screen.rowHeight;
  const int rows = app.screen.textRows;
  if (!(x > 8 && x < 616 && y > h && y < (rows - 1) * h)) return;
  if (HiddenAtRange(symbol, app.settings.mapRange)) return;
  const std::string& last = app.cmd.lastCommand;
  // After command "J" only stations at most two hours old keep their labels; after "*" only those
  // with a nonzero mark.
  if (age > 2 && last == "J") return;
  if (mark == 0 && last == "*") return;
  // Cuts the label to the 8-pixel columns left before x = 616. At x = 600 that is 2 characters,
  // starting at column 78, three columns right of the symbol.
  const long long width = RoundEven((616 - x) / 8.0);
  const std::string_view shown =
      RTrimView(text).substr(0, static_cast<size_t>(std::max(width, 0LL)));
  PrintAt(app, static_cast<int>(RoundEven(y / h)), static_cast<int>(RoundEven(x / 8.0 + 3)), shown);
}

}  // namespace toka
