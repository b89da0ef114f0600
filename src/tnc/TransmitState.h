// The own transmissions: due times of the beacon, the position report and
// the objects, what was last sent, NETCON's place in the P-List and the
// channel-load measurement. The periods live in Settings.
#pragma once

#include <string>

#include "core/Text.h"

namespace toka {

struct TransmitState {
  Single beaconDue = 0;    // clock value; set 2 s after start-up
  Single positionDue = 0;  // clock value
  Single nextObjectDue = 0;
  bool objectsPending = false;  // an own object qualified on the last run
  Single lastTransmit = 0;      // set by every transmit notice
  Single lastRun = 0;           // the clock at the previous scheduler run
  std::string lastPosition;     // the position text last sent
  int netconIndex = 0;          // NETCON: the P-List entry the search starts from
  std::string queuedQuery = "?TOKA?";
  Single lastLoadMeasure = 0;  // channel load: the previous measurement
};

}  // namespace toka
