// The map's side of the key commands: cursor steps, the read-out refresh of
// the main loop, the display switches and showing the map page again.
#include <cmath>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "map/MapFiles.h"
#include "map/MapHandoffs.h"
#include "map/MapView.h"

namespace toka {

namespace {
constexpr double kReadoutRetry = 0.1;  // seconds without a key
}  // namespace

void NoteKeyTime(App& app) {
  MapView& v = app.map.view;
  v.lastKeyTime = v.keyTime;
  v.keyTime = app.plat.clock().timer();
}

void CursorReadoutStep(App& app) {
  MapView& v = app.map.view;
  if (!app.cmd.command.empty()) {
    NoteKeyTime(app);
    return;
  }
  if (v.readoutPending && std::fabs(app.plat.clock().timer() - v.keyTime) > kReadoutRetry) {
    v.lastKeyTime = v.keyTime;
    PlotCur(app);
  }
}

void MarkMapForRedraw(App& app) {
  app.map.pageValid = false;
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
void SetShowAll(App& app, bool on) {
  app.map.showAll = on;
}
void SetShowSelection(App& app, const std::string& selection) {
  app.map.selection = selection;
}

bool ShowMapPage(App& app) {
  if (!(app.screen.twoPages && app.map.pageValid && app.screen.shownPage == 0)) return false;
  app.plat.display().setPages(1, 1);
  app.screen.shownPage = 1;
  app.screen.screenMode = "MAP";
  DrawMessageMarks(app);
  return true;
}

}  // namespace toka
