// The FILE CMDs menu.
#include <array>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Commands.h"
#include "control/Control.h"
#include "control/Menus.h"
#include "control/Prompt.h"
#include "core/Text.h"
#include "files/Files.h"
#include "map/MapFiles.h"
#include "screens/ListScreens.h"

namespace toka {

namespace {

void Append(App& app) {
  // The flag is the only difference between Append and Load; both go through LoadBackup.
  LoadBackup(app, true);
}
void Load(App& app) {
  LoadBackup(app, false);
}

void ChangeMapList(App& app) {
  std::string& name = app.screen.mapListName;
  // The name is a reference to the screen's own setting, so an accepted extension changes it
  // before the list is loaded. Empty or over-long input leaves the current list as it is.
  std::string ext = InputLine(app, "Current MAPLIST is " + name + ".  Enter another extension");
  if (ext.empty() || ext.size() > 3) return;
  // The first 8 characters hold the base name with its dot: "MAPLIST.USA" and "can" give
  // "MAPLIST.CAN".
  name = Left(name, 8) + Fit(UCase(ext), 3);
  LoadMapList(app, name, true);
}

// The shell runs on a plain 80x25 screen; the graphics mode and the screen
// layout come back afterwards.
void DosShell(App& app) {
  Display& d = app.plat.display();
  // The mode is read before the shell starts, because a program run there may change it. An EGA
  // display gets its fixed mode instead.
  VideoMode graphics = app.screen.displayType == "EGA" ? VideoMode::Ega640x350 : d.mode();
  app.screen.textRows = 25;
  d.setTextRows(25);
  d.cls();
  d.locate(25, 1);
  d.print("To return to TOKA, be sure you are in TOKA directory and type EXIT...", false);
  app.plat.shell().run();
  d.setMode(graphics);
  d.setTextRows(app.screen.textRows);
  // Rows are 14 pixels high before scaling, so 25 of them fill 350 lines. The height must be set
  // before the layout is computed and the notices are drawn; the map is only marked for a later
  // redraw.
  app.screen.rowHeight = 14 * app.screen.verticalScale;
  ComputeScreenLayout(app);
  TopRowNotices(app);
  MarkMapForRedraw(app);
}

void OrderLatest(App& app) {
  // The lists are put in order first so that the screen shows the new order.
  OrderLists(app);
  ShowLatest(app);
}

constexpr std::array kFile = {
    MenuItem{'A', Append},     MenuItem{'L', Load},        MenuItem{'C', ChangeMapList},
    MenuItem{'D', DosShell},   MenuItem{'O', OrderLatest}, MenuItem{'R', ReplayTrackFile},
    MenuItem{'S', SaveBackup}, MenuItem{'Z', ZeroMemCommand},
};

}  // namespace

const Menu& FileMenuTable() {
  static const Menu m{"FILE CMDs: Append, ChgMpLst, DOS, Load, OrderLsts, Replay, Save, ZeroMem",
                      kFile};
  return m;
}

void FileMenu(App& app) {
  RunMenu(app, FileMenuTable());
}

}  // namespace toka
