/*
 * Scripts keys into a headless station, calls Dispatch, and checks the settings, lists and screen
 * rows left behind. A test builds its station with the key script, sets the state the command
 * depends on, and then calls Dispatch, which lets a menu it opens read its answer from the same
 * script. A command can also come from cmd.pendingKey or from text already in cmd.command; both
 * are tried against a typed key that must be left over as the menu answer.
 */
#include <gtest/gtest.h>

#include <functional>

#include "control/App.h"
#include "control/Commands.h"
#include "control/Keys.h"
#include "decode/MonitorLine.h"
#include "platform/headless/HeadlessPlatform.h"

namespace toka {
namespace {

// app is built from p, so p has to stay declared before it: members are initialised in declaration
// order and destroyed in reverse.
struct Station {
  HeadlessPlatform p;
  App app{p};
  explicit Station(const std::string& keys = "") {
    app.settings.tncInUse = true;
    p.typeKeys(keys + "{wait 60}");
  }
  // Screen columns count from 1 but the returned string from 0, so substr(0, 5) is columns 1 to 5.
  std::string Row(int r) {
    std::string s;
    for (int c = 1; c <= 80; ++c) s += static_cast<char>(p.display().charAt(r, c));
    return s;
  }
};

TEST(Dispatch, NoKeyDoesNothing) {
  Station s;
  Dispatch(s.app);
  EXPECT_EQ(s.app.cmd.command, "");
  EXPECT_EQ(s.app.cmd.lastCommand, "");
  EXPECT_TRUE(s.app.settings.transmitOn);
}

// Both the command key and the menu answer must be folded, hence the mixed pairs. Transmitting
// starts switched on, so one pass turns it off and the controls line shows lower-case xmt.
TEST(Dispatch, LowerCaseKeysActAsUpperCase) {
  for (std::string keys : {"cx", "CX", "cX", "Cx"}) {
    Station s(keys);
    Dispatch(s.app);
    EXPECT_FALSE(s.app.settings.transmitOn) << keys;
    EXPECT_EQ(s.Row(24).substr(0, 5), " xmt ") << keys;  // the controls line redrawn
  }
}

// Dispatch runs text it finds in cmd.command, as the mouse test below shows, so a key left there
// would run again at the next call.
TEST(Dispatch, CommandAndLastCommandClearedAfterEachKey) {
  Station s("?");
  Dispatch(s.app);
  EXPECT_EQ(s.app.cmd.command, "");
  EXPECT_EQ(s.app.cmd.lastCommand, "");
}

TEST(Dispatch, PendingKeyGoesFirstAndTheTypedKeyWaits) {
  Station s("X");
  s.app.cmd.pendingKey = "c";
  Dispatch(s.app);  // "c" opens CONTROLS, whose answer is the typed "X"
  EXPECT_EQ(s.app.cmd.pendingKey, "");
  EXPECT_FALSE(s.app.settings.transmitOn);
}

TEST(Dispatch, CommandTextLeftByTheMouseRuns) {
  Station s("X");
  s.app.cmd.command = "C";
  Dispatch(s.app);
  EXPECT_FALSE(s.app.settings.transmitOn);
}

TEST(Dispatch, ScreenDependentKeysWithVisibleEffects) {
  struct Case {
    const char* name;
    std::string keys;  // script
    std::function<void(App&)> set;
    std::function<bool(const App&)> check;
  };
  // F3 and F4 start from a threshold of 256, hence 128 and 512. G off the map takes entry 0; on
  // the map it takes the tracked entry, here 4.
  const std::vector<Case> cases = {
      {"F3 halves the border threshold", "{F3}", [](App&) {},
       [](const App& a) { return a.screen.borderThreshold == 128; }},
      {"F4 doubles it", "{F4}", [](App&) {},
       [](const App& a) { return a.screen.borderThreshold == 512; }},
      {"Alt-E empties the bulletins on their screen", "{Alt-E}",
       [](App& a) {
         a.screen.screenMode = "BLTNS";
         a.lists.bulletinCount = 5;
       },
       [](const App& a) { return a.lists.bulletinCount == 0; }},
      {"Alt-E elsewhere does nothing", "{Alt-E}",
       [](App& a) {
         a.screen.screenMode = "MAP";
         a.lists.bulletinCount = 5;
       },
       [](const App& a) { return a.lists.bulletinCount == 5; }},
      {"G off the map brings the range down to 32", "g",
       [](App& a) {
         a.screen.screenMode = "POSITS";
         a.settings.mapRange = 256;
       },
       [](const App& a) { return a.settings.mapRange == 32 && a.lists.currentPList == 0; }},
      {"G on the map keeps the range and takes the tracked station", "G",
       [](App& a) {
         a.screen.screenMode = "MAP";
         a.settings.mapRange = 256;
         a.lists.tracked = 4;
       },
       [](const App& a) { return a.settings.mapRange == 256 && a.lists.currentPList == 4; }},
      {"U puts up the path screen", "u{Enter}", [](App&) {},
       [](const App& a) { return a.screen.screenMode == "VIA"; }},
  };
  for (const Case& c : cases) {
    Station s(c.keys);
    c.set(s.app);
    Dispatch(s.app);
    EXPECT_TRUE(c.check(s.app)) << c.name;
  }
}

// Entry 0 is the own station, so the others start at 1. Deleting entry 1 must close the gap: N0TWO
// moves from 2 to 1 as the count drops.
TEST(Dispatch, DeletingAHookedStation) {
  Station s("D");
  StationLists& l = s.app.lists;
  l.plistCount = 2;
  StoreRecord(l.plist[1], "N0ONE     141030 @141030/3900.00N/07700.00W/", kPListWidth);
  StoreRecord(l.plist[2], "N0TWO     141030 @141030/3900.00N/07700.00W/", kPListWidth);
  l.hooked = 1;
  Dispatch(s.app);
  EXPECT_EQ(l.plistCount, 1);
  EXPECT_EQ(Left(l.plist[1], 5), "N0TWO");

  // The own station is never deleted by D: it shows the DIGIPEATERS list.
  Station own("D");
  own.app.lists.plistCount = 1;
  own.app.lists.hooked = 0;
  Dispatch(own.app);
  EXPECT_EQ(own.app.lists.plistCount, 1);
}

// Grid-square mode hooks the own station, also after the command has shown
// the POSITIONS screen, so that the tag echo leaves the CONGRATS notice be.
TEST(Dispatch, GridSquareModeKeepsTheOwnStationHooked) {
  Station s("{Alt-S}MG");
  StoreRecord(s.app.lists.plist[0], "N0CALL-9  141030 @141030/3900.00N/07700.00W/", kPListWidth);
  Dispatch(s.app);
  ASSERT_TRUE(s.app.settings.gridSquare);
  EXPECT_EQ(s.app.screen.screenMode, "POSITS");
  EXPECT_EQ(s.app.lists.hooked, 0);
  HandleMonitorLine(s.app, "N0CALL-9>TOKA,WIDE2*:!3900.00N/07700.00W/back again");
  EXPECT_EQ(s.app.lists.packetTag, "My:");
  EXPECT_EQ(s.Row(25).substr(0, 12), " CONGRATS!!!");
}

TEST(Dispatch, TabRedrawsBothBottomLines) {
  Station s("{Tab}");
  Dispatch(s.app);
  EXPECT_EQ(s.Row(23).substr(0, 6), "| TNC ");
  EXPECT_EQ(s.Row(24).substr(0, 5), " XMT ");
}

TEST(Dispatch, SpaceSwitchesOffFilterBordersHierarchyAndPlots) {
  Station s(" ");
  MapState& m = s.app.map;
  // Every field is first moved away from the value expected below, so a Space that did nothing
  // would fail each check.
  m.showAll = false;
  m.selection = "_";
  m.bordersMode = m.hierarchyMode = m.dfPlot = true;
  m.plotMode = 2;
  Dispatch(s.app);
  EXPECT_TRUE(m.showAll);
  EXPECT_EQ(m.selection, "");
  EXPECT_FALSE(m.bordersMode || m.hierarchyMode || m.dfPlot);
  EXPECT_EQ(m.plotMode, 0);
}

}  // namespace
}  // namespace toka
