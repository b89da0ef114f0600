// The map view: projection, cursor, zoom, stored views and the repaint.
#pragma once

#include <string>

#include "core/Text.h"

namespace toka {

struct App;

struct ScreenPoint {
  Single x = 0;
  Single y = 0;
};

// (latitude, longitude west-positive) in degrees -> pixels.
ScreenPoint ToScreen(const App& app, Single lat, Single lon);
// Applied after ToScreen while 3-D mode is on.
ScreenPoint Perspective(const App& app, ScreenPoint p);
// ToScreen, then Perspective in 3-D mode.
ScreenPoint MapPoint(const App& app, Single lat, Single lon);
// Chooses and loads the map for the current centre and range, repaints
// everything on it.
void ShowMap(App& app);
// ShowMap from its find-or-load step: no new selection (Altmap, Overlay).
void ShowMapNoSelect(App& app);
// The fixed painting sequence (called by ShowMap, Altmap and Overlay).
void ReDraw(App& app);
// The 3-D altitude scale on the right edge.
void PaintAltitudeScale(App& app);
// Moves the cursor mark and refreshes the read-out; returns the cursor
// position as "latitude/longitude" text.
std::string PlotCur(App& app);
void MoveCursor(App& app, int dx, int dy);
void ZoomView(App& app, Single factor);
// n = 1, 3, 5, 7, 9 for the saved views; 0 for the HomeView.
void RecallView(App& app, int n);
// Stores the current view in slot n (3, 5, 7 or 9; others do nothing).
void StoreView(App& app, int n);
// The "SAVE CURRENT MAP IN" prompt, then StoreView with the reply.
void StoreViewMenu(App& app);
void FitAllStations(App& app);
void CursorToCentre(App& app);
// The follow test; returns true when the view moved (caller runs ShowMap).
bool FollowStation(App& app, Single lat, Single lon, bool forced);
// True when the current P-List entry is the tracked one, which the follow
// test without forced looks at.
bool FollowingCurrent(const App& app);
// After + / -: the note on the bottom row when the P-List entry lies off
// the screen; true when it is on screen.
bool OffScreenCheck(App& app, int index);
// Back to the map: shows the valid map page again, or runs ShowMap.
void ReturnToMap(App& app);
// Mouse: the right button opens the zoom bar; the next left button picks
// the factor by the cursor's x and returns the key to hand on (Home), ""
// while the bar is closed.
void OpenZoomBar(App& app);
std::string PickZoomBar(App& app);
Single ZoomBarFactor(Single x);

}  // namespace toka
