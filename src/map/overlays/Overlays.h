// Overlays drawn over the map on the screen: range rings, grid squares and
// the CAP grid; and the services beside the map (position entry, the
// street-map file, the grid-square own position).
#pragma once

#include <string>

#include "core/Text.h"

namespace toka {

struct App;

void RangeRings(App& app);
// Draws the grid-square lines and the read-out; returns the cursor locator.
std::string GridSquares(App& app);
void CapGrid(App& app);

// The 6-character Maidenhead locator of a position (longitude west-positive).
std::string Locator(Single lat, Single lon);

// The latitude/longitude dialog on an 18-character position text, changed
// in place; it repeats until the text has the right form.
void AskPositionText(App& app, std::string& position);

// After the grid-square mode toggle: the own records take the cursor's
// locator (mode on) or the position stamp again (mode off).
void GridSquareOwnPosition(App& app);

// The street-map exchange lines of P-List entries first..last.
std::string StreetsLine(const std::string& record);

}  // namespace toka
