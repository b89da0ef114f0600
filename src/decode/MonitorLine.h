// The monitor-line handler: every line the TNC prints in monitor mode.
#pragma once

#include <string>

namespace toka {

struct App;

// Lines longer than this are ignored (tag "Long").
constexpr int kMaxMonitorLine = 128;

// Handles one received line. Leaves for the caller: app.lists.packetTag;
// app.dec.positionStored with app.dec.stationRecord (to plot the current
// P-List station when its index is above 0); app.dec.nextLine, a second
// line to handle next (empty when none).
void HandleMonitorLine(App& app, const std::string& line);

// The caller's side after HandleMonitorLine: hands a stored record to the
// station plotting when the current P-List index is above 0.
void PlotDecodedStation(App& app);

// HandleMonitorLine and PlotDecodedStation for the line and every second
// line it produces. It settles the list lookups before each line: a caller
// must not write through a record reference it took before the call.
void DecodeLineAndPlot(App& app, const std::string& line);

}  // namespace toka
