// Position reports, objects and grid-square reports turned into P-List
// records.
#pragma once

#include <string>

namespace toka {

struct App;

// Decodes the report in line (header ending at headerEnd) for the station
// with this call field. When it is a position, app.dec.stationRecord gets
// the 80-character P-List record, the position-stored flag is set and the
// LATEST bookkeeping is prepared; app.dec.beaconText may be replaced by
// the text without its position. Returns true when a position was stored.
bool DecodeReport(App& app, const std::string& line, const std::string& callField, int headerEnd);

// True when the three marks of a position sit at r + 8, r + 17 and r + 26.
bool PositionMarksAt(const std::string& line, int r);

// The LATEST side of a stored report: P-List membership, alarm station and
// the LATEST text (tail = prefix + the line from h + offset on).
void StoreReport(App& app, const std::string& line, int h, std::string_view prefix,
                 const std::string& callField, int offset, int verdict);

}  // namespace toka
