// The INPUTS menu and the PLOTS menu.
#include <array>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Menus.h"
#include "core/Position.h"
#include "map/MapView.h"

namespace toka {

namespace {

void AddObject(App& app) {
  if (app.screen.screenMode == "MAP") AddObjectAtCursor(app);
}

void DfBearing(App& app) {
  DfEntry(app);
  PlotCur(app);
}

// The own position typed in from the cursor's, then the own station moved
// there; it becomes the reference for the GPS error read-out.
void MyPosition(App& app) {
  if (!AskPosition(app, PlotCur(app))) return;
  MoveStationToCursor(app, 0);
  RecordPosition own = ReadPosition(app.lists.plist[0]);
  app.settings.refLat = own.lat;
  app.settings.refLon = own.lon;
}

constexpr std::array kInputs = {
    MenuItem{'A', AddObject},
    MenuItem{'D', DfBearing},
    MenuItem{'P', PhgEntry},
    MenuItem{'M', MyPosition},
};

constexpr std::array kPlots = {
    MenuItem{'C', CapGridPlot},    MenuItem{'D', DfPlot},         MenuItem{'F', FadePointPlot},
    MenuItem{'G', GridSquarePlot}, MenuItem{'H', HeardPlot},      MenuItem{'N', NotHeardPlot},
    MenuItem{'P', PhgPlot},        MenuItem{'R', RangeRingsPlot},
};

}  // namespace

const Menu& InputsMenuTable() {
  static const Menu m{"INPUTS:  AddOBJ, DF-brg/sig, My-pos, PwrHtGain", kInputs};
  return m;
}

const Menu& PlotsMenuTable() {
  static const Menu m{"PLOTS:  CAP, DF, FadeDF, GridSq, Heard, NotHrd, PwrHtGn, RngRngs", kPlots};
  return m;
}

void InputsMenu(App& app) {
  RunMenu(app, InputsMenuTable());
}
void PlotsMenu(App& app) {
  app.df.plotSelection = 'D';
  RunMenu(app, PlotsMenuTable());
}

}  // namespace toka
