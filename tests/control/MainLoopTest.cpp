// Main-loop passes, the housekeeping and its timers, the steps after a
// command and the screen saver, on the simulated clock.
#include <gtest/gtest.h>

#include "control/App.h"
#include "control/Control.h"
#include "control/MainLoopSteps.h"
#include "platform/headless/HeadlessPlatform.h"

namespace toka {
namespace {

HeadlessPlatform::Options At(const std::string& clock) {
  HeadlessPlatform::Options o;
  o.clock = clock;
  return o;
}

Single Now(HeadlessPlatform& p) {
  return static_cast<Single>(p.clock().timer());
}

// Runs passes until the simulated run has lasted the given seconds.
void RunPasses(App& app, HeadlessPlatform& p, double seconds) {
  double end = p.elapsed() + seconds;
  while (p.elapsed() < end) MainLoopPass(app);
}

TEST(MainLoop, TimersRunOnceAcrossMidnight) {
  HeadlessPlatform p(At("06-01-2024 23:59:57"));
  App app(p);
  Housekeeping(app);
  ASSERT_NEAR(app.loop.lastHousekeeping, 86397, 0.01);
  ASSERT_NEAR(app.loop.lastChannelSample, 86397, 0.01);

  // Every pass until 00:00:04: the midnight wrap runs the housekeeping once.
  int runs = 0;
  Single seen = app.loop.lastHousekeeping;
  Single ranAt = -1;
  while (!(Now(p) > 4 && Now(p) < 100)) {
    MainLoopPass(app);
    if (app.loop.lastHousekeeping != seen) {
      ++runs;
      seen = app.loop.lastHousekeeping;
      ranAt = seen;
    }
  }
  EXPECT_EQ(runs, 1);
  EXPECT_LT(ranAt, 0.1);
  EXPECT_LT(app.loop.lastChannelSample, 0.1);  // the 15 s sample too
  EXPECT_EQ(app.lists.receiptStamp, "020000 ");
  // Then the ordinary 5 s period resumes.
  RunPasses(app, p, 6);
  EXPECT_GT(app.loop.lastHousekeeping, 5);
}

// NETCON steps on across midnight (its last step time is then larger than
// the clock, which stopped it until the same time next day).
TEST(MainLoop, NetconStepsAcrossMidnight) {
  struct Case {
    const char* clock;
    Single lastStep;
    bool steps;
  } cases[] = {
      {"06-01-2024 12:00:00", 43190, false},
      {"06-01-2024 12:00:00", 43185, true},
      // The wrap runs it once, as every timer, and then it goes on as before.
      {"06-02-2024 00:00:05", 86395, true},
      {"06-02-2024 00:00:05", 1, false},
      {"06-02-2024 00:00:15", 1, true},
  };
  for (const auto& c : cases) {
    HeadlessPlatform p(At(c.clock));
    App app(p);
    app.lists.plistCount = 1;
    app.loop.netcon = true;
    app.loop.netconPeriod = 10;
    app.loop.lastNetconStep = c.lastStep;
    Housekeeping(app);
    EXPECT_EQ(app.tnc.tx.netconIndex == 1, c.steps) << c.clock << " " << c.lastStep;
    EXPECT_EQ(app.loop.lastNetconStep == Now(p), c.steps) << c.clock << " " << c.lastStep;
  }
}

TEST(MainLoop, DeferredPlotComparesWithoutAbsoluteValue) {
  struct Case {
    Single stored, now;
    bool due;
  };
  const Case cases[] = {
      {0, 50000, false},                                                 // nothing pending
      {1000, 1001.5f, false}, {1000, 1002.5f, true}, {86399, 1, false},  // after midnight it waits
      {86399, 40000, false},
  };
  HeadlessPlatform p;
  App app(p);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " " + std::to_string(c.now));
    app.loop.pendingPlotTime = c.stored;
    EXPECT_EQ(DeferredPlotDue(app, c.now), c.due);
  }
}

TEST(MainLoop, DeferredPlotRunsOnceFromThePass) {
  HeadlessPlatform p;
  App app(p);
  app.loop.lastHousekeeping = Now(p);
  StoreRecord(app.lists.workRecord, "W1AW      ", 80);
  app.lists.plistCount = 3;  // the fix belongs to entry 3
  StoreRecord(app.lists.plist[3], "W1AW      ", 80);
  app.loop.pendingPlotIndex = 3;
  app.loop.pendingPlotTime = Now(p);
  RunPasses(app, p, 1.5);
  EXPECT_EQ(app.loop.pendingPlotIndex, 3);
  RunPasses(app, p, 1);
  EXPECT_EQ(app.loop.pendingPlotIndex, -1);
  EXPECT_EQ(app.loop.pendingPlotTime, 0);
  EXPECT_EQ(app.lists.currentPList, 3);
  EXPECT_EQ(app.lists.plotBuffer, app.lists.workRecord);
}

TEST(MainLoop, TncReadThreshold) {
  struct Case {
    bool inUse;
    std::string mode;
    int waiting;
    bool read;
  };
  const Case cases[] = {
      {true, "TNC", 9, false},    {true, "TNC", 10, true},   {true, "TNC", 0, false},
      {false, "TNC", 500, false}, {true, "GPS", 500, false},
  };
  HeadlessPlatform p;
  App app(p);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode + " " + std::to_string(c.waiting));
    app.settings.tncInUse = c.inUse;
    app.settings.portMode = c.mode;
    EXPECT_EQ(TncReadDue(app, c.waiting), c.read);
  }
}

