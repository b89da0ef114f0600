// The map list, the loaded map slots and the map painters.
#pragma once

#include <string>

#include "core/Text.h"

namespace toka {

struct App;

// Reads the map list and sets the default view (made current when
// useDefaultView or when no map centre is configured); then ShowMap.
// Sets app.err.lastError = 53 when the list is missing.
void LoadMapList(App& app, const std::string& fileName, bool useDefaultView);

// Picks the current and alternate map-list entries for a view (skipped
// while the view is locked).
void SelectMap(App& app, Single lat, Single lon, Single range, Single cosLat);

// Reads the map file of a list entry into a slot: returns the slot, or -1
// when the file cannot be opened (nothing is changed then).
int LoadMapFile(App& app, int entry);
// Makes the slot holding the current entry current, loading it when no slot
// holds it; a missing file leaves slot 0 current.
void FindOrLoadMap(App& app);

// The painters of ReDraw. PltLines returns false when a key stopped it.
bool PltLines(App& app, int slot);
void PaintLabels(App& app, int slot);
void PaintMapBorders(App& app);

// Colour and dash pattern of a line type under the feature switches, and
// whether the type is drawn at all.
struct LineStyle {
  int colour = 0;
  unsigned pattern = 0xFFFF;
  bool shown = true;
};
LineStyle LineStyleFor(const App& app, int type);

void MapMenu(App& app);
void FeatureMenu(App& app);
// Prints the one-line reminder of the feature switches that are off and
// returns it ("" when all are on).
std::string FeaturesOffLine(App& app);
// F3 / F4: halve the border threshold and repaint the borders on top, or
// double it and redraw the map.
void SmallerBorders(App& app);
void LargerBorders(App& app);

}  // namespace toka
