// J: SHOW JUST picks the station types the map or the POSITIONS screen shows.
#include <algorithm>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Menus.h"
#include "control/Prompt.h"
#include "core/Text.h"
#include "map/MapView.h"
#include "map/symbols/SymbolMenu.h"
#include "map/symbols/SymbolTables.h"

namespace toka {

namespace {

constexpr int kBannerColour = 14;
// Under the frame's dash rule, where the POSITIONS rows begin.
constexpr int kFirstListRow = 6;

bool PassesFilter(char symbol, const std::string& selection) {
  // The two class names select a group of symbols, and a single character selects exactly that
  // symbol. "DoL" matches nothing here, so ShowJustMenu turns it away before the listing.
  if (selection == "DoM") return InSymbolClass(symbol, SymbolClass::Mobile);
  if (selection == "DoW") return InSymbolClass(symbol, SymbolClass::Weather);
  return selection.size() == 1 && selection[0] == symbol;
}

char MarkFor(const StationLists& l, int i) {
  // The order sets the priority: a tracked station that is also the alarm station shows T, and a
  // list mark shows only when neither applies.
  if (i == l.tracked) return 'T';
  if (i == l.alarm) return 'A';
  if (l.plistMark[i] != 0) return '#';
  return ' ';
}

// The POSITIONS screen with only the selected entries, as far as the rows
// above the status lines reach.
void ListSelected(App& app, const std::string& selection) {
  Display& d = app.plat.display();
  StationLists& l = app.lists;
  DrawPositionsFrame(app);
  // The different mode name records that the list is filtered. ShowJustMenu tests for exactly
  // "POSITS", so another choice made from here goes to the map.
  app.screen.screenMode = "POSITS-J";
  int row = kFirstListRow;
  int lastRow = app.screen.textRows - 3;
  int last = std::min(l.plistCount, kPListSlots - 1);
  // With 25 text rows the list uses rows 6 to 22, so it ends after 17 matches and later ones are
  // not shown.
  for (int i = 0; i <= last && row <= lastRow; ++i) {
    const std::string& rec = l.plist[i];
    if (!PassesFilter(At(rec, 44), selection)) continue;
    d.locate(row++, 1);
    // The mark replaces column 10 of the record: 9 characters, the mark and 70 more fill the 80
    // columns.
    d.print(Left(rec, 9) + MarkFor(l, i) + Mid(rec, 11, 70), false);
  }
  int r = app.screen.textRows;
  int h = static_cast<int>(app.screen.rowHeight);
  d.locate(r - 1, 1);
  d.print(Fit("Just the selected station or object types are shown...", 80), false);
  // The box frames row r - 1: with 25 rows of 14 pixels it runs from y 322 to 335.
  d.box(0, (r - 2) * h, 639, (r - 1) * h - 1, kBannerColour, false);
}

}  // namespace

void ShowJustMenu(App& app) {
  std::string a = PromptKey(app, "SHOW JUST:  Latest, Mobiles, WX or Symbol");
  // Leaving without a key returns before the filter is touched, so the earlier selection stays in
  // force.
  if (a.empty()) return;
  // Everything is shown again first, and the filter comes back only if a selection is made. An
  // unlisted key therefore ends an earlier filter.
  SetShowAll(app, true);
  std::string selection;
  if (a == "L" || a == "M" || a == "W") {
    selection = "Do" + a;
    // Latest also switches Fade on, and it stays on after the menu.
    if (a == "L") app.settings.fadeOn = true;
  } else if (a == "S") {
    selection = SymbolMenu(app);
  }
  if (!selection.empty()) SetShowAll(app, false);
  SetShowSelection(app, selection);

  if (app.screen.screenMode != "POSITS") {
    ShowMap(app);
    return;
  }
  if (selection == "DoL") {
    PromptBox(app);
    app.plat.display().print("Feature not yet implemented", false);
    return;
  }
  ListSelected(app, selection);
}

}  // namespace toka
