// The weather-service files: station positions ("SYSTEM\NWSposns.dat", one
// station a line: identifier, DDMM north, DDDMM west, place name) and
// observations ("NWSDATA.TXT": identifier, code, HHMM, report).
#pragma once

#include <string>
#include <string_view>

#include "core/Text.h"

namespace toka {

inline constexpr std::string_view kNwsSitesFile = "SYSTEM\\NWSposns.dat";
inline constexpr std::string_view kNwsDataFile = "NWSDATA.TXT";
// Longest file line looked at; the rest of a longer one is ignored.
inline constexpr int kNwsLineMax = 256;
inline constexpr Single kNwsMinRange = 32;
inline constexpr Single kNwsMaxRange = 256;

// The box the positions are loaded for, in the units of the file's fields
// (degrees x 100 against DDMM and DDDMM read as numbers).
struct NwsBounds {
  double latLow = 0, latHigh = 0, lonLow = 0, lonHigh = 0;
};
NwsBounds NwsSiteBounds(Single lat, Single lon, Single range, Single lonScale);
bool NwsSiteInBounds(std::string_view line, const NwsBounds& b);

// The P-List record of a service station's line (receipt stamp 7
// characters, stamp digits DDHHMM) and its LATEST record.
std::string NwsSiteRecord(std::string_view line, std::string_view receiptStamp,
                          std::string_view stampDigits);
std::string NwsSiteLatest(std::string_view record, std::string_view line);

// Columns 45 on of a service station's record for an observation line:
// direction, speed, temperature, dew point, pressure and "/NWS data", or
// "NWS Wx garbled..." when the values are out of range.
std::string NwsWeatherFields(std::string_view line);

}  // namespace toka
