// The LATEST text of a station and the row refresh of the list screens.
#pragma once

#include <string>
#include <string_view>

namespace toka {

struct App;

// After a report or text was decoded: when the LATEST-update flag is still
// set, the current LATEST entry takes the beacon text, and a new or changed
// text goes to the ALL list (beacon-log or grid-square mode).
void BeaconBookkeeping(App& app, const std::string& line, int headerEnd);

// Rewrites a record's row on the LATEST (" Bcn") or POSITIONS (" Pos")
// screen, frames the VIEW line, or shows the record above the bottom row.
void RefreshRow(App& app, const std::string& record, std::string_view label);

}  // namespace toka
