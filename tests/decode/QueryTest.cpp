/*
 * Covers queries from other stations, the text of the own query and the channel load notice. A
 * query sent through Feed leaves its answer as a time in positionDue, so the tests clear that
 * field, note the clock and check the difference. A general query gets a random delay, while a
 * directed one gets the shortest delay and also moves objects forward. The query text is written
 * and read back under the same longitude sign flag. The channel load is first checked as plain
 * arithmetic and then as a notice on the bottom row.
 */
#include <gtest/gtest.h>

#include "control/LoopHandoffs.h"
#include "decode/DecodeFixture.h"
#include "decode/Query.h"

namespace toka {
namespace {

using QueryTest = testing::DecodeTest;

// The own station is at 39.5 N, 77.25 W.
TEST_F(QueryTest, GeneralQueryWithoutPositionBringsThePositionForward) {
  // Far from 0, 0 on a map centred on Hawaii: still asked.
  app.settings.mapLat = 21;
  app.settings.mapLon = 157;
  app.map.view.cosLat = 0.93f;
  // HF doubles the range of the delay, from 4 to 63 seconds up to 8 to 127.
  for (bool hf : {false, true}) {
    Single lo = hf ? 8 : 4, hi = hf ? 127 : 63;
    Single least = 1e9, most = -1;
    for (int seed = 0; seed < 40; ++seed) {
      app.settings.hf = hf;
      app.plat.clock().randomize(seed * 7.5);
      // An unanswered query would leave the 0 here, and the difference would then fall below the
      // lower bound.
      app.tnc.tx.positionDue = 0;
      double now = app.plat.clock().timer();
      Feed("W1ABC>TOKA:?TOKA?");
      Single d = S(app.tnc.tx.positionDue - now);
      least = std::min(least, d);
      most = std::max(most, d);
    }
    EXPECT_GE(least, lo - 0.01) << hf;
    EXPECT_LE(most, hi + 0.01) << hf;
    EXPECT_GT(most - least, 10) << "the delay is random";
  }
}

// The distance in degrees is held against the radius divided by 70. Three degrees lie outside 100
// / 70 = 1.43 but inside 300 / 70 = 4.29. Text that holds no readable position gets no answer,
// although the bare query does.
TEST_F(QueryTest, PositionAndRadiusChooseWhoAnswers) {
  struct Case {
    const char* info;
    bool reversed;  // the query longitude sign flag
    bool answered;
    bool atOnce;  // no random delay
  } cases[] = {
      {"?TOKA? 36.50, 77.25, 100", false, false, false},  // 3 degrees away: 3 >= 100/70
      {"?TOKA? 36.50, 77.25, 300", false, true, false},
      {"?TOKA? 39.50, 77.25,   5", false, true, true},    // 8 > 5
      {"?toka? 39.50,-77.25,  50", false, true, false},   // taken as west
      {"?TOKA? 39.50,-77.25,  50", true, true, false},    // east-positive: -77.25 is west
      {"?TOKA? 39.50, 77.25,  50", true, false, false},   // 77.25 east
      {"?TOKA? 39.50, 75.00,  50", false, false, false},  // 2.25 degrees of longitude
      {"?TOKA? garbage here and more", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.info);
    app.tnc.queryLonReversed = c.reversed;
    app.tnc.tx.positionDue = 0;
    double now = app.plat.clock().timer();
    Feed(std::string("W1ABC>TOKA:") + c.info);
    if (!c.answered) {
      EXPECT_EQ(app.tnc.tx.positionDue, 0);
      continue;
    }
    Single d = S(app.tnc.tx.positionDue - now);
    if (c.atOnce) {
      // A radius below 8 skips the random part and leaves the shortest delay.
      EXPECT_NEAR(d, 4, 0.01);
    } else {
      EXPECT_GE(d, 3.99);
      EXPECT_LE(d, 63.01);
    }
  }
}

TEST_F(QueryTest, DirectedQueryIsAnsweredAtOnceAndBringsObjectsForward) {
  StationLists& l = app.lists;
  Single now = static_cast<Single>(app.plat.clock().timer());
  l.plistCount = 2;
  for (bool hf : {false, true}) {
    // Set again in each round, because the answer of the first round has already moved it.
    l.plistNextUplink[1] = now + 600;  // due in 10 minutes: brought forward
    l.plistNextUplink[2] = now + 2;    // due before the answer: kept
    app.settings.hf = hf;
    AnswerDirectedQuery(app);
    Single d = hf ? 8 : 4;
    EXPECT_NEAR(app.tnc.tx.positionDue, now + d, 0.01);
    // With the 4 seconds of the first round the object is due at now + 9, with the 8 of HF at now
    // + 13, so it follows the position.
    EXPECT_NEAR(l.plistNextUplink[1], now + d + 4 + 1, 0.01);
    EXPECT_NEAR(l.plistNextUplink[2], now + 2, 0.01);
  }
}

// Longitudes are held as west positive. The reversed flag turns the sign in the text, so 77.025 is
// written as -77.025, and reading with the same flag turns it back.
TEST(QueryText, OwnQueryReadsBackAsTheArea) {
  struct Case {
    Single lat, lon, radius;
    bool reversed;
    const char* text;
  } cases[] = {
      {38.991666f, 77.025f, 64, true, "?TOKA? 38.99,-77.025, 64"},
      {38.991666f, 77.025f, 64, false, "?TOKA? 38.99, 77.025, 64"},
      {-33.85f, -151.2f, 4096, true, "?TOKA?-33.85, 151.2 ,4096"},
  };
  for (const Case& c : cases) {
    std::string text = QueryText(c.lat, c.lon, c.radius, c.reversed);
    EXPECT_EQ(text, c.text);
    QueryArea q = ReadQueryArea(text, c.reversed);
    EXPECT_TRUE(q.hasPosition);
    // The text has two decimals of latitude, so 38.991666 comes back as 38.99.
    EXPECT_NEAR(q.lat, c.lat, 0.01);
    // Without the signed convention every longitude is read as west.
    EXPECT_NEAR(q.lon, c.reversed ? c.lon : std::fabs(c.lon), 0.001);
    EXPECT_EQ(q.radius, c.radius);
  }
  // Radii beyond four columns lose their leading blank, not a digit.
  EXPECT_EQ(QueryText(0, 0, 9999, false), "?TOKA? 0    , 0     ,9999");
  EXPECT_FALSE(ReadQueryArea("?TOKA? 38.99,-77.0", true).hasPosition);  // 19 characters
}

// Each packet counts as two seconds of the elapsed time: 45 in 100 seconds give 90 percent. A load
// of 30 is not shown but 32 is, and the colour is still 14 at 90 and becomes 12 at 92. An elapsed
// time that is zero, negative or too long gives no measurement, which also avoids a division by
// zero.
TEST(ChannelLoad, PercentAndColourFromThePacketCount) {
  struct Case {
    long packets;
    Single elapsed;
    bool measured, shown;
    int percent, colour;
  } cases[] = {
      {45, 100, true, true, 90, 14},  {46, 100, true, true, 92, 12},
      {15, 100, true, false, 30, 10}, {16, 100, true, true, 32, 10},
      {31, 100, true, true, 62, 14},  {45, 700, false, false, 0, 10},
      {45, 0, false, false, 0, 10},   {45, -86000, false, false, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.packets) + " in " + std::to_string(c.elapsed));
    ChannelLoad l = ChannelLoadOf(c.packets, c.elapsed);
    EXPECT_EQ(l.measured, c.measured);
    EXPECT_EQ(l.shown, c.shown);
    if (c.measured) {
      EXPECT_EQ(l.percent, c.percent);
      EXPECT_EQ(l.colour, c.colour);
    }
  }
}

TEST_F(QueryTest, ChannelLoadNoticeOnTheBottomRow) {
  struct Case {
    long packets;
    Single ago;
    const char* text;  // "" for none
    int colour;
  } cases[] = {
      {45, 100, " Channel Load is at 90 % ", 14},
      {46, 100, " Channel Load is at 92 % ", 12},
      {15, 100, "", 0},
      {200, 601, "", 0},
  };
  int r = app.screen.textRows;
  Single h = S(app.screen.rowHeight);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.packets);
    // Clears the notice of the case before, which would spoil the cases that expect none.
    app.plat.display().cls();
    Single now = static_cast<Single>(app.plat.clock().timer());
    app.tnc.packetsReceived = c.packets;
    app.tnc.tx.lastLoadMeasure = now - c.ago;
    ChannelLoadSample(app);
    std::string row = station.Row(r);
    if (*c.text) {
      // The string index counts from 0, so the 25 characters fill screen columns 53 to 77. The
      // frame check below uses the same columns in pixels, 416 to 615.
      EXPECT_EQ(row.substr(52, 25), c.text);
      int y1 = static_cast<int>((r - 1) * h);
      EXPECT_TRUE(station.Framed(52 * 8, y1, 77 * 8 - 1, static_cast<int>(r * h) - 1, c.colour));
    } else {
      EXPECT_EQ(row.find("Channel Load"), std::string::npos);
    }
    // The count and the time start afresh even when no notice was shown, so each sample covers
    // just the packets since the last one.
    EXPECT_EQ(app.tnc.packetsReceived, 0);
    EXPECT_NEAR(app.tnc.tx.lastLoadMeasure, now, 0.01);
  }
}

}  // namespace
}  // namespace toka
