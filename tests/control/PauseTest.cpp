// Busy waits on the simulated clock, across midnight and scaled by baud.
#include <gtest/gtest.h>

#include "control/App.h"
#include "control/Control.h"
#include "platform/headless/HeadlessPlatform.h"

namespace toka {
namespace {

// Builds options in which only the start time is set; the other fields keep their defaults.
HeadlessPlatform::Options At(const std::string& clock) {
  HeadlessPlatform::Options o;
  o.clock = clock;
  return o;
}

// The bound of 1.52 allows a small overshoot, and repeating it after the second call shows that a
// pause of 0 adds next to nothing.
TEST(Pause, WaitsTheGivenTime) {
  HeadlessPlatform p(At("06-01-2024 10:00:00"));
  App app(p);
  Pause(app, 1.5f);
  EXPECT_GE(p.elapsed(), 1.5);
  EXPECT_LT(p.elapsed(), 1.52);
  Pause(app, 0);
  EXPECT_LT(p.elapsed(), 1.52);
}

// One second passes before the timer drops to 0, then the full two are counted, so about 3 seconds
// elapse while the timer reads about 2.
TEST(Pause, SurvivesMidnight) {
  HeadlessPlatform p(At("06-01-2024 23:59:59"));
  App app(p);
  Pause(app, 2);
  // Returns after midnight: the wait is counted again from the wrap.
  EXPECT_LT(p.clock().timer(), 3);
  EXPECT_GE(p.elapsed(), 2);
  EXPECT_LT(p.elapsed(), 3.05);
  EXPECT_EQ(p.clock().date(), "06-02-2024");
}

TEST(Pause, ScaledByTheTncBaud) {
  struct Case {
    std::string baud;
    Single request;
    Single waited;
  };
  // Requests under 0.1 s grow by 9600 over the baud, at most 8 times: 0.02 becomes 0.08 at 2400,
  // and 300 baud gets the same 0.16 as 1200.
  const Case cases[] = {
      {"2400", 0.02f, 0.08f}, {"4800", 0.02f, 0.04f},   {"1200", 0.02f, 0.16f},
      {"300", 0.02f, 0.16f},  {"9600", 0.02f, 0.02f},   {"2400", 0.5f, 0.5f},
      {"1200", 0.1f, 0.1f},   {"4800", 0.099f, 0.198f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.baud + " " + std::to_string(c.request));
    HeadlessPlatform p;
    App app(p);
    app.settings.tncBaud = c.baud;
    EXPECT_NEAR(PauseScaled(app, c.request), c.waited, 1e-6);
    EXPECT_GE(p.elapsed(), c.waited - 1e-6);
    EXPECT_LT(p.elapsed(), c.waited + 0.011);
  }
}

}  // namespace
}  // namespace toka
