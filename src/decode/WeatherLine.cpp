/*
 * Builds a short weather text from the fixed columns of a P-List record and prints it on the top
 * row with a box fitted to its length. WeatherLineText only formats; ShowWeatherLine adds the unit
 * setting and the drawing. HookNextWxStation steps through the weather stations, one per call, and
 * remembers its place in app.dev.wx.lastFound.
 */
#include "decode/WeatherLine.h"

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/TextOut.h"
#include "decode/Handoffs.h"

namespace toka {

namespace {

constexpr char kDegree = static_cast<char>(248);
constexpr int kLineColumn = 17;
constexpr int kBoxLeft = 132;

std::string Temperature(std::string_view f, bool metric) {
  if (!metric) return std::string(f) + "F ";
  // The constant already holds the half that makes Int round: 32 F gives 17.76 - 17.26 = 0.5, so
  // 0, and 50 F gives 10.49, so 10.
  return Str(Int(Val(f) * 0.555 - 17.26)) + "C ";
}

std::string Wind(std::string_view record, bool metric) {
  std::string text = Mid(record, 45, 3) + ":";
  const std::string speed = Mid(record, 50, 2);
  if (metric) return text + Str(Int(Val(speed) * 1.61 + 0.5)) + " KPH ";
  return text + speed + " MPH ";
}

std::string DewOrRain(std::string_view record, bool metric) {
  if (At(record, 58) == 'D') {
    const std::string dew = Mid(record, 59, 3);
    return "Dp " + (metric ? Str(Int(Val(dew) * 0.555 - 17.26)) : dew) + kDegree;
  }
  if (At(record, 58) == 'R') return Mid(record, 59, 1) + "." + Mid(record, 60, 1) + " in";
  return Space(7);
}

}  // namespace

std::string WeatherLineText(std::string_view record, bool metric) {
  std::string text = " " + Fit(Left(record, 9), 9);
  if (Mid(record, 45, 3) == "NWS") return text + Fit(Mid(record, 52, 30), 30);
  text += Wind(record, metric);
  text += Temperature(Mid(record, 54, 3), metric) + kDegree;
  return text + DewOrRain(record, metric);
}

void ShowWeatherLine(App& app, std::string_view record) {
  // 64 characters from column 17 end at column 80, the edge of the row.
  const std::string text = Left(WeatherLineText(record, app.settings.wxAlarm.metric), 64);
  PrintAt(app, 1, kLineColumn, text);
  const int right = (kLineColumn - 1 + static_cast<int>(text.size())) * 8 - 1;
  app.plat.display().box(kBoxLeft, 0, right, RowPixel(app, 1) - 1, 9, false);
}

void ShowOwnWeather(App& app) {
  ShowWeatherLine(app, app.lists.plist[0]);
}

bool HookNextWxStation(App& app) {
  StationLists& l = app.lists;
  int& last = app.dev.wx.lastFound;
  for (int k = last + 1; k <= l.plistCount && k < kPListSlots; ++k) {
    if (At(l.plist[k], 44) != '_') continue;
    last = k;
    l.hooked = k;
    ShowWeatherLine(app, l.plist[k]);
    return true;
  }
  // After the last station the place is reset, so this call shows nothing and the next one starts
  // again at entry 1.
  last = 0;
  return false;
}

}  // namespace toka
