// The simulated weather station: well-formed records on its interval.
#include <gtest/gtest.h>

#include "core/Text.h"
#include "decode/WeatherText.h"
#include "platform/headless/SimClock.h"
#include "platform/sim/SimWxStation.h"

namespace toka {
namespace {

TEST(SimWxStation, RecordsDecodeToPlausibleWeatherAllDay) {
  RainHistory h;
  long lastRain = -1;
  // A step of 37 s shares no factor with 60, so the samples fall on changing seconds of the
  // minute. The rain history is carried through the whole day.
  for (double t = 0; t < 86400; t += 37) {
    const std::string r = SimWxRecord(t);
    ASSERT_EQ(r.size(), 15u) << t;
    // The search starts at index 2: the first two characters are a header, and the other 13 must
    // be upper-case hex digits.
    ASSERT_EQ(r.find_first_not_of("0123456789ABCDEF", 2), std::string::npos) << r;
    const std::string text = WeatherRecordText(r, kRainRaw, h, {});
    const int speed = WeatherTextSpeed(text);
    EXPECT_GE(speed, 2) << text;
    EXPECT_LE(speed, 14) << text;
    const double f = Val(Mid(text, 11, 3));
    EXPECT_GE(f, 58) << text;
    EXPECT_LE(f, 70) << text;
    const long rain = static_cast<long>(Val(Mid(text, 17, 5)));
    // Rain is a running total and may not fall; starting from -1 lets a first value of 0 pass.
    EXPECT_GE(rain, lastRain) << text;
    lastRain = rain;
  }
}

TEST(SimWxStation, OneRecordAndLineEndPerInterval) {
  SimClock clock;
  auto port = MakeSimWxStationPort(clock, 1024);
  EXPECT_EQ(port->waiting(), 0);
  // The extra second gives the third record time to arrive and is too short for a fourth.
  clock.sleep(kSimWxInterval * 3 + 1);
  EXPECT_EQ(port->readAll(),
            SimWxRecord(5) + "\r\n" + SimWxRecord(10) + "\r\n" + SimWxRecord(15) + "\r\n");
}

}  // namespace
}  // namespace toka
