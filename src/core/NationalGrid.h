// British National Grid reference (Airy ellipsoid) of a position, in
// hectometre units, for the cursor readout.
#pragma once

#include <optional>
#include <string>

#include "core/Text.h"

namespace toka {

struct GridEastNorth {
  Single easting = 0;  // hectometres, before rounding
  Single northing = 0;
};

// The easting and northing of a position (west-positive longitude).
GridEastNorth NationalGridEastNorth(Single lat, Single lonWest);

// "SP 687 341" for 52 N 1 W; nothing outside latitudes 49..60 and
// west-positive longitudes -2..8, or off the lettered grid.
std::optional<std::string> NationalGridReference(Single lat, Single lonWest);

}  // namespace toka
