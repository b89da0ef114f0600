// The MAPcmds and FEATURES menus and the reminder of switched-off features.
#include "control/Menus.h"
#include "control/Prompt.h"
#include "map/MapFiles.h"
#include "map/MapGeometry.h"
#include "map/MapHandoffs.h"
#include "map/MapView.h"
#include "map/Stations.h"

namespace toka {

namespace {

// The other map, also when the command came from a list screen: the map is
// then the screen shown.
void OtherMap(App& app, int redrawMode) {
  MapState& m = app.map;
  app.screen.screenMode = "MAP";
  // Any station filter is dropped, so ShowMapNoSelect draws no filter banner over the other map.
  m.showAll = true;
  m.selection.clear();
  // Swapping makes a second call bring the first map back. ShowMap would undo this, because its
  // SelectMap step sets current again.
  std::swap(m.current, m.alternate);
  m.view.redrawMode = redrawMode;
  ShowMapNoSelect(app);
}

void ToggleLock(App& app) {
  MapView& v = app.map.view;
  // The colour is chosen before the lock changes: 15 draws the frame when locking, 0 paints it
  // over when releasing.
  const int colour = v.lock == -1 ? 15 : 0;
  v.lock = v.lock == -1 ? app.map.currentSlot : -1;
  app.plat.display().box(1, 1, 639, static_cast<int>(336 * VerticalFactor(app)), colour, false);
}

void SetAll(MapFeatures& f, bool on) {
  f.all = on;
  // Switching off touches only these three and all; borders, calls, headings and dim keep their
  // settings until the next switch on.
  f.labels = f.roads = f.water = on;
  if (on) {
    f.borders = f.calls = f.headings = true;
    f.dim = false;
  }
}

void ToggleTint(App& app) {
  MapFeatures& f = app.map.features;
  f.tint = !f.tint;
  if (f.tint)
    app.plat.display().setTextColour(8, 15);
  else
    app.plat.display().setTextColour(15, 0);
}

}  // namespace

void MapMenu(App& app) {
  std::string a =
      PromptKey(app, "MAPcmds:  Altmap, Brdrs, Features, Hrchry, Lock, Overlay, Plots, Save");
  MapState& m = app.map;
  // These draw on the map picture: from another screen the map comes up
  // first, so that nothing of the map is painted over a list.
  if ((a == "B" || a == "F" || a == "H" || a == "L" || a == "O" || a == "P") &&
      app.screen.screenMode != "MAP")
    ReturnToMap(app);
  // Altmap is left out of the test above because OtherMap sets the screen mode and repaints by
  // itself.
  if (a == "A") {
    OtherMap(app, 0);
  } else if (a == "B") {
    m.bordersMode = true;
    // Borders and hierarchy share bordersMode, so B must clear the hierarchy flag that an earlier
    // H may have set.
    m.hierarchyMode = false;
    PaintMapBorders(app);
  } else if (a == "F") {
    FeatureMenu(app);
  } else if (a == "H") {
    m.bordersMode = m.hierarchyMode = true;
    PaintMapBorders(app);
  } else if (a == "L") {
    ToggleLock(app);
  } else if (a == "O") {
    // Mode 99 is not 0, so ReDraw skips its clearing and the other map is painted on top of the
    // present one.
    OtherMap(app, 99);
  } else if (a == "P") {
    PlotsMenu(app);
  } else if (a == "S") {
    StoreViewMenu(app);
  }
}

void FeatureMenu(App& app) {
  std::string a =
      PromptKey(app, "FEATURES: All, Borders, Calls, Dim, Headings, Labels, Roads, Water, Tint");
  if (a.size() != 1) return;
  MapFeatures& f = app.map.features;
  switch (a[0]) {
    case 'A':
      SetAll(f, !f.all);
      break;
    case 'B':
      f.borders = !f.borders;
      break;
    case 'C':
      // Switching calls on only adds to the picture, so the stations are drawn over it. Switching
      // off has to remove something, which takes the full repaint at the end. Headings and labels
      // work the same way.
      if ((f.calls = !f.calls)) return DrawAllStations(app);
      break;
    case 'D':
      f.dim = !f.dim;
      break;
    case 'H':
      if ((f.headings = !f.headings)) return DrawAllStations(app);
      break;
    case 'L':
      if ((f.labels = !f.labels)) return PaintLabels(app, app.map.currentSlot);
      break;
    case 'R':
      f.roads = !f.roads;
      break;
    case 'W':
      f.water = !f.water;
      break;
    case 'T':
      // On CGA the key changes nothing, and the return also skips the repaint.
      if (app.screen.displayType == "CGA") return;
      ToggleTint(app);
      break;
    default:
      return;
  }
  ShowMap(app);
}

std::string FeaturesOffLine(App& app) {
  const MapFeatures& f = app.map.features;
  std::string off;
  const std::pair<bool, const char*> switches[] = {
      {f.all, "A "},    {f.borders, "B "}, {f.calls, "C "}, {f.headings, "H "},
      {f.labels, "L "}, {f.roads, "R "},   {f.water, "W "}};
  for (const auto& [on, letter] : switches)
    if (!on) off += letter;
  // With everything on, the top row is left untouched.
  if (off.empty()) return "";
  // With calls and water off the line reads " Features OFF = C W ".
  std::string line = " Features OFF = " + off;
  PrintAt(app, 1, 18, line);
  app.plat.display().box(136, 0, 384, RowBottom(app, 1), 14, false);
  return line;
}

}  // namespace toka
