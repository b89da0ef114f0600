// Text dump of the station lists for state snapshots.
#pragma once

#include <string>

#include "core/StationLists.h"

namespace toka {

// Sections [PLIST] [LATEST] [RAWHDR] [HEARD] [ALL] [TRACK] [BULLETINS]
// [TRAFFIC] [INCOMING] [VIEW] [MARKERS], one line per record as
// "index|record|companions", records at their full width.
std::string DumpCoreLists(const StationLists& l);

}  // namespace toka
