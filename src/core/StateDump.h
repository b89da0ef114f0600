// Text dump of the station lists for state snapshots.
#pragma once

#include <string>
#include <string_view>

#include "core/StationLists.h"

namespace toka {

// Sections [PLIST] [LATEST] [RAWHDR] [HEARD] [ALL] [TRACK] [BULLETINS]
// [TRAFFIC] [INCOMING] [VIEW] [MARKERS], one line per record as
// "index|record|companions", records at their full width.
std::string DumpCoreLists(const StationLists& l);

// Value forms of the dump: a number without its blanks, a flag as -1/0, a
// text in double quotes (its blanks kept).
std::string DumpNumber(double v);
std::string DumpFlag(bool f);
std::string DumpQuoted(std::string_view s);

}  // namespace toka