TEST(MainLoop, QuietPassesIdleAndClearLastError) {
  HeadlessPlatform p;
  App app(p);
  app.loop.lastHousekeeping = Now(p);
  app.err.lastError = 53;
  MainLoopPass(app);
  EXPECT_EQ(app.err.lastError, 0);
  EXPECT_GT(p.elapsed(), 0);  // the quiet pass let the clock move
  EXPECT_EQ(app.loop.passes, 1);
  app.loop.quit = true;
  MainLoop(app);  // ends at once
  EXPECT_EQ(app.loop.passes, 1);
}

TEST(MainLoop, HourlyTickOpensOneSlotPerHour) {
  HeadlessPlatform p(At("06-01-2024 12:59:58"));
  App app(p);
  Housekeeping(app);
  ASSERT_EQ(app.lists.heardSlots, 1);
  EXPECT_EQ(app.lists.heard[1][0], 12);
  RunPasses(app, p, 12);  // into 13:00
  EXPECT_EQ(app.lists.heardSlots, 2);
  EXPECT_EQ(app.lists.heard[2][0], 13);
}

TEST(MainLoop, AlarmSoundsEachHousekeepingUntilCleared) {
  struct Case {
    bool beepsOff;
    int tones;
  };
  for (const Case& c : {Case{false, 8}, Case{true, 0}}) {
    HeadlessPlatform p;
    App app(p);
    app.settings.beepsOff = c.beepsOff;
    app.lists.alarm = 2;
    app.lists.alarmFlag = true;
    Housekeeping(app);
    EXPECT_EQ(p.soundLog().events().size(), static_cast<size_t>(c.tones));
    EXPECT_TRUE(app.loop.alarmShown);
    for (const auto& e : p.soundLog().events()) EXPECT_EQ(e.hertz, 2000);
    Housekeeping(app);
    EXPECT_EQ(p.soundLog().events().size(), static_cast<size_t>(2 * c.tones));
    app.lists.alarmFlag = false;
    Housekeeping(app);
    EXPECT_EQ(p.soundLog().events().size(), static_cast<size_t>(2 * c.tones));
    EXPECT_FALSE(app.loop.alarmShown);
  }
}

bool Saved(HeadlessPlatform& p) {
  return p.framebuffer().textDump().find("ScrnSaved...") != std::string::npos;
}

TEST(MainLoop, ScreenSaverRewrittenUntilAKey) {
  HeadlessPlatform p;
  App app(p);
  app.settings.screenSaver = true;
  app.loop.lastKeyTime = Now(p);
  app.loop.lastHousekeeping = Now(p);
  RunPasses(app, p, 299);
  EXPECT_FALSE(Saved(p));
  RunPasses(app, p, 7);
  EXPECT_TRUE(Saved(p));
  EXPECT_TRUE(app.loop.screenSaved);

  // Rubbed out, it comes back at the next housekeeping.
  p.display().cls();
  RunPasses(app, p, 5.1);
  EXPECT_TRUE(Saved(p));

  // A processed command stops it.
  AfterCommand(app, "x");
  EXPECT_FALSE(app.loop.screenSaved);
  p.display().cls();
  RunPasses(app, p, 11);
  EXPECT_FALSE(Saved(p));

  // Switched off, it never shows.
  app.settings.screenSaver = false;
  RunPasses(app, p, 400);
  EXPECT_FALSE(Saved(p));
}

TEST(MainLoop, AfterCommandSteps) {
  HeadlessPlatform p;
  App app(p);
  app.screen.screenMode = "POSITS";
  app.lists.hooked = 5;
  app.loop.netcon = true;
  app.loop.newBulletin = true;
  app.loop.lastBulletinNotice = Now(p) - 20;
  AfterCommand(app, "p");
  std::string t = p.framebuffer().textDump();
  EXPECT_EQ(app.lists.hooked, -1);
  EXPECT_NEAR(app.loop.lastKeyTime, Now(p), 0.01);
  EXPECT_NE(t.find("***  CAUTION !  NETCON is enabled!  You control ALL POSITS!  (^N to cancel)"),
            std::string::npos);
  EXPECT_NE(t.find("                  NEW BULLETIN! CK B-PAGE"), std::string::npos);
  ASSERT_EQ(p.soundLog().events().size(), 3u);
  EXPECT_EQ(p.soundLog().events()[2].hertz, 1500);

  // Within 10 s of the last notice it is not repeated; on the map the hook stays.
  p.display().cls();
  app.screen.screenMode = "MAP";
  app.lists.hooked = 5;
  AfterCommand(app, "z");
  EXPECT_EQ(app.lists.hooked, 5);
  EXPECT_EQ(p.framebuffer().textDump().find("NEW BULLETIN"), std::string::npos);
  EXPECT_EQ(p.soundLog().events().size(), 3u);
}

TEST(MainLoop, HousekeepingResetsFadeAndDelayUnit) {
  HeadlessPlatform p;
  App app(p);
  app.settings.hf = true;
  app.settings.fadeOn = false;
  app.loop.fadeOffTime = Now(p) - 3599;
  Housekeeping(app);
  EXPECT_EQ(app.loop.txDelayUnit, 2);
  EXPECT_FALSE(app.settings.fadeOn);
  app.loop.fadeOffTime = Now(p) - 3601;
  app.lists.beaconLogDue = true;
  Housekeeping(app);
  EXPECT_TRUE(app.settings.fadeOn);
  EXPECT_FALSE(app.lists.beaconLogDue);
}

}  // namespace
}  // namespace toka
