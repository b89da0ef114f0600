// Device-port readers' state.
#pragma once

#include "devices/WeatherState.h"

namespace toka {

struct DevicesState {
  WeatherState wx;
};

}  // namespace toka
