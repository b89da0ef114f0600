/*
 * Drives the simulated clock directly, then a headless platform whose scripted keys and run limit
 * depend on it. Time moves through sleeping, idling and key polling, not by waiting for real time.
 * A run ends by throwing `RunEnded`, either at its time limit or shortly after its script is used
 * up.
 */
#include <gtest/gtest.h>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/SimClock.h"

namespace toka {
namespace {

TEST(SimClock, WrapsAtMidnightIntoTheNextDate) {
  struct Case {
    std::string start;
    double advance;
    std::string date, time;
    double timer;
  };
  // 23:59:30 is second 86370; adding 45.5 gives 86415.5, and taking off a day of 86400 leaves a
  // timer of 15.5 on the next date. `time()` drops the fraction. The February rows cover a leap
  // and a common year.
  const Case cases[] = {
      {"06-01-2024 12:00:00", 0, "06-01-2024", "12:00:00", 43200},
      {"06-01-2024 23:59:59", 2, "06-02-2024", "00:00:01", 1},
      {"02-28-2024 23:59:59", 1, "02-29-2024", "00:00:00", 0},
      {"02-28-2023 23:59:59", 1, "03-01-2023", "00:00:00", 0},
      {"12-31-1999 23:59:30", 45.5, "01-01-2000", "00:00:15", 15.5},
      {"01-01-2024 00:00:00", 3 * 86400 + 61, "01-04-2024", "00:01:01", 61},
  };
  for (const Case& c : cases) {
    SimClock clock(c.start);
    ASSERT_TRUE(clock.ok()) << c.start;
    clock.sleep(c.advance);
    EXPECT_EQ(clock.date(), c.date) << c.start;
    EXPECT_EQ(clock.time(), c.time) << c.start;
    EXPECT_NEAR(clock.timer(), c.timer, 1e-6) << c.start;
    EXPECT_NEAR(clock.elapsed(), c.advance, 1e-6);
  }
}

TEST(SimClock, RefusesMalformedTimes) {
  for (std::string bad : {"", "6-1-2024 12:00:00", "13-01-2024 12:00:00", "02-30-2024 12:00:00",
                          "06-01-2024 24:00:00", "06-01-2024 12:60:00"}) {
    SimClock clock(bad);
    EXPECT_FALSE(clock.ok()) << bad;
    // A refused start leaves a usable clock at the default start, with `ok()` as the only sign of
    // it.
    EXPECT_EQ(clock.date() + " " + clock.time(), SimClock::kDefaultStart);
  }
  SimClock clock;
  EXPECT_FALSE(clock.setTime("25:00:00"));
  EXPECT_FALSE(clock.setTime("1:2:3"));
  EXPECT_TRUE(clock.setTime("23:30:05"));
  EXPECT_EQ(clock.time(), "23:30:05");
  // Setting the time of day, even successfully, does not count as elapsed time.
  EXPECT_EQ(clock.elapsed(), 0);
}

TEST(SimClock, RandomNumbersRepeatAfterReseeding) {
  SimClock a, b;
  a.randomize(42);
  b.randomize(42);
  for (int i = 0; i < 100; ++i) {
    double x = a.rnd();
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 1);
    EXPECT_EQ(x, b.rnd());
  }
  // Compares the 101st number of seed 42 with the first of seed 43.
  b.randomize(43);
  EXPECT_NE(a.rnd(), b.rnd());
}

// A negative `runFor` sets no time limit, though a non-empty script still ends the run.
HeadlessPlatform::Options WithKeys(const std::string& keys, double runFor = -1) {
  HeadlessPlatform::Options o;
  o.keys = keys;
  o.runFor = runFor;
  return o;
}

// Polls the keyboard as a main loop does: idle when no key.
void Drain(HeadlessPlatform& p, int maxPasses, std::vector<std::pair<double, std::string>>& keys) {
  // The cap stops a run that never ends. Keys go into the caller's vector, so those collected
  // survive when `RunEnded` leaves this loop.
  for (int i = 0; i < maxPasses; ++i) {
    std::string k = p.keyboard().inkey();
    if (!k.empty())
      keys.push_back({p.elapsed(), k});
    else
      p.idle(1);
  }
}

TEST(HeadlessPlatform, HandsOverOneKeyPerCallAndWaits) {
  HeadlessPlatform p(WithKeys("ab{wait 2}c"));
  ASSERT_EQ(p.startError(), "");
  std::vector<std::pair<double, std::string>> keys;
  EXPECT_THROW(Drain(p, 100000, keys), RunEnded);
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[0], std::make_pair(0.0, std::string("a")));
  EXPECT_EQ(keys[1], std::make_pair(0.0, std::string("b")));
  EXPECT_EQ(keys[2].second, "c");
  // The wait is noticed at a poll, so the key may come slightly late.
  EXPECT_NEAR(keys[2].first, 2, 0.011);
  EXPECT_NEAR(p.elapsed(), 3, 0.021);  // 1 s after the script was used up
}

TEST(HeadlessPlatform, WaitLetsTimePassBeforeTheNextKey) {
  // The limit of 10 s makes the loop below throw instead of spinning forever if "b" never comes.
  HeadlessPlatform p(WithKeys("a{wait 2}b", 10));
  EXPECT_EQ(p.keyboard().inkey(), "a");
  double start = p.elapsed();
  std::string k;
  while ((k = p.keyboard().inkey()).empty()) p.idle(1);
  EXPECT_EQ(k, "b");
  EXPECT_NEAR(p.elapsed() - start, 2, HeadlessPlatform::kIdleStep + 1e-6);
}

TEST(HeadlessPlatform, RunEndsAtRunForFromIdleSleepOrInkey) {
  HeadlessPlatform p(WithKeys("", 5));
  // Stops just short of the limit of 5, so the idle call is what crosses it; once past, the other
  // calls throw as well.
  p.simClock().sleep(4.99);
  EXPECT_THROW(p.idle(1), RunEnded);
  EXPECT_THROW(p.keyboard().inkey(), RunEnded);
  EXPECT_THROW(p.clock().sleep(0.1), RunEnded);

  HeadlessPlatform noEnd(WithKeys(""));
  EXPECT_NO_THROW(noEnd.clock().sleep(100000));
  EXPECT_EQ(noEnd.keyboard().inkey(), "");
}

TEST(HeadlessPlatform, KeyPollingAloneStillMovesTime) {
  HeadlessPlatform p(WithKeys("{wait 1}x", 60));
  std::string k;
  // No idle call here: `inkey` itself must advance the clock, or the wait would never finish.
  for (int i = 0; i < 1000000 && k.empty(); ++i) k = p.keyboard().inkey();
  EXPECT_EQ(k, "x");
}

TEST(HeadlessPlatform, ReportsAScriptErrorAtStart) {
  HeadlessPlatform p(WithKeys("ab{Nope}"));
  EXPECT_NE(p.startError().find("{Nope}"), std::string::npos);
}

}  // namespace
}  // namespace toka
