// What the weather code needs from the transmit scheduler: the own weather
// goes out inside the own position report, so an early weather report is
// the position report made due (src/tnc/TransmitDue.cpp).
#pragma once

#include "core/Text.h"

namespace toka {

struct App;

// The own position report is next sent at this clock value.
void SetPositionDue(App& app, Single when);
// The own beacon text is next sent at this clock value.
void SetBeaconDue(App& app, Single when);

}  // namespace toka
