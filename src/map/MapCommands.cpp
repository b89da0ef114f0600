// The map's side of the key commands: cursor steps, the read-out refresh of
// the main loop, the display switches and showing the map page again.
#include <cmath>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/LoopHandoffs.h"
#include "map/MapFiles.h"
#include "map/MapHandoffs.h"
#include "map/MapView.h"

namespace toka {

namespace {
constexpr double kReadoutRetry = 0.1;  // seconds without a key
}  // namespace

// app.loop.lastKeyTime is the clock of the last command handled.
void CursorReadoutStep(App& app) {
  if (!app.map.view.readoutPending) return;
  if (std::fabs(app.plat.clock().timer() - app.loop.lastKeyTime) > kReadoutRetry) PlotCur(app);
}

void StepCursor(App& app, int north, int west) {
  const Single step = 20 / S(app.screen.cursorStepScale);
  app.map.view.cursorLat += north * step;
  app.map.view.cursorLon += west * step;
  PlotCur(app);
}

void Toggle3D(App& app) {
  app.map.view.threeD = !app.map.view.threeD;
}
void RepaintBorders(App& app) {
  PaintMapBorders(app);
}
void ResetMapSelections(App& app) {
  MapState& m = app.map;
  m.showAll = true;
  m.selection.clear();
  m.bordersMode = m.hierarchyMode = false;
  m.dfPlot = false;
  m.plotMode = 0;
}

bool ShowMapPage(App& app) {
  const ScreenState& scr = app.screen;
  if (!(scr.twoPages && app.map.pageValid && !scr.mapRedrawNeeded && scr.shownPage == 0))
    return false;
  app.plat.display().setPages(1, 1);
  app.screen.shownPage = 1;
  app.screen.screenMode = "MAP";
  DrawMessageMarks(app);
  return true;
}

}  // namespace toka
