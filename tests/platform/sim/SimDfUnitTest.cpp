// The simulated DF units: what they send, and that the program's reader
// finds their bearing in it.
#include <gtest/gtest.h>

#include <string>

#include "control/App.h"
#include "control/LoopHandoffs.h"
#include "core/Text.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sim/SimDfUnit.h"

namespace toka {
namespace {

// A Doppler reading is three digits, rounded and wrapped to the circle: 359.7 rounds to 360 and
// becomes 000, -10 becomes 350. A Vrnda reading is one character for a step of 22.5 degrees. With
// the flag off it counts up from @, so 90 / 22.5 = 4 gives D, and 350 rounds to step 16, which
// wraps to @.
TEST(SimDfUnit, EncodesEachUnitsReadings) {
  EXPECT_EQ(SimDfUnit::Encode(DfUnitKind::Doppler, 7.4, false), "007\r\n");
  EXPECT_EQ(SimDfUnit::Encode(DfUnitKind::Doppler, 359.7, false), "000\r\n");
  EXPECT_EQ(SimDfUnit::Encode(DfUnitKind::Doppler, -10, false), "350\r\n");
  EXPECT_EQ(SimDfUnit::Encode(DfUnitKind::Vrnda, 90, false), "D");
  EXPECT_EQ(SimDfUnit::Encode(DfUnitKind::Vrnda, 90, true), "l");  // (112 - 108) x 22.5
  EXPECT_EQ(SimDfUnit::Encode(DfUnitKind::Vrnda, 0, true), "`");
  EXPECT_EQ(SimDfUnit::Encode(DfUnitKind::Vrnda, 350, false), "@");
}

TEST(SimDfUnit, ReadingsComeAtTheirRateAndTheBearingSwings) {
  SimDfOptions o;
  o.kind = DfUnitKind::Doppler;
  o.bearing = 100;
  o.swingPerMinute = 30;
  o.readingsPerSecond = 2;
  SimDfUnit unit(o);
  // The first advance only sets the starting time. The next, from 86390 to 20, must count as 30 s
  // forward: 60 readings of 5 bytes, and 15 degrees of swing.
  unit.advance(86390);
  unit.advance(86400 + 20 - 86400);  // across midnight: 30 s
  const std::string out = unit.takeOutput();
  EXPECT_EQ(out.size(), 60u * 5);
  EXPECT_NEAR(unit.bearing(), 115, 1e-6);
  EXPECT_TRUE(unit.takeOutput().empty());
  // 7180 s at 2 a second would be 14360 readings; the cap of 60 s leaves 120.
  unit.advance(7200);  // a long gap: at most a minute of readings
  EXPECT_EQ(unit.takeOutput().size(), 120u * 5);
}

TEST(SimDfUnit, TargetsNameTheUnitAndItsBearing) {
  SimDfOptions o;
  EXPECT_TRUE(ParseSimDfTarget("doppler,135,-2", o));
  EXPECT_EQ(o.kind, DfUnitKind::Doppler);
  EXPECT_EQ(o.bearing, 135);
  EXPECT_EQ(o.swingPerMinute, -2);
  EXPECT_TRUE(ParseSimDfTarget("vrnda", o));
  EXPECT_EQ(o.kind, DfUnitKind::Vrnda);
  EXPECT_EQ(o.readingsPerSecond, 16);
  EXPECT_FALSE(ParseSimDfTarget("gps,1", o));
  EXPECT_FALSE(ParseSimDfTarget("", o));
}

TEST(SimDfUnit, TheReaderFindsTheSimulatedBearing) {
  for (DfUnitKind kind : {DfUnitKind::Doppler, DfUnitKind::Vrnda}) {
    HeadlessPlatform::Options po;
    po.home = ::testing::TempDir();
    po.fontDir = "/nonexistent-font-dir";
    HeadlessPlatform platform(po);
    App app(platform);
    SimDfOptions o;
    // 135 is 6 x 22.5, so the Vrnda unit can send it exactly and one tolerance suits both kinds.
    ASSERT_TRUE(ParseSimDfTarget(kind == DfUnitKind::Doppler ? "doppler,135" : "vrnda,135", o));
    o.scatter = 8;
    app.tnc.devicePort = MakeSimDfPort(platform.clock(), o, 1024);
    app.settings.dfFlag = kind == DfUnitKind::Doppler ? 99 : -1;
    app.settings.devicePeriod = 2;
    app.lists.plist[0] = Fit("N0CALL    141000 @141000/3930.00N/07630.00W>000/000", 80);
    // The port runs on this clock, so time must pass after it is made and before the read, or
    // there are no readings to find.
    platform.clock().sleep(2);
    ReadDfUnit(app);
    const std::string& w = app.lists.workRecord;
    EXPECT_NEAR(Val(Mid(w, 53, 3)), 135, 4) << w;
    EXPECT_EQ(Mid(w, 57, 1), "8") << "enough readings for eight hits";
    EXPECT_GE(Val(Mid(w, 59, 1)), 7) << "readings close together";
  }
}

}  // namespace
}  // namespace toka
