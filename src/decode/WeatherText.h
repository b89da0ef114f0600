// The weather fields of a P-List record (from column 44: "_", wind
// direction, "/", wind speed, "/T", temperature, rain) built from the
// 15-character record of a home weather station.
#pragma once

#include <string>
#include <string_view>

#include "core/Text.h"
#include "devices/WeatherState.h"

namespace toka {

// Rain modes: no gauge, gauge counting hundredths or tenths of an inch, and
// the raw counter of a remote station.
inline constexpr int kRainNone = 0;
inline constexpr int kRainTenths = 10;
inline constexpr int kRainHundredths = 100;
inline constexpr int kRainRaw = 99;

// "0"-"9" and "A"-"F" as 0-15; anything else counts as 0.
int HexValue(char c);

// The clock's place in the rain history: tens digit of the minutes (0-5)
// and the hour (0-23).
struct RainClock {
  int tenMinute = 0;
  int hour = 0;
};
RainClock RainClockOf(std::string_view hhmmss);

// The rain text of a counter value in a rain mode ("" for none, "/r" and
// the raw counter, or "/R" last hour and "/P" last 24 hours), moving the
// history on.
std::string RainText(long counter, int rainMode, RainHistory& history, RainClock now);

// The weather field text of a record (position 1 any character, 2 "#" for
// km/h, 3 direction, 4-5 speed, 6-7 temperature + 56, 12-15 rain counter).
std::string WeatherRecordText(std::string_view record, int rainMode, RainHistory& history,
                              RainClock now);

// The wind speed (characters 6-8) of a weather field text.
int WeatherTextSpeed(std::string_view text);

}  // namespace toka
