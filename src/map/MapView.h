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
// Chooses and loads the map for the current centre and range, repaints
// everything on it.
void ShowMap(App& app);
// The fixed painting sequence (called by ShowMap, Altmap and Overlay).
void ReDraw(App& app);
// Moves the cursor mark and refreshes the read-out; returns the cursor
// position as "latitude/longitude" text.
std::string PlotCur(App& app);
void MoveCursor(App& app, int dx, int dy);
void ZoomView(App& app, Single factor);
// n = 1, 3, 5, 7, 9 for the saved views; 0 for the HomeView.
void RecallView(App& app, int n);
void StoreView(App& app, int n);
void FitAllStations(App& app);
void CursorToCentre(App& app);
// The follow test; returns true when the view moved (caller runs ShowMap).
bool FollowStation(App& app, Single lat, Single lon, bool forced);
// The map keys when the map is the current screen; false if not a map key.
bool MapKey(App& app, const std::string& key);

}  // namespace toka
