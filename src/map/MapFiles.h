// The map list, the loaded map slots and the map painters.
#pragma once

#include <string>

namespace toka {

struct App;

// Reads the map list and sets the default view (made current when
// useDefaultView); then ShowMap. Sets app.err.lastError = 53 when missing.
void LoadMapList(App& app, const std::string& fileName, bool useDefaultView);
void MapMenu(App& app);
void FeatureMenu(App& app);
// The one-line reminder of the feature switches that are off.
std::string FeaturesOffLine(const App& app);

}  // namespace toka
