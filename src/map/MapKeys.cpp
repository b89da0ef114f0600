// The keys of the map screen, the return to the map, and the mouse zoom bar.
#include "control/CommandHandoffs.h"
#include "control/LoopHandoffs.h"
#include "map/MapFiles.h"
#include "map/MapGeometry.h"
#include "map/MapHandoffs.h"
#include "map/MapView.h"
#include "map/Stations.h"

namespace toka {

namespace {

// Scan codes of the extended keys (the second character, upper-cased).
constexpr char kF3 = 61, kF4 = 62, kF9 = 67, kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75,
               kRight = 77, kEnd = 79, kDown = 80, kPgDn = 81;
// These are unsigned because 132 does not fit a signed char; ExtendedKey compares them before its
// cast to char.
constexpr unsigned char kCtrlPgUp = 132, kCtrlPgDn = 118;

void Space(App& app) {
  // The selections are cleared first so that a redraw by ReturnToMap already leaves out the
  // borders and plots.
  ResetMapSelections(app);
  ReturnToMap(app);
}

bool ExtendedKey(App& app, unsigned char code) {
  if (code == kCtrlPgUp) return ZoomView(app, 8), true;
  // Upper-casing the key turns Ctrl-PgDn's code into "V".
  if (code == kCtrlPgDn || code == 'V') return ZoomView(app, 0.125f), true;
  switch (static_cast<char>(code)) {
    case kRight:
      // Longitude counts positive to the west, and MoveCursor subtracts dx, so a positive dx moves
      // the cursor east.
      return MoveCursor(app, 5, 0), true;
    case kLeft:
      return MoveCursor(app, -5, 0), true;
    case kUp:
      return MoveCursor(app, 0, -5), true;
    case kDown:
      return MoveCursor(app, 0, 5), true;
    case kPgUp:
      return ZoomView(app, 2), true;
    case kPgDn:
      return ZoomView(app, 0.5f), true;
    case kHome:
      return ZoomView(app, 1), true;
    case kEnd:
      return RecallView(app, 0), true;
    case kF9:
      return FitAllStations(app), true;
    case kF3:
      return SmallerBorders(app), true;
    case kF4:
      return LargerBorders(app), true;
    default:
      return false;
  }
}

bool CharacterKey(App& app, char c) {
  switch (c) {
    case '6':
      // The arguments are north and west, so -1 west is a step east. These digit steps are four
      // times an arrow step: 20 against 5 over the same scale.
      return StepCursor(app, 0, -1), true;
    case '4':
      return StepCursor(app, 0, 1), true;
    case '8':
      return StepCursor(app, 1, 0), true;
    case '2':
      return StepCursor(app, -1, 0), true;
    case '1':
    case '3':
    case '5':
    case '7':
    case '9':
      // The even digits step the cursor, which leaves the odd ones for views; view 0 is on End.
      return RecallView(app, c - '0'), true;
    case 27:
      return CursorToCentre(app), true;
    case ' ':
      return Space(app), true;
    case 'Y':
      Toggle3D(app);
      return ShowMap(app), true;
    case '#':
    case '*':
      // This lasts until the space bar sets showAll again through ResetMapSelections.
      app.map.showAll = false;
      return ShowMap(app), true;
    case '+':
    case '-':
      BrowseStations(app, c == '+' ? 1 : -1);
      return OffScreenCheck(app, app.map.browseIndex), true;
    case 'M':
      return MapMenu(app), true;
    default:
      return false;
  }
}

}  // namespace

// Extended keys arrive as a zero character plus a scan code. A key of another form, or one without
// a case, returns false.
bool MapKey(App& app, const std::string& key) {
  bool handled = false;
  if (key.size() == 2 && key[0] == '\0') {
    handled = ExtendedKey(app, static_cast<unsigned char>(key[1]));
  } else if (key.size() == 1) {
    char c = key[0];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    handled = CharacterKey(app, c);
  }
  // Stamped after the handler, so PlotCur inside it still measures from the previous key. Keys
  // less than 0.15 seconds apart leave the read-out pending, and CursorReadoutStep draws it once
  // the keys stop.
  app.loop.lastKeyTime = static_cast<Single>(app.plat.clock().timer());
  return handled;
}

void ReturnToMap(App& app) {
  // Turning back to a kept map page is tried first; the full redraw is for when that page cannot
  // be used.
  if (!ShowMapPage(app)) ShowMap(app);
}

// Each cell is 24 pixels wide and includes its right edge: x 320 gives 0.5 and 321 gives 1. The
// areas left and right of the bar give 1/32 and 32.
Single ZoomBarFactor(Single x) {
  if (x < 224) return 1.0f / 32;
  static constexpr Single kEdges[] = {248, 272, 296, 320, 344, 368, 392, 416, 440};
  static constexpr Single kFactors[] = {1.0f / 16, 1.0f / 8, 0.25f, 0.5f, 1, 2, 4, 8, 16};
  for (int i = 0; i < 9; ++i)
    if (x <= kEdges[i]) return kFactors[i];
  return 32;
}

void OpenZoomBar(App& app) {
  MapState& m = app.map;
  const Single k = VerticalFactor(app);
  // The cursor has to move to the bar to pick a factor, so its position is kept here and put back
  // by PickZoomBar.
  m.zoomLat = m.view.cursorLat;
  m.zoomLon = m.view.cursorLon;
  PrintAt(app, app.screen.textRows / 2, 27, "ZOOM .1 .2 .5  1  2  4  8  16");
  app.plat.display().box(194, static_cast<int>(154 * k), 448, static_cast<int>(168 * k), 14, false);
  m.zoomBarOpen = true;
}

std::string PickZoomBar(App& app) {
  MapState& m = app.map;
  if (!m.zoomBarOpen) return "";
  m.zoomBarOpen = false;
  // With the cursor at x 350 a range of 64 becomes 128.
  app.settings.mapRange *= ZoomBarFactor(m.view.cursorX);
  m.view.cursorLat = m.zoomLat;
  m.view.cursorLon = m.zoomLon;
  // The new range is not drawn here. The caller gets a Home key, which MapKey turns into a zoom by
  // 1; an empty string means the bar was not open.
  return std::string(1, '\0') + static_cast<char>(kHome);
}

}  // namespace toka
