// The own weather: records of the home weather station on the device port,
// the early-report trigger and the weather typed in with WX cmds E.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/LoopHandoffs.h"
#include "core/StationLists.h"
#include "decode/DecodeFixture.h"
#include "devices/WxStation.h"
#include "platform/common/BufferedPort.h"
#include "tnc/TncState.h"

namespace toka::testing {
namespace {

// Lets a test put bytes into the receive buffer as if the weather station had sent them, with the
// buffering of the real port class left in place.
class FeedPort : public BufferedPort {
 public:
  using BufferedPort::BufferedPort;
  void feed(std::string_view bytes) { receive(bytes); }
};

class OwnWeather : public DecodeTest {
 protected:
  // Not owned: the app's devicePort holds the port, and this pointer is good as long as that one
  // is not replaced.
  FeedPort* port = nullptr;

  void SetUp() override {
    DecodeTest::SetUp();
    auto p = std::make_unique<FeedPort>(kDeviceReceiveBuffer);
    // Has to be taken before the move, which leaves p empty.
    port = p.get();
    app.tnc.devicePort = std::move(p);
    app.settings.wxStation = true;
  }
  // Runs one read and returns workRecord, whether or not a record was decoded. The reader waits
  // for at least 20 bytes, and a record line has just 15 characters, so the callers pad it with
  // line ends.
  std::string Read(const std::string& bytes) {
    port->feed(bytes);
    ReadWxStation(app);
    return app.lists.workRecord;
  }
};

TEST_F(OwnWeather, AStationRecordBecomesTheOwnWeatherFields) {
  // Exactly 20 bytes with the line ends, the least that is read. The leading line feed must not
  // count as part of the record.
  const std::string r = Read("\n:*00A7C00000012\r\n\r\n");
  EXPECT_EQ(Mid(r, 1, 18), Mid(app.lists.plist[0], 1, 18));
  EXPECT_EQ(Mid(r, 19, 6), "141530");
  EXPECT_EQ(Mid(r, 26, 18), "3930.00N/07715.00W");
  EXPECT_EQ(RTrim(Mid(r, 44)), "_360/010/T068/U-II(auto)");
  EXPECT_EQ(Mid(station.Row(1), 17, 26), " N0OWN    360:10 MPH 068F ");
}

// Each line is 16 bytes with its carriage return. With 48 waiting the first is read, with 32 the
// second, and at 16 the reader stops, so the second line's wind of 090 replaces the 360 of the
// first.
TEST_F(OwnWeather, TheLastLineReadWhileMoreThan19BytesWaitCounts) {
  const std::string r = Read(":*00A7C00000000\r:*40A7C00000000\r:*80A7C00000000\r");
  EXPECT_EQ(Mid(r, 44, 4), "_090");
  EXPECT_EQ(port->waiting(), 16);  // the third waits for the next read
}

// A record is 15 characters long; these have 14 and 16. They appear on the screen as received, but
// the own weather does not change.
TEST_F(OwnWeather, LinesOfAnotherLengthAreOnlyShown) {
  const std::string before = app.lists.plist[0];
  for (const std::string line : {":*00A7C0000001\r\n\r\n\r\n", ":*00A7C000000123\r\n\r\n\r\n"}) {
    EXPECT_EQ(Read(line), before);
    EXPECT_EQ(Mid(station.Row(1), 17, line.find('\r')), line.substr(0, line.find('\r')));
  }
  // Fewer than 20 bytes waiting: nothing is read yet.
  port->read(port->waiting());
  // 18 bytes: a complete record line, yet below the limit, so it stays in the buffer.
  EXPECT_EQ(Read(":*00A7C00000012\r\n\r"), before);
  EXPECT_EQ(port->waiting(), 18);
}

// In this mode the time columns hold asterisks, and the weather record must not put its own time
// over them.
TEST_F(OwnWeather, GridSquareModeKeepsThePositionTime) {
  app.settings.gridSquare = true;
  EXPECT_EQ(Mid(Read(":*00A7C00000012\r\n\r\n\r\n"), 19, 6), "******");
}

struct GaugeCase {
  const char* name;
  int units;
  const char* rain;  // after the temperature, second record an hour later
};

class RainGauge : public OwnWeather, public ::testing::WithParamInterface<GaugeCase> {};

// Rain is the difference between two counter readings, so the first record merely sets the base.
// 64 hex is 100 and 7D hex is 125: 25 counts are 0.25 at 100 per unit, written in tenths as 02, or
// 2.5 at 10 per unit, written as 25. Units of 0 leave the rain fields out.
TEST_P(RainGauge, RainFieldsOfTheGauge) {
  app.settings.rainUnits = GetParam().units;
  Read(":*00A7C00000064\r\n\r\n\r\n");  // counter 100
  station.platform.simClock().sleep(3600);
  const std::string r = Read(":*00A7C0000007D\r\n\r\n\r\n");  // 125
  // Column 57 is the first one after the temperature, since wind and temperature take up columns
  // 44 to 56.
  EXPECT_EQ(RTrim(Mid(r, 57)), std::string(GetParam().rain) + "/U-II(auto)");
}

INSTANTIATE_TEST_SUITE_P(Cases, RainGauge,
                         ::testing::Values(GaugeCase{"None", 0, ""},
                                           GaugeCase{"Hundredths", 100, "/R02/P02"},
                                           GaugeCase{"Tenths", 10, "/R25/P25"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TriggerCase {
  const char* name;
  const char* text;
  const char* previous;
  bool triggered;
};

// Needs no station or port, as the trigger is worked out from the two texts and the wind setting
// alone.
class ReportTrigger : public ::testing::TestWithParam<TriggerCase> {};

// With a setting of 20, a wind of 21 triggers even if nothing changed, while exactly 20 does not.
// Below that, a change of wind direction or speed is ignored; a change in temperature or rain
// counts, and so does an empty previous text.
TEST_P(ReportTrigger, WindAboveTheSettingOrChangedValues) {
  EXPECT_EQ(WeatherReportTriggered(GetParam().text, GetParam().previous, 20), GetParam().triggered);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportTrigger,
    ::testing::Values(
        TriggerCase{"Same", "_090/010/T068/R01", "_090/010/T068/R01", false},
        TriggerCase{"SameButWindy", "_090/021/T068/R01", "_090/021/T068/R01", true},
        TriggerCase{"WindAtTheSetting", "_090/020/T068/R01", "_090/010/T068/R01", false},
        TriggerCase{"OnlyTheWindTurned", "_180/012/T068/R01", "_090/010/T068/R01", false},
        TriggerCase{"Warmer", "_090/010/T069/R01", "_090/010/T068/R01", true},
        TriggerCase{"MoreRain", "_090/010/T068/R02", "_090/010/T068/R01", true},
        TriggerCase{"FirstRecord", "_090/010/T068", "", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OwnWeather, TheTextIsRememberedForTheNextTrigger) {
  Read(":*00A7C00000012\r\n\r\n\r\n");
  // Compared untrimmed, because the text is stored with its trailing blanks.
  EXPECT_EQ(app.dev.wx.previousText, "_360/010/T068/U-II(auto)        ");
}

// WX cmds E, answered in order: direction, speed, temperature, dew point,
// rain, pressure, other conditions.
std::string Entry(const std::string& dir, const std::string& speed, const std::string& temp,
                  const std::string& dew = "", const std::string& rain = "",
                  const std::string& pressure = "", const std::string& other = "") {
  std::string keys;
  // An unanswered question still gets its {Enter}; without it the later answers would slip to the
  // wrong question.
  for (const std::string* a : {&dir, &speed, &temp, &dew, &rain, &pressure, &other})
    keys += *a + "{Enter}";
  return keys;
}

struct EntryCase {
  const char* name;
  std::string keys;
  // The metric setting outlasts an entry, so each case states it both before and after.
  bool metricBefore;
  const char* fields;  // own record from column 44, trailing blanks removed
  bool metricAfter;
};

class WeatherEntry : public OwnWeather, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(WeatherEntry, FieldsOfTheOwnRecord) {
  app.settings.wxAlarm.metric = GetParam().metricBefore;
  ASSERT_TRUE(station.Type(GetParam().keys));
  EnterOwnWeather(app);
  EXPECT_EQ(RTrim(Mid(app.lists.plist[0], 44)), GetParam().fields);
  EXPECT_EQ(app.settings.wxAlarm.metric, GetParam().metricAfter);
}

// A K or C after a number turns metric on, and from then on a bare temperature is Celsius: after
// 1k, 50 becomes 122 F, and after 0c a dew point of -10 becomes 14 F. A bare wind speed is kept as
// typed even then. The s in 4s files the amount as snow, S04, in place of rain.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeatherEntry,
    ::testing::Values(EntryCase{"KmhAndCelsius", Entry("90", "20K", "10C"), false,
                                "_090/012/T050/WX rept", true},
                      EntryCase{"LaterEntriesStayMetric", Entry("90", "5", "10"), true,
                                "_090/005/T050/WX rept", true},
                      EntryCase{"FrostGetsABlank", Entry("270", "5", "-5"), false,
                                "_270/005/T -5/WX rept", false},
                      EntryCase{"EverythingTyped", Entry("45", "12", "68", "52", "3", "992"), false,
                                "_045/012/T068/D052/B992/R03/WX rept", false},
                      EntryCase{"SnowInInches", Entry("45", "12", "28", "", "4s"), false,
                                "_045/012/T028/S04/WX rept", false},
                      EntryCase{"MetricDewPoint", Entry("45", "12", "0c", "-10"), false,
                                "_045/012/T032/D014/WX rept", true},
                      EntryCase{"DirectionAbove360IsDropped", Entry("400", "1k", "50"), false,
                                "_000/001/T122/WX rept", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The typed conditions go into the beacon text, not into the weather fields. Both time stamps of
// the own record are renewed while its position stays, and both report periods become 15.
TEST_F(OwnWeather, EntryStampsTheRecordsAndTheBeaconText) {
  ASSERT_TRUE(station.Type(Entry("90", "20K", "10C", "", "", "", "Light fog")));
  EnterOwnWeather(app);
  const std::string& r = app.lists.plist[0];
  EXPECT_EQ(Mid(r, 11, 6), "141530");
  EXPECT_EQ(Mid(r, 18, 8), "@141530z");
  EXPECT_EQ(Mid(r, 26, 18), "3930.00N/07715.00W");
  EXPECT_EQ(RTrim(app.lists.latest[0]), "N0OWN     141530 @141530/Light fog");
  EXPECT_EQ(app.settings.beaconPeriod, 15);
  EXPECT_EQ(app.settings.positionPeriod, 15);
}

}  // namespace
}  // namespace toka::testing
