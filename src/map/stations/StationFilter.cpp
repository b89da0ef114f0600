// The SHOW JUST filter, its banner and the pass that draws every station.
#include "map/stations/StationFilter.h"

#include <algorithm>

#include "control/App.h"
#include "map/MapGeometry.h"
#include "map/Stations.h"
#include "map/stations/StationDisplay.h"
#include "map/symbols/SymbolPainter.h"
#include "map/symbols/SymbolTables.h"

namespace toka {

bool MatchesSelection(char symbol, const std::string& selection) {
  // Without this test an empty selection could still be compared; here it means that no symbol is
  // singled out.
  if (selection.empty()) return false;
  if (selection == "DoW") return InSymbolClass(symbol, SymbolClass::Weather);
  if (selection == "DoM") return InSymbolClass(symbol, SymbolClass::Mobile);
  // A selection longer than one character, such as "DoL", equals no single symbol, so
  // ShownByFilter tests that one itself.
  return selection == std::string(1, symbol);
}

bool ShownByFilter(App& app, char symbol, int colour, Single mark, const std::string& selection) {
  return app.map.showAll || mark != 0 || MatchesSelection(symbol, selection) ||
         app.cmd.lastCommand == "*" || (selection == "DoL" && colour != 8);
}

void DrawAllStations(App& app) {
  StationLists& l = app.lists;
  // plistCount serves as an inclusive last index, so a count of 0 still draws slot 0, and the cap
  // keeps a full list inside the array.
  const int last = std::min(l.plistCount, kPListSlots - 1);
  for (int i = 0; i <= last; ++i)
    DrwUnit(app, 0, l.plist[i], l.plistMark[i], app.map.selection, 0, 0);
}

void FilterBanner(App& app) {
  const std::string& sel = app.map.selection;
  // All four texts are 27 characters long, so a new banner fully overwrites the previous one and
  // fits the fixed box below. The five spaces here leave room for the symbol picture.
  std::string text = "Displaying Just     Symbols";
  if (sel == "DoL") {
    text = "ONLY LATEST  (within 2 hrs)";
  } else if (sel == "DoM") {
    text = "    ONLY Mobile Symbols    ";
  } else if (sel == "DoW") {
    text = "    ONLY WEATHER Symbols   ";
  }
  PrintAt(app, 1, 18, text);
  Display& d = app.plat.display();
  if (sel != "DoL" && sel != "DoM" && sel != "DoW")
    PaintSymbolMark(d, MapSymbolContext(app), At(sel, 1), 276, 8, 15);
  d.box(132, 0, 356, static_cast<int>(app.screen.rowHeight), 14, false);
}

}  // namespace toka
