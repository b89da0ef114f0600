/*
 * Drives FindStation and ShowJustMenu with scripted answers and checks which entries become
 * current, which rows are drawn and whether a beep sounds. The tests work on a small set of
 * stations stored when the fixture is built, then choose the screen mode before the call, since
 * the same answer acts differently on the map and on a list.
 */
#include <gtest/gtest.h>

#include "control/App.h"
#include "control/Menus.h"
#include "core/Text.h"
#include "support/Station.h"

namespace toka {
namespace {

// A P-List record with a position and a symbol in column 44.
std::string PRec(const std::string& call, char symbol) {
  // The symbol lands in column 44 only if the call field fills ten columns: 10 + 7 for the time, 8
  // for the second time, 9 for the latitude with its slash and 9 for the longitude make 43.
  return CallField(call) + "141030 @141030/3900.00N/07700.00W" + symbol + "comment";
}

// Own station N0OWN, three P-List stations and four LATEST ones.
struct Station : testing::Station {
  // Index 0 is kept for the own station and is not counted, so three P-List stations fill 1 to 3.
  // N0BOB begins N0BOBBY and K2LAT begins K2LATE, which gives the search more than one match to
  // choose from.
  explicit Station(const std::string& keys) : testing::Station(keys) {
    StationLists& l = app.lists;
    StoreRecord(l.plist[0], PRec("N0OWN", '-'), kPListWidth);
    const char* pcalls[] = {"N0BOB", "W1AW-9", "N0BOBBY"};
    const char psyms[] = {'j', '_', '>'};
    for (int i = 0; i < 3; ++i) StoreRecord(l.plist[i + 1], PRec(pcalls[i], psyms[i]), kPListWidth);
    l.plistCount = 3;
    const char* lcalls[] = {"K2LAT", "N0BOB", "W1AW-9", "K2LATE"};
    for (int i = 0; i < 4; ++i)
      StoreRecord(l.latest[i + 1], CallField(lcalls[i]) + "141030 text", kLatestWidth);
    l.latestCount = 4;
  }
};

// Typing n0bob matches P-List entries 1 and 3 and keeps 3, while in LATEST it matches just entry
// 2. K2LAT matches LATEST 1 and 4, so 4 wins, and with no P-List match that index is -1.
TEST(Find, MatchesByTheBeginningOfTheCallLastEntryWins) {
  struct Case {
    std::string typed, mode;
    int plist, latest;
    std::string lastCommand;
  };
  // On a list screen the hooked command's menu runs on the found entry and
  // its answer (here X, which does nothing) becomes the last command.
  const std::vector<Case> cases = {
      {"n0bob", "POSITS", 3, 2, "X"},  // N0BOBBY is the last P-List match
      {"W1AW", "LSH", 2, 3, "X"},     {"K2LAT", "POSITS", -1, 4, "X"},
      {"n0bob", "MAP", 3, 2, " "},  // ShowStation re-centres the map
      {"K2", "MAP", -1, 4, "G"},
  };
  for (const Case& c : cases) {
    Station s(c.typed + "{Enter}X");
    s.app.screen.screenMode = c.mode;
    FindStation(s.app);
    EXPECT_EQ(s.app.lists.currentPList, c.plist) << c.typed << " " << c.mode;
    EXPECT_EQ(s.app.lists.currentLatest, c.latest) << c.typed << " " << c.mode;
    EXPECT_EQ(s.app.cmd.lastCommand, c.lastCommand) << c.typed << " " << c.mode;
    EXPECT_EQ(s.Beeps(), 0) << c.typed;
  }
}

TEST(Find, LatestOnlyStationOnTheMapShowsItsCallRow) {
  Station s("k2late{Enter}");
  s.app.screen.screenMode = "MAP";
  FindStation(s.app);
  // The info rows: no raw header yet, and no packets counted.
  EXPECT_EQ(s.Row(22), Fit(Fit(" CALL:  K2LATE", 41) + " Heard: ", 80));
}

TEST(Find, UnknownCallIsReportedWithABeep) {
  Station s("xx9xx{Enter}");
  s.app.screen.screenMode = "POSITS";
  FindStation(s.app);
  EXPECT_NE(s.Row(23).find("STATION XX9XX NOT FOUND!"), std::string::npos);
  EXPECT_EQ(s.Beeps(), 1);
  EXPECT_TRUE(s.Framed(0, 22 * 14, 639, 23 * 14 - 1, 12));
  EXPECT_EQ(s.app.cmd.lastCommand, "G");
}

// An empty text is the beginning of every call, so blanks must be ruled out before the search or
// the last entry would be found.
TEST(Find, EnterAloneFindsNothingAndLeavesTheScreen) {
  for (std::string mode : {"MAP", "POSITS"}) {
    Station s("  {Enter}");
    s.app.screen.screenMode = mode;
    s.app.lists.currentPList = -1;
    s.app.lists.currentLatest = -1;
    FindStation(s.app);
    EXPECT_EQ(s.app.lists.currentPList, -1) << mode;
    EXPECT_EQ(s.app.lists.currentLatest, -1) << mode;
    EXPECT_EQ(s.app.screen.screenMode, mode);
    EXPECT_EQ(s.Beeps(), 0) << mode;
  }
}

TEST(Find, GridSquareCentresTheMapWithinLimits) {
  // This is no plain clamp to 64..512: 128 and 200 are kept, yet 100 falls to 64 although it lies
  // within those limits.
  const std::vector<std::pair<Single, Single>> ranges = {{8192, 512}, {512, 512}, {200, 200},
                                                         {128, 128},  {100, 64},  {1, 64}};
  for (auto [before, after] : ranges) {
    Station s("[FM19{Enter}");
    s.app.settings.mapRange = before;
    FindStation(s.app);
    EXPECT_EQ(s.app.settings.mapRange, after) << before;
    // In FM19, M is the thirteenth letter: 12 * 10 - 90 = 30, and the digit 9 adds 9 degrees, so
    // latitude runs from 39 to 40. F gives 5 * 20 - 180 = -80 and the digit 1 adds 2, so longitude
    // runs from 78 to 76 west.
    EXPECT_GE(s.app.settings.mapLat, 39);
    EXPECT_LE(s.app.settings.mapLat, 40);
    EXPECT_GE(s.app.settings.mapLon, 76);  // west positive
    EXPECT_LE(s.app.settings.mapLon, 78);
  }
  Station shortSquare("[FM{Enter}");
  FindStation(shortSquare.app);
  EXPECT_EQ(shortSquare.app.settings.mapRange, 8192);
  EXPECT_EQ(shortSquare.Beeps(), 1);  // not found
}

TEST(ShowJust, MobilesOnThePositionsScreen) {
  Station s("M");
  s.app.screen.screenMode = "POSITS";
  s.app.lists.tracked = 1;
  s.app.lists.plistMark[3] = 1;
  ShowJustMenu(s.app);
  EXPECT_EQ(s.app.screen.screenMode, "POSITS-J");
  const auto& l = s.app.lists;
  // The entries start under the column heads and their dash rule.
  EXPECT_EQ(Left(s.Row(5), 10), "--------- ");
  // Column 10 carries the mark: T for the tracked entry, # for a marked one. Entry 2 has the
  // weather symbol and is left out, so entry 3 follows on the very next row.
  EXPECT_EQ(s.Row(6), Left(l.plist[1], 9) + "T" + Mid(l.plist[1], 11, 70));
  EXPECT_EQ(s.Row(7), Left(l.plist[3], 9) + "#" + Mid(l.plist[3], 11, 70));
  EXPECT_EQ(s.Row(8), Space(80));
  EXPECT_EQ(s.Row(24), Fit("Just the selected station or object types are shown...", 80));
  EXPECT_TRUE(s.Framed(0, 23 * 14, 639, 24 * 14 - 1, 14));
}

TEST(ShowJust, WeatherAndLatest) {
  Station wx("w");
  wx.app.screen.screenMode = "POSITS";
  ShowJustMenu(wx.app);
  EXPECT_EQ(Left(wx.Row(6), 6), "W1AW-9");
  EXPECT_EQ(wx.Row(7), Space(80));

  Station latest("L");
  latest.app.screen.screenMode = "POSITS";
  latest.app.settings.fadeOn = false;
  ShowJustMenu(latest.app);
  EXPECT_TRUE(latest.app.settings.fadeOn);
  EXPECT_EQ(latest.app.screen.screenMode, "POSITS");
  EXPECT_NE(latest.Row(23).find("Feature not yet implemented"), std::string::npos);
}

}  // namespace
}  // namespace toka
