// Weather kept for the whole run: the rain gauge's history, the last own
// weather text (for the early-report trigger) and the N key's place.
#pragma once

#include <array>
#include <string>

namespace toka {

// Past rain counter values (tenths of an inch): six 10-minute slots and 24
// hourly slots, and the slots last remembered.
struct RainHistory {
  std::array<long, 6> tenMinute{};
  std::array<long, 24> hourly{};
  bool filled = false;  // set on first use, when every slot takes the counter
  int tenMinuteSlot = -1;
  int hourSlot = -1;
};

struct WeatherState {
  RainHistory rain;
  std::string previousText;  // the last own weather field text
  int lastFound = 0;         // N: P-List index of the last weather station hooked
};

}  // namespace toka
