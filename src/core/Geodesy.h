// Bearing and range between two positions and the square range tests.
// Longitudes are west-positive; c is the longitude scale factor.
#pragma once

#include <string>

#include "core/Text.h"

namespace toka {

inline constexpr Single kMilesPerDegree = 73.0f;

struct BearingRange {
  int bearing = 0;  // whole degrees, 0..359
  int range = 0;    // whole statute miles
};

// From the map centre to the cursor.
BearingRange BearingAndRange(Single centreLat, Single centreLon, Single cursorLat, Single cursorLon,
                             Single c);
// The bearing as three digits with leading zeros.
std::string BearingText(int bearing);

// Weather alarm: within a box of R/60 degrees of the map centre.
bool InWeatherAlarmRange(Single centreLat, Single centreLon, Single lat, Single lon, Single miles);
// Position query: answered unless the own position lies R/(70c) degrees of
// longitude or R/70 of latitude or more away.
bool InQueryRange(Single ownLat, Single ownLon, Single lat, Single lon, Single miles, Single c);

}  // namespace toka
