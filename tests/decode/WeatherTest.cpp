// Weather fields from station records, remote weather reports, the weather
// alarms and the weather line on the top row.
#include <gtest/gtest.h>

#include "control/CommandHandoffs.h"
#include "decode/DecodeFixture.h"
#include "decode/Handoffs.h"
#include "decode/WeatherLine.h"
#include "decode/WeatherText.h"
#include "map/stations/StationHandoffs.h"

namespace toka::testing {
namespace {

// Follows weather data from the raw hex record to the screen. A record is decoded to direction,
// speed, temperature and rain text, with the rain taken from a history of earlier counter values;
// remote records are then fed through the decoder into the P-List entry of a known weather
// station. The alarm checks and the top-row line read those same fields back by column, from 44
// on, so the layout is shared by every step. Pure text functions are tested without an app, the
// rest on the decode fixture.
struct RecordCase {
  const char* name;
  const char* record;
  const char* fields;  // the weather text up to the source note
};

class WeatherRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(WeatherRecord, DecodesDirectionSpeedTemperatureAndRawRain) {
  RainHistory h;
  // Raw rain mode prints the counter itself, so an empty history and a default clock are enough
  // here.
  const std::string text = WeatherRecordText(GetParam().record, kRainRaw, h, {});
  EXPECT_EQ(text, std::string(GetParam().fields) + "/U-II(auto)        ");
}

// Behind the two mark characters come one hex digit of direction, two of speed, two of
// temperature, four that do not show in the text, and four of rain. In the first case 0 becomes
// 360, 0A is 10, 7C is 124 - 56 = 68 and 0012 is 18. With "#" the speed is in km/h: hex 19 is 25,
// shown as 15 mph. Direction F is 15 x 22.5, cut to 337. Missing digits count as zero, hence T-56
// for the short record.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeatherRecord,
    ::testing::Values(RecordCase{"NorthTenMph68F", ":*00A7C00000012", "_360/010/T068/r0018"},
                      RecordCase{"KmhSpeedBecomesMph", ":#4197C00000000", "_090/015/T068/r0000"},
                      RecordCase{"FrostHasAMinus", ":*0002000000000", "_360/000/T-24/r0000"},
                      RecordCase{"LargestValues", ":*FFFFF0000FFFF", "_337/255/T199/r65535"},
                      RecordCase{"NonHexCountsAsZero", ":*zZ-x!....g0 1", "_360/000/T-56/r0001"},
                      RecordCase{"ShortRecord", ":*8", "_180/000/T-56/r0000"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RainCase {
  const char* name;
  int mode;
  long first, second;  // counter at 14:15, then at 15:15
  const char* rain;    // rain text of the second record
};

class RainModes : public ::testing::TestWithParam<RainCase> {};

TEST_P(RainModes, LastHourAndLastDayFromTheHistory) {
  const RainCase& c = GetParam();
  RainHistory h;
  // The first reading has nothing to compare with, so it gives "/R00" and no "/P" part.
  EXPECT_EQ(RainText(c.first, c.mode, h, RainClockOf("14:15:00")),
            c.mode == kRainNone ? "" : "/R00");
  EXPECT_EQ(RainText(c.second, c.mode, h, RainClockOf("15:15:00")), c.rain);
}

// The mode is the number of counts per inch, and the text is in tenths. With 100 the counters 100
// and 125 become 10 and 12, so the rise is 02; with 10 the rise of 25 is used directly. A falling
// counter is held at 00 and a rise of 500 at 99, because the field has two digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, RainModes,
    ::testing::Values(RainCase{"HundredthsScaledBeforeTheDifference", 100, 100, 125, "/R02/P02"},
                      RainCase{"TenthsUsedAsTheyAre", 10, 10, 35, "/R25/P25"},
                      RainCase{"NoGaugeNoRain", 0, 100, 125, ""},
                      RainCase{"ResetCounterStaysInTheField", 10, 50, 0, "/R00/P00"},
                      RainCase{"HugeRiseStaysInTheField", 10, 0, 500, "/R99/P99"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RainHistory, TenMinuteSlotsTakeTheCounterWhenLeft) {
  RainHistory h;
  RainText(10, 10, h, RainClockOf("14:05:00"));
  // 14:15: slot 0 takes 12; an hour later slot 1 still holds the first value.
  EXPECT_EQ(RainText(12, 10, h, RainClockOf("14:15:00")), "/R02/P02");
  // The hour is measured from the 12 in slot 0, 15 - 12 = 3; the day from the first counter, 15 -
  // 10 = 5.
  EXPECT_EQ(RainText(15, 10, h, RainClockOf("15:05:00")), "/R03/P05");
  // The reading at 15:05 leaves both slot 1 and hour 14, so both take the new counter.
  EXPECT_EQ(h.tenMinute[1], 15);
  EXPECT_EQ(h.hourly[14], 15);
}

// One station with the weather symbol "_" and one with the home symbol "-", both known before a
// remote record arrives.
class RemoteWeather : public DecodeTest {
 protected:
  void SetUp() override {
    DecodeTest::SetUp();
    Feed("W3WX>APRS:!3900.00N/07700.00W_090/005/T050");
    Feed("W3PL>APRS:!3901.00N/07701.00W-Home");
  }
};

TEST_F(RemoteWeather, AWeatherStationsRecordTakesTheRemoteFields) {
  Feed("W3WX>APRS:*00A7C00000012");
  EXPECT_EQ(Tag(), "WX:");
  const std::string r = PRecord("W3WX");
  EXPECT_EQ(Mid(r, 11, 15), "141530 @141530z");
  EXPECT_EQ(Mid(r, 26, 18), "3900.00N/07700.00W");
  EXPECT_EQ(RTrim(Mid(r, 44)), "_360/010/T068/r0018/U-II(remote)");
}

TEST_F(RemoteWeather, KmhRecordWithTheHashMark) {
  Feed("W3WX>APRS:#4197C00000000extra");
  EXPECT_EQ(Mid(PRecord("W3WX"), 44, 13), "_090/015/T068");
}

// A remote record has no position of its own, so it cannot create an entry for an unseen station,
// and it must not overwrite one that is no weather station.
TEST_F(RemoteWeather, OtherStationsAndUnknownSourcesAreIgnored) {
  const std::string before = PRecord("W3PL");
  Feed("W3PL>APRS:*00A7C00000012");
  EXPECT_EQ(PRecord("W3PL"), before);
  Feed("W9NEW>APRS:*00A7C00000012");
  EXPECT_EQ(PIndex("W9NEW"), -1);
}

// A weather record in P-List layout at the map centre.
std::string WxRecord(const std::string& fields, const std::string& lat = "3900.00N") {
  // The text before the latitude fills columns 1-25, which puts the given fields at column 44,
  // where the weather code looks for them.
  return Fit("W3WX      141530 !******/" + lat + "/07700.00W" + fields, kPListWidth);
}

struct AlarmCase {
  const char* name;
  const char* fields;
  int verdict;
};

class WeatherAlarms : public DecodeTest, public ::testing::WithParamInterface<AlarmCase> {
 protected:
  void SetUp() override {
    DecodeTest::SetUp();
    // The map centre matches the default position of WxRecord, so distance plays no part in the
    // limit cases.
    app.settings.mapLat = 39;
    app.settings.mapLon = 77;
  }
};

TEST_P(WeatherAlarms, VerdictOfTheLimits) {
  EXPECT_EQ(CheckWeatherAlarms(app, WxRecord(GetParam().fields)), GetParam().verdict);
  EXPECT_EQ(WeatherAlarmHolds(app, WxRecord(GetParam().fields)), GetParam().verdict == 12);
}

// The limits are not symmetric: 120 degrees already counts, but -60 does not and -61 does. Wind
// and rain count from 99 on. Rain is found right after the temperature or after one dew point
// field, but not behind a further field.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeatherAlarms,
    ::testing::Values(AlarmCase{"Hot121", "_090/005/T121", 12},
                      AlarmCase{"Warm119", "_090/005/T119", 0},
                      AlarmCase{"AtTheHighLimit", "_090/005/T120", 12},
                      AlarmCase{"Below60", "_090/005/T-61", 12},
                      AlarmCase{"At60Below", "_090/005/T-60", 0},
                      AlarmCase{"WindAtTheSetting", "_090/099/T050", 12},
                      AlarmCase{"WindBelow", "_090/098/T050", 0},
                      AlarmCase{"RainLastHour", "_090/005/T050/R99", 12},
                      AlarmCase{"RainBelow", "_090/005/T050/R98", 0},
                      AlarmCase{"RainAfterDewPoint", "_090/005/T050/D040/R99", 12},
                      AlarmCase{"RainTooFarOn", "_090/005/T050/D040/B99/R99", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeatherAlarms, OutsideTheRangeOrWithWindOffNothingCounts) {
  app.settings.wxAlarm.range = 60;  // one degree
  // 4001 N is 61 minutes from the centre at 39 N and just outside; 3931 N is 31 minutes away and
  // inside.
  EXPECT_EQ(CheckWeatherAlarms(app, WxRecord("_090/005/T121", "4001.00N")), 0);
  EXPECT_EQ(CheckWeatherAlarms(app, WxRecord("_090/005/T121", "3931.00N")), 12);
  // Zero switches the wind limit off instead of making every wind an alarm.
  app.settings.wxAlarm.wind = 0;
  EXPECT_EQ(CheckWeatherAlarms(app, WxRecord("_090/200/T050")), 0);
}

TEST_F(WeatherAlarms, AReceivedReportAt121MakesTheAlarmStationNotAt119) {
  Feed("W3WX>APRS:@141530z3900.00N/07700.00W_090/005/T119");
  // -1 means no alarm station; otherwise this is a P-List index.
  EXPECT_EQ(app.lists.alarm, -1);
  Feed("W3WX>APRS:@141530z3900.00N/07700.00W_090/005/T121");
  EXPECT_EQ(app.lists.alarm, PIndex("W3WX"));
}

struct LineCase {
  std::string name;
  std::string fields;  // from column 44
  bool metric;
  std::string shown;
};

class WeatherLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(WeatherLine, TextOfTheTopRow) {
  const std::string record = WxRecord(GetParam().fields);
  EXPECT_EQ(WeatherLineText(record, GetParam().metric), GetParam().shown);
}

const std::string kDeg(1, static_cast<char>(248));
// Metric converts each value: 12 mph to 19 km/h, 68 F to 20 C, dew point 52 F to 11 C. Rain 02 is
// in tenths and shows as 0.2 in. A service station without a report yet shows its place name,
// without the "NWS in" before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeatherLine,
    ::testing::Values(LineCase{"DewPoint", "_270/012/T068/D052", false,
                               " W3WX     270:12 MPH 068F " + kDeg + "Dp 052" + kDeg},
                      LineCase{"Metric", "_270/012/T068/D052", true,
                               " W3WX     270: 19 KPH  20C " + kDeg + "Dp  11" + kDeg},
                      LineCase{"Rain", "_090/005/T050/R02", false,
                               " W3WX     090:05 MPH 050F " + kDeg + "0.2 in"},
                      LineCase{"NothingAfter", "_090/005/T050", false,
                               " W3WX     090:05 MPH 050F " + kDeg + "       "},
                      LineCase{"ServiceStation", "_NWS in Baltimore MD", false,
                               " W3WX     Baltimore MD                  "}),
    [](const auto& info) { return info.param.name; });

TEST_F(RemoteWeather, TheOwnWeatherOnTheTopRow) {
  // Entry 0 is the own station, so its weather is written straight into that record.
  SetMid(app.lists.plist[0], 44, "_180/010/T072");
  ShowOwnWeather(app);
  EXPECT_EQ(Mid(ScreenRow(1), 17, 26), " N0OWN    180:10 MPH 072F ");
}

TEST_F(RemoteWeather, NextWeatherStationCyclesThroughTheWeatherStations) {
  Feed("W3WY>APRS:!3902.00N/07702.00W_045/003/T049");
  const int a = PIndex("W3WX"), b = PIndex("W3WY");
  EXPECT_TRUE(HookNextWxStation(app));
  EXPECT_EQ(app.lists.hooked, a);
  EXPECT_TRUE(HookNextWxStation(app));
  EXPECT_EQ(app.lists.hooked, b);
  EXPECT_EQ(Mid(ScreenRow(1), 18, 9), "W3WY     ");
  // No weather station follows W3WY, so this call reports false; the next one starts again from
  // the top. W3PL, stored between the two, is passed over.
  EXPECT_FALSE(HookNextWxStation(app));
  EXPECT_TRUE(HookNextWxStation(app));
  EXPECT_EQ(app.lists.hooked, a);
}

}  // namespace
}  // namespace toka::testing
