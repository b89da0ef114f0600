// Drawing stations, objects and tracks on the map.
#pragma once

#include <string>

#include "core/Text.h"

namespace toka {

struct App;

// Draws one P-List record. mode: 0 ordinary, 1 new position of an updated
// station, 2 its old position.
void DrwUnit(App& app, int replay, const std::string& record, Single mark,
             const std::string& selection, int level, int mode);
// The map side of every P-List update: uses the current P-List index and
// the plot buffer in app.lists.
void PlotStation(App& app);
void DrawAllStations(App& app);
void FilterBanner(App& app);
void HookAtCursor(App& app);
void BrowseStations(App& app, int step);
void ShowStation(App& app, int index);
// Age in hours 0..48 of an 8-character time field.
Single AgeHours(const App& app, const std::string& timeField);

}  // namespace toka
