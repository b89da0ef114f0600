// The own weather: the home weather station on the device port and the
// weather typed in with WX cmds E. Both write the weather fields of the own
// P-List record (entry 0); the record goes out with the own position report.
#pragma once

#include <string>
#include <string_view>

#include "core/Text.h"

namespace toka {

struct App;

// Longest device line kept; a longer one is cut and shown as not a record.
inline constexpr int kWxLineMax = 64;
// More than this many bytes waiting: another line is read.
inline constexpr int kWxWaitingMin = 19;

// True when a new own weather text asks for an early report: the wind is
// above the alarm setting, or the text from its 10th character on (the
// temperature and rain) differs from the previous one.
bool WeatherReportTriggered(std::string_view text, std::string_view previous, Single wind);
// Remembers the text and, when triggered and the position report is not
// due within the device transmit period anyway, makes it due now.
void TriggerWeatherReport(App& app, const std::string& text);

// The typed-in values: "000" + answer cut to its last 3 characters.
std::string ThreeDigitForm(std::string_view answer);
// A temperature field ("/T" or "/D"): Celsius turned into Fahrenheit while
// the metric setting is on, and "/T -5" for a one-digit frost.
std::string TemperatureField(std::string_view tag, std::string_view answer, bool metric);
// The wind speed answer in miles per hour; an answer ending in "K" is
// km/h and switches metric on.
std::string SpeedAnswer(std::string_view answer, bool& metric);
// The rain field: "/R" tenths, or "/S" inches of snow for an answer ending
// in "S"; empty for an empty answer.
std::string RainField(std::string_view answer);

}  // namespace toka
