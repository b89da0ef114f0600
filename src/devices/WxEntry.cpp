// WX cmds E: the own weather typed in, written into the own P-List and
// LATEST records, and the own beacon and position made due soon.
#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Prompt.h"
#include "devices/WxHandoffs.h"
#include "devices/WxStation.h"
#include "map/Stations.h"

namespace toka {

namespace {

// Each answer becomes a fixed-width or tagged field, and the fields are laid over a padded copy of
// the own P-List record. The copy is plotted first and stored last; the LATEST text and the due
// times are set in between. The metric setting is shared with the rest of the program: a speed
// ending in K or a temperature ending in C turns it on, and nothing here turns it off, so the
// order of the questions matters.
constexpr double kMaxDirection = 360;
constexpr double kKmhPerMph = 1.61;
constexpr Single kWeatherPeriod = 15;
constexpr int kFieldsColumn = 44;
constexpr int kExtraColumn = 57;

bool EndsWith(std::string_view answer, char upper) {
  const std::string t = RTrim(answer);
  return !t.empty() && (t.back() == upper || t.back() == upper - 'A' + 'a');
}

// A number as the answer text: the blank of a non-negative number dropped.
std::string NumberAnswer(double v) {
  return LTrim(Str(v));
}

std::string OptionalTemperature(std::string_view answer, bool metric) {
  // Without this test a blank dew point would come out as "/D000", a reading nobody gave.
  if (Trim(answer).empty()) return "";
  return TemperatureField("/D", answer, metric);
}

std::string PressureField(std::string_view answer) {
  if (Trim(answer).empty()) return "";
  return "/B" + ThreeDigitForm(answer);
}

}  // namespace

std::string ThreeDigitForm(std::string_view answer) {
  // Padding before cutting handles short and long answers alike: "5" gives "005", "1013" gives
  // "013" and an empty answer "000".
  return Right("000" + std::string(answer), 3);
}

std::string TemperatureField(std::string_view tag, std::string_view answer, bool metric) {
  std::string value(answer);
  // 32.5 is the 32 degree offset plus a half for rounding: 20 C gives 68.5, stored as 68.
  if (metric) value = NumberAnswer(Int(Val(answer) * 1.8 + 32.5));
  std::string field = std::string(tag) + ThreeDigitForm(value);
  // At counts from 1 and field[] from 0. "-5" pads to "/T0-5", and the zero before the sign is
  // blanked; "-12" fills its three places and stays.
  if (At(field, 4) == '-') field[2] = ' ';
  return field;
}

std::string SpeedAnswer(std::string_view answer, bool& metric) {
  if (!EndsWith(answer, 'K')) return std::string(answer);
  metric = true;
  // Kilometres are rounded to whole miles: "100K" gives 62.1 and is stored as 62.
  return NumberAnswer(Int(Val(answer) / kKmhPerMph + 0.5));
}

std::string RainField(std::string_view answer) {
  std::string value = RTrim(answer);
  std::string tag = "/R";
  if (EndsWith(value, 'S')) {
    value.pop_back();
    tag = "/S";
  }
  // Tested after the S is removed, so a lone "S" also gives no field.
  if (value.empty()) return "";
  return tag + Right("00" + value, 2);
}

void EnterOwnWeather(App& app) {
  bool& metric = app.settings.wxAlarm.metric;
  std::string direction = InputLine(app, "Enter Wind direction");
  // A direction over 360 is treated as not given and is written as "000".
  if (Val(direction) > kMaxDirection) direction.clear();
  std::string fields = "_" + ThreeDigitForm(direction);
  // Asked before the temperatures, because a K here already makes them count as Celsius.
  const std::string speed =
      SpeedAnswer(InputLine(app, "Enter Wind speed in MPH (end with K if KPH)"), metric);
  fields += "/" + ThreeDigitForm(speed);
  const std::string temperature = InputLine(app, "Enter Temperature in F (end with C if Celsius)");
  if (EndsWith(temperature, 'C')) metric = true;
  fields += TemperatureField("/T", temperature, metric);
  // The dew point has no C test of its own; it follows the metric setting as the earlier answers
  // left it.
  const std::string dew = OptionalTemperature(InputLine(app, "Enter DewPoint"), metric);
  const std::string rain = RainField(
      InputLine(app, "Enter Rain (10ths) in the last hour (If SNOW then INCHES & end with S)"));
  const std::string pressure =
      PressureField(InputLine(app, "Barometric Pressure in tenths of Millibars (last 3 digits)"));

  StationLists& l = app.lists;
  const std::string digits = Mid(l.positionStamp, 2, 6);
  // Brought to full width first, so that the columns written below exist even when the stored
  // record is short.
  std::string record = Fit(l.plist[0], kPListWidth);
  SetMid(record, 11, digits);
  SetMid(record, 18, l.positionStamp);
  // Wind and temperature take exactly 13 characters, columns 44 to 56, so the optional fields can
  // follow at 57.
  SetMid(record, kFieldsColumn, fields);
  // The optional fields vary in length; the blanks wipe what an earlier, longer text left behind
  // them.
  SetMid(record, kExtraColumn, dew + pressure + rain + "/WX rept" + Space(26));

  const std::string other = InputLine(app, "Enter any other WX conditions");
  StoreRecord(l.latest[0],
              Left(l.latest[0], 10) + Fit(l.receiptStamp, 7) + "@" + digits + "/" + other,
              kLatestWidth);

  Settings& s = app.settings;
  s.beaconPeriod = kWeatherPeriod;
  s.positionPeriod = kWeatherPeriod;
  const Single now = S(app.plat.clock().timer());
  SetBeaconDue(app, now + kWeatherPeriod);
  SetPositionDue(app, now + kWeatherPeriod);

  l.currentPList = 0;
  // The plot works from the buffer; entry 0 still holds the previous record until the store below.
  l.plotBuffer = record;
  PlotStation(app);
  StoreRecord(l.plist[0], record, kPListWidth);
}

}  // namespace toka
