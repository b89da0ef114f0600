// The one-page command summary (HELPs H) and the help page for new users.
#include "control/App.h"
#include "control/Prompt.h"
#include "screens/Help.h"
#include "screens/ListFrame.h"

namespace toka {

namespace {

// The order is tied to the screen: entry 0 lands on row 3 and the 23 entries fill rows 3 to 25.
// The rules and the DX-cluster replacements in CommandSummary use fixed rows, so adding or moving
// an entry means changing those numbers too.
const char* const kSummary[] = {
    " DISPLAY SCREENS:    OTHER COMMANDS:       SPECIAL FUNCTIONS:",
    " A - ALL BCNS        G - Goto TRACK        TAB - Shows CONTROLS and SETUP",
    " B - BULLETINS       J - Just one symbol   Y   - Yaxis to 3D",
    " D - Digi's used     N - Next WX stn       F1  - HELP menu (or ?) ",
    " H - HEARD log       Q - Quit              F7  - Toggle VGA/EGA mode",
    " L - LATEST Bcns     U - Unproto via digi  F9  - Center Map on all stations",
    " P - POSITIONS       V - View all packets  ",
    " R - READ traffic    X - XMT all pkts      DX cluster mode in CONTROLS menu",
    " MAJOR MENUS:        MSG TRAFFIC CMDS:     ALTERNATE KEYS:      ",
    " C - CONTROLS        E - Erase TO          alt-A ALL DX call areas",
    " F - FILES           K - Kill FROM         alt-B Alter BEACON text",
    " I - INPUT POS/DF    S - Send              alt-S SETUP and CONFIG save",
    "",
    " M - MAP FUNCTIONS   T - Traffic display   alt-T TELEMETRY PAGE",
    "",
    " O - OPERATIONS          (also Xmts tfc)   ",
    " W - WEATHER CMDS        (if already on)   ",
    " SpaceBar # or * - Display MAP (#/* will display only OBJ's marked on P-List) ",
    " White Arrows    - Move cursor (shift moves 5 times faster)    ",
    " Home            - Home screen to cursor.   ESC - Escape cursor to center     ",
    " PgDn/Up  (ctrl) - ZOOM in/out (ctrl zooms by factor of 8)     ",
    " End (or 1,3...9)- Draw Map in Ur configFile or saved in keys 1,3,5,7 and 9 ",
    " ENTER or (+/-)  - Hook/Unhook (select) station. (+/- cycle through all objects)",
};

// Converts text rows to a pixel height, dropping the fraction: 1.3 rows of 14 pixels give 18. As
// rows count from 1, a whole number n gives the lower edge of row n.
int Y(const App& app, double rows) {
  return static_cast<int>(rows * app.screen.rowHeight);
}

}  // namespace

void CommandSummary(App& app) {
  Display& d = app.plat.display();
  ClearListScreen(app);
  d.box(0, 0, 639, Y(app, 1.3), 14, true);
  app.screen.screenMode = "HELP";
  d.locate(1, 3);
  d.print(" HELP vr " + app.screen.version + " ", false);
  int row = 3;
  for (const char* line : kSummary) {
    d.locate(row++, 1);
    d.print(line, false);
  }
  // The rules close the blocks of the table: under row 10, before the MAJOR MENUS heading, and
  // under row 17, before the wide lines. The vertical one stops at row 17 because the wide lines
  // run across all three columns.
  d.line(0, Y(app, 10), 639, Y(app, 10), 15);
  d.line(0, Y(app, 17), 639, Y(app, 17), 15);
  d.line(330, Y(app, 1), 330, Y(app, 17), 15);
  // The lists are allocated once at start-up, so nothing is taken from the
  // free memory while the program runs.
  d.locate(1, 52);
  d.print(" Memory: fixed lists", false);
  d.box(0, 0, 639, Y(app, 23), 15, false);
  // DX-cluster mode prints over three finished entries, so this must follow the table loop. Rows
  // 4, 6 and 16 are entries 1, 3 and 13; column 44 is where "alt-T TELEMETRY PAGE" begins, and the
  // new text is long enough to cover it.
  if (!app.settings.dxCluster) return;
  d.locate(4, 2);
  d.print("A - ALL DX spots", false);
  d.locate(6, 2);
  d.print("D - DX Message List", false);
  d.locate(16, 44);
  d.print("alt-F Filter DX spots", false);
}

void SimplifiedHelp(App& app) {
  Display& d = app.plat.display();
  // The file's text goes up first so that the title bar, the frame and the key prompt are drawn
  // over it.
  ViewTextFile(app, "HELPNEW.sys", false);
  d.box(0, 0, 639, Y(app, 2.6), 14, true);
  d.locate(2, 3);
  d.print(" SIMPLIFIED HELP FOR NEW USERS ", false);
  // Set after ViewTextFile, so this name holds during the key wait whatever mode that call leaves
  // behind.
  app.screen.screenMode = "HELPNEW";
  d.box(0, 0, 639, Y(app, 23), 15, false);
  d.locate(25, 1);
  d.print(" Hit any key to continue...", false);
  WaitMenuKey(app);
}

}  // namespace toka
