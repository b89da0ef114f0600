// Typed bearings, signal reports, their expiry, and fade points.
#include "control/CommandHandoffs.h"
#include "control/LoopHandoffs.h"
#include "df/DfFixture.h"
#include "tnc/Transmit.h"

namespace toka::dftest {
namespace {

struct DfEntryTest : DfFixture {};

TEST_F(DfEntryTest, TypedBearingsTrueRelativeOrMagnetic) {
  struct Case {
    std::string keys;
    std::string from52;
    bool held;
  } cases[] = {
      {"45R{Enter}{Enter}T", "/345/908/DF-BRG/QAL", true},   // course 300 added
      {"20M{Enter}5P", "/010/905/DF-BRG/QAL", false},        // MagVar -10
      {"90{Enter}9{Enter}", "/090/000/DF-BRG/QAL", true},    // quality 9: none
      {"350r{Enter}0{Enter}", "/290/000/DF-BRG/QAL", true},  // over 360 loses 360
  };
  app.settings.magVar = -10;
  for (const Case& c : cases) {
    app.lists.plist[0] = OwnRecord();
    app.df.holdTime = 0;
    app.settings.positionPeriod = 600;
    app.tnc.tx.positionDue = 99999;
    Keys(c.keys + "{Enter}");
    DfEntry(app);
    const std::string own = Own();
    EXPECT_EQ(At(own, 44), '\\') << c.keys;
    EXPECT_EQ(Mid(own, 45, 7), "300/020") << c.keys;
    EXPECT_EQ(Mid(own, 52, 19), c.from52) << c.keys;
    EXPECT_EQ(app.df.holdTime != 0, c.held) << c.keys;
    EXPECT_NEAR(app.tnc.tx.positionDue, TransmitClock(app), 0.01) << c.keys;
    EXPECT_EQ(app.settings.positionPeriod, 5) << c.keys;
  }
}

TEST_F(DfEntryTest, AFrequencyFollowsTheBearing) {
  Keys("270{Enter}7T146.52{Enter}");
  DfEntry(app);
  // The frequency is written from column 70, over the last letter.
  EXPECT_EQ(RTrim(Mid(Own(), 52)), "/270/907/DF-BRG/QA on 146.52");
}

TEST_F(DfEntryTest, ABearingOfZeroEntersNothingButStopsWeatherReports) {
  app.settings.wxStation = true;
  Keys("360R{Enter}{Enter}T{Enter}");  // 360 + 300 - 360 = 300: a bearing
  DfEntry(app);
  EXPECT_EQ(Mid(Own(), 52, 8), "/300/908");
  app.lists.plist[0] = OwnRecord();
  app.settings.wxStation = true;
  Keys("60R{Enter}{Enter}T{Enter}");  // 360: kept as north
  DfEntry(app);
  EXPECT_EQ(Mid(Own(), 52, 8), "/360/908");
  app.lists.plist[0] = OwnRecord();
  app.settings.wxStation = true;
  Keys("0.4{Enter}");
  DfEntry(app);
  EXPECT_EQ(Own(), OwnRecord());
  EXPECT_FALSE(app.settings.wxStation);
  EXPECT_NE(InStr(Row(app.screen.textRows - 2), "Your WX reporting is NOW OFF."), 0);
}

TEST_F(DfEntryTest, AnOmnidirectionalReportCarriesTheSignalCode) {
  struct Case {
    std::string own45;  // the own record from column 45
    std::string keys;
    std::string from44;
  } cases[] = {
      // The course and speed give way to the code; the DF fields follow.
      {"300/020 driving", "5{Enter}160{Enter}6{Enter}90{Enter}", "\\DFS5462/000/000/"},
      // A plain comment is moved to column 53 first: its first eight
      // characters are under the bearing fields.
      {"hunting the fox", "{Enter}{Enter}{Enter}{Enter}", "\\DFS0130/000/000/the fox"},
      // Strength above 9 and below 0 stay one digit.
      {"x", "12{Enter}{Enter}{Enter}{Enter}", "\\DFS9130/000/000/"},
      {"x", "-3{Enter}{Enter}{Enter}{Enter}", "\\DFS0130/000/000/"},
  };
  for (const Case& c : cases) {
    app.lists.plist[0] = Fit(Left(OwnRecord(), 43) + ">" + c.own45, 80);
    Keys("0{Enter}" + c.keys);
    DfEntry(app);
    EXPECT_EQ(RTrim(Mid(Own(), 44)), c.from44) << c.keys;
  }
}

TEST_F(DfEntryTest, ATemporaryBearingIsCancelledAfterThreeHours) {
  Keys("90{Enter}{Enter}T{Enter}");
  DfEntry(app);
  const Single now = S(app.plat.clock().timer());
  EXPECT_NEAR(app.df.holdTime, now, 0.5);
  app.df.holdTime = now - 10799;
  ExpireDfBearing(app);
  EXPECT_EQ(Mid(Own(), 53, 3), "090");
  app.df.holdTime = now - 10801;
  ExpireDfBearing(app);
  EXPECT_EQ(RTrim(Mid(Own(), 45)), "Beam heading canceled after 3 hours");
  EXPECT_EQ(app.df.holdTime, 0);
  EXPECT_EQ(Own().size(), 80u);
  // A permanent one stays.
  app.lists.plist[0] = OwnRecord();
  Keys("90{Enter}{Enter}P{Enter}");
  DfEntry(app);
  ExpireDfBearing(app);
  EXPECT_EQ(app.df.holdTime, 0);
  EXPECT_EQ(Mid(Own(), 53, 3), "090");
}

// The hourly tick of the small hours still counts a bearing set before
// midnight by its three hours.
TEST_F(DfEntryTest, ABearingSetBeforeMidnightKeepsItsThreeHours) {
  struct Case {
    Single set;       // clock value the bearing was set at
    const char* now;  // time of the hourly tick
    bool cancelled;
  } cases[] = {
      {S(23 * 3600), "00:00:00", false},  {S(23 * 3600), "01:59:00", false},
      {S(22.5 * 3600), "01:31:00", true}, {S(1 * 3600), "03:59:00", false},
      {S(1 * 3600), "04:00:01", true},
  };
  for (const Case& c : cases) {
    app.lists.plist[0] = Fit(Left(OwnRecord(), 43) + "\\000/000/090/908/DF-BRG/QAL", 80);
    app.df.holdTime = c.set;
    ASSERT_TRUE(app.plat.clock().setTime(c.now));
    ExpireDfBearing(app);
    EXPECT_EQ(Mid(Own(), 45, 4) == "Beam", c.cancelled) << c.set << " " << c.now;
    EXPECT_EQ(app.df.holdTime == 0, c.cancelled) << c.set << " " << c.now;
  }
}

TEST_F(DfEntryTest, FadePointsAreNamedByPassAndPoint) {
  app.map.view.cursorLat = 39.25f;
  app.map.view.cursorLon = 76.75f;
  const std::pair<const char*, const char*> steps[] = {
      {"{Enter}", "(ALL)A1   "},
      {"n{Enter}", "(ALL)A2   "},
      {"y{Enter}", "(ALL)B1   "},
      {"Yes{Enter}", "(ALL)C1   "},
  };
  for (auto [keys, name] : steps) {
    Keys(keys);
    FadePointEntry(app);
    const int i = app.lists.plistCount;
    const std::string& r = app.lists.plist[i];
    EXPECT_EQ(Left(r, 10), name);
    EXPECT_EQ(Mid(r, 11, 7), app.lists.receiptStamp);
    EXPECT_EQ(Mid(r, 18, 8), "+" + Mid(app.lists.positionStamp, 2, 7));
    EXPECT_EQ(RTrim(Mid(r, 26)), "3915.00N/07645.00WoFade point");
  }
}

TEST_F(DfEntryTest, PassAndPointNumbersWrap) {
  app.df.passNumber = 26;
  app.df.pointNumber = 9;
  Keys("{Enter}");
  FadePointEntry(app);
  EXPECT_EQ(Left(app.lists.plist[app.lists.plistCount], 7), "(ALL)[0");
  Keys("Y{Enter}");
  FadePointEntry(app);
  EXPECT_EQ(Left(app.lists.plist[app.lists.plistCount], 7), "(ALL)B1");
}

TEST_F(DfEntryTest, TheOwnPhgCodeIsTypedIn) {
  struct Case {
    std::string own44;
    std::string keys;
    std::string from44;
  } cases[] = {
      {"-home", "{Enter}{Enter}{Enter}{Enter}", "-PHG3130/home"},
      {"-home", "50{Enter}160{Enter}6{Enter}350{Enter}", "-PHG7468/home"},
      {"-home", "1000{Enter}15{Enter}0{Enter}0{Enter}", "-PHG9100/home"},
      // Course and speed are overwritten, the comment stays where it is.
      {">090/030 mobile", "{Enter}{Enter}{Enter}{Enter}", ">PHG3130/mobile"},
      // An area object keeps its record.
      {"l090/030", "{Enter}{Enter}{Enter}{Enter}", "l090/030"},
  };
  for (const Case& c : cases) {
    app.lists.plist[0] = Fit(Left(OwnRecord(), 43) + c.own44, 80);
    Keys(c.keys);
    PhgEntry(app);
    EXPECT_EQ(RTrim(Mid(Own(), 44)), c.from44) << c.keys;
    EXPECT_EQ(Own().size(), 80u);
  }
}

}  // namespace
}  // namespace toka::dftest
