// Device-port readers' state: the GPS decoder's flags, the plots it asks
// for, its position correction and the clock lock.
#pragma once

#include <array>
#include <string>

#include "core/Text.h"
#include "devices/WeatherState.h"

namespace toka {

// A record the GPS decoder wants drawn once the line it came in is done.
struct GpsPlotRequest {
  int index = -1;  // P-List index, -1 none
  std::string record;
};

struct DevicesState {
  WeatherState wx;

  // The pending fix itself (record, time, station) is the work record and
  // the deferred plot of the main loop (app.lists.workRecord,
  // app.loop.pendingPlotTime, app.loop.pendingPlotIndex).
  bool nmeaDecoded = false;  // a GGA, GLL or RMC was decoded
  bool goodFix = false;      // a VTG after a decoded sentence, or an RMC fix

  // At most two plots per line: a pending fix that got no VTG before the
  // next fix, and the fix completed by a VTG (or an RMC).
  std::array<GpsPlotRequest, 2> plots;

  // Position correction: added to other stations' GPS positions.
  Single latCorrection = 0;
  Single lonCorrection = 0;
  bool correctionMarkShown = false;
  int correctionMarkX = 0, correctionMarkY = 0;

  bool timesync = false;  // set the clock's minutes from the next GPS time
};

}  // namespace toka
