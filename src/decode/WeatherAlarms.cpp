// The weather alarms: the check of one weather report against the limits
// and the WX Alarms settings dialog.
#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Prompt.h"
#include "control/TextOut.h"
#include "core/Geodesy.h"
#include "core/Position.h"
#include "decode/DecodeState.h"
#include "decode/Handoffs.h"
#include "map/stations/StationHandoffs.h"

namespace toka {

namespace {

constexpr int kRainSearchFrom = 57;
constexpr int kRainSearchTo = 64;  // exclusive

// The high limit itself alarms, the low limit itself does not: with limits 90 and 20, a reading of
// 90 alarms, 20 does not and 19 does.
bool TemperatureAlarm(const WxAlarmLimits& w, std::string_view t) {
  if (At(t, 53) != 'T') return false;
  const double f = Val(Mid(t, 54, 3));
  return f >= w.highTemp || f < w.lowTemp;
}

bool WindAlarm(const WxAlarmLimits& w, std::string_view t) {
  // A wind limit of 0 turns this test off. The '/' in column 48 shows that a speed follows in
  // columns 49-51.
  return At(t, 48) == '/' && w.wind != 0 && Val(Mid(t, 49, 3)) >= w.wind;
}

bool RainAlarm(const WxAlarmLimits& w, std::string_view t) {
  const int p = InStr(t, "R", kRainSearchFrom);
  // Accepts an "R" in columns 58 to 63 only; the first test also drops the 0 that means no "R" was
  // found.
  return p > kRainSearchFrom && p < kRainSearchTo && Val(Mid(t, p + 1, 2)) >= w.rain;
}

// One row of the limits at row TextRows - 1.
void ShowAlarmLimits(App& app) {
  const WxAlarmLimits& w = app.settings.wxAlarm;
  std::string line = " WEATHER ALARMS: " + NumText(w.highTemp);
  // Each Fit sets where the next number starts: columns 28, 37, 43 and 49.
  line = Fit(line, 27) + NumText(w.lowTemp);
  line = Fit(line, 36) + NumText(w.rain);
  line = Fit(line, 42) + NumText(w.wind);
  line = Fit(line, 48) + NumText(w.range) + Space(26);
  FramedText(app, app.screen.textRows - 1, 1, line, 11);
}

void AskLimit(App& app, const std::string& question, Single& value) {
  const std::string answer = InputLine(app, "Enter " + question);
  // A blank answer keeps the old limit; anything else is written straight into the settings.
  if (!Trim(answer).empty()) value = S(Val(answer));
}

}  // namespace

int CheckWeatherAlarms(App& app, std::string_view t) {
  const Settings& s = app.settings;
  const WxAlarmLimits& w = s.wxAlarm;
  const RecordPosition pos = ReadPosition(t);
  // Range is tested first, from the map position in the settings, so a station outside it raises
  // no alarm whatever it reports.
  if (!InWeatherAlarmRange(s.mapLat, s.mapLon, pos.lat, pos.lon, w.range)) return 0;
  if (TemperatureAlarm(w, t) || WindAlarm(w, t) || RainAlarm(w, t)) return kWeatherAlarm;
  return 0;
}

bool WeatherAlarmHolds(App& app, const std::string& text) {
  return CheckWeatherAlarms(app, text) == kWeatherAlarm;
}

void WxAlarmSettings(App& app) {
  ShowAlarmLimits(app);
  WxAlarmLimits& w = app.settings.wxAlarm;
  // The capital in each word is its key, with A for range because R is rain. Any key not tested
  // below, not just C, clears the alarm flag.
  const std::string key =
      PromptKey(app, "Change settings: HighTEMP, LowTEMP, Rain, Wind, rAnge, CLEAR-alarm");
  if (key == "H")
    AskLimit(app, "High TEMP limit", w.highTemp);
  else if (key == "L")
    AskLimit(app, "Low TEMP limit", w.lowTemp);
  else if (key == "R")
    AskLimit(app, "Rain limit in 10ths", w.rain);
  else if (key == "W")
    AskLimit(app, "Wind alarm threshold", w.wind);
  else if (key == "A")
    AskLimit(app, "Range in miles", w.range);
  else
    app.lists.alarmFlag = false;
  ShowAlarmLimits(app);
}

}  // namespace toka
