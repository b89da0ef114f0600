// Show from the POSITIONS and L-list menus: the map is redrawn around the
// station and the station stays hooked, with the hooked commands offered.
#include "control/CommandHandoffs.h"
#include "core/Position.h"
#include "map/MapFixture.h"
#include "map/MapView.h"
#include "screens/ListScreens.h"
#include "screens/ScreenHandoffs.h"

namespace toka::maptest {
namespace {

struct ShowAndHookTest : MapFixture {
  ShowAndHookTest() {
    Put("MAPS\\DC.MAP", MapFileText(40, 78, 200, {"0,0,2,x", "100,100", "300,150"}));
    app.map.listCount = 1;
    app.map.list[1] = {"DC.MAP", 39, 77, 200};
    app.settings.mapLat = 39;
    app.settings.mapLon = 77;
    app.settings.mapRange = 64;
    StationLists& l = app.lists;
    StoreRecord(l.plist[0], "N0OWN     141030 @141030z3900.00N/07700.00W-000/000", kPListWidth);
    StoreRecord(l.plist[1], "W1AW      141030 @141030z3910.00N/07650.00W>090/010 car", kPListWidth);
    StoreRecord(l.plist[2], "K2XYZ     141030 @141030z3850.00N/07710.00W>180/020 van", kPListWidth);
    l.plistCount = 2;
    StoreRecord(l.latest[0], "N0OWN     141030 own", kLatestWidth);
    StoreRecord(l.latest[1], "K2XYZ     141030 van", kLatestWidth);
    StoreRecord(l.latest[2], "W1AW      141030 car", kLatestWidth);
    l.latestCount = 2;
  }
  // Moves the hook cursor from its first place onto entry `entry` of the
  // first page and runs the menu with `key`.
  void Pick(int entry, const std::string& key) {
    MoveHookCursor(app, entry + 1);
    Keys(key);
    if (app.screen.screenMode == "POSITS")
      PListCommand(app);
    else
      HookedLListCommand(app);
  }
};

TEST_F(ShowAndHookTest, ShowCentresTheMapOnTheStationAndHooksIt) {
  struct Case {
    const char* what;
    void (*screen)(App&);
    int entry;        // row of the list
    const char* key;  // menu answer
    int hooked;       // P-List entry shown
  } cases[] = {
      {"POSITIONS Show", ShowPositions, 1, "S", 1},
      {"L-list Show", ShowLatest, 1, "S", 2},
      {"L-list Create posit of a station with a position", ShowLatest, 2, "C", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app.lists.hooked = -1;
    c.screen(app);
    Pick(c.entry, c.key);
    EXPECT_EQ(app.screen.screenMode, "MAP");
    EXPECT_EQ(app.lists.hooked, c.hooked);
    EXPECT_EQ(app.settings.mapLat, ReadPosition(app.lists.plist[c.hooked]).lat);
    const int r = app.screen.textRows;
    EXPECT_EQ(Row(r - 3).substr(0, 17), " Hooked " + Left(app.lists.plist[c.hooked], 9));
    EXPECT_EQ(Row(r).substr(0, 13), " HOOKED CMDS:");
  }
}

}  // namespace
}  // namespace toka::maptest
