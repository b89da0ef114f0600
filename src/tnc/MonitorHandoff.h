// The monitor-line decoder as the line input sees it.
#pragma once

#include <string>

namespace toka {

struct App;

// Handles one received line; may leave a second line to handle next.
void HandleMonitorLine(App& app, const std::string& line);
// Plots the station the decoder stored a report for.
void PlotDecodedStation(App& app);
// The second line the decoder left (emptied on reading), "" when none.
std::string TakeSecondLine(App& app);

}  // namespace toka
