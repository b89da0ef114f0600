// The one-line weather display on the top row: a station's wind,
// temperature and dew point or rain, or a service station's place name.
#pragma once

#include <string>
#include <string_view>

namespace toka {

struct App;

// The text shown from row 1, column 17 for a P-List record.
std::string WeatherLineText(std::string_view record, bool metric);
// Shows it, with a colour-9 box under the line.
void ShowWeatherLine(App& app, std::string_view record);

}  // namespace toka
