// When the own weather goes out: the "?WX?" query, the early report of the
// weather station and the typed-in weather move the own report due times.
// They are the transmit scheduler's; until its due times are wired to the
// weather hand-offs these tests have nothing to look at and are skipped.
#include <gtest/gtest.h>

#include "control/CommandHandoffs.h"
#include "control/LoopHandoffs.h"
#include "decode/DecodeFixture.h"
#include "devices/WxHandoffs.h"
#include "devices/WxStation.h"

namespace toka::testing {
namespace {

class ReportDue : public DecodeTest {
 protected:
  void SetUp() override {
    DecodeTest::SetUp();
    SetPositionDue(app, 1234);
    ASSERT_EQ(TransmitStatus(app).positionDue, 1234) << "the weather reaches the scheduler";
    now = S(app.plat.clock().timer());
  }
  Single Due() { return TransmitStatus(app).positionDue; }
  Single now = 0;
};

TEST_F(ReportDue, WeatherQueryBringsTheOwnWeatherReportForward) {
  SetPositionDue(app, now + 500);
  Feed("W3PL>APRS:?WX?");
  EXPECT_EQ(Due(), now + 500);  // no weather here: no answer
  SetMid(app.lists.plist[0], 44, "_090/005/T050");
  Feed("W3PL>APRS:?WX?");
  EXPECT_GE(Due(), now);
  EXPECT_LE(Due(), now + 10);
}

TEST_F(ReportDue, AChangeMakesTheReportDueUnlessItIsDueWithinTheDevicePeriod) {
  app.settings.deviceTxPeriod = 60;
  SetPositionDue(app, now + 500);
  TriggerWeatherReport(app, "_090/005/T050");
  EXPECT_EQ(Due(), now);
  SetPositionDue(app, now + 500);
  TriggerWeatherReport(app, "_180/005/T050");  // only the wind turned
  EXPECT_EQ(Due(), now + 500);
  SetPositionDue(app, now + 50);
  TriggerWeatherReport(app, "_180/005/T051");  // due within 60 s anyway
  EXPECT_EQ(Due(), now + 50);
}

TEST_F(ReportDue, TypedInWeatherGoesOutWithinFifteenSeconds) {
  SetPositionDue(app, now + 500);
  SetBeaconDue(app, now + 500);
  ASSERT_TRUE(station.Type("90{Enter}5{Enter}50{Enter}{Enter}{Enter}{Enter}{Enter}"));
  EnterOwnWeather(app);
  EXPECT_EQ(Due(), now + 15);
  EXPECT_EQ(TransmitStatus(app).beaconDue, now + 15);
}

}  // namespace
}  // namespace toka::testing
