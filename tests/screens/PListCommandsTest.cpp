// The P-List command menu on the POSITIONS screen and the hooked-station
// display.
#include <functional>

#include "ScreenFixture.h"
#include "control/TextOut.h"
#include "screens/ListScreens.h"
#include "screens/ScreenHandoffs.h"

namespace toka {
namespace {

using testing::ScreenTest;

// The first character lands in column 18 of the record and is the type the menu commands act on: +
// for an object this station uplinks, * for one it does not. The symbol follows the longitude.
constexpr const char* kObject = "+141030z3854.00N/07702.00W/000/000";
constexpr const char* kTheirs = "*141030z3854.00N/07702.00Wc000/000";

// Runs the menu once per key against a small list that Reset rebuilds. Command counts its steps
// from the cursor's first place, so the screen has to be drawn again before each call.
class PListCommandsTest : public ScreenTest {
 protected:
  // OWN, W1AW (a position report), OBJ (own uplinked object), THEIRS
  // (someone else's object, symbol "c"); the POSITIONS screen shown.
  void Reset() {
    // Replaces the lists as a whole, so marks, tracking, alarm and uplink times from one case
    // cannot leak into the next.
    app.lists = StationLists();
    // Far above both ranges that S can set here, so 64 or 1024 afterwards can only come from the
    // command.
    app.settings.mapRange = 8192;
    SetPList(0, "OWN");
    SetPList(1, "W1AW");
    SetPList(2, "OBJ", "141030 ", kObject);
    SetPList(3, "THEIRS", "141030 ", kTheirs);
    app.lists.plistCount = 3;
    app.scr.firstP = 0;
    ShowPositions(app);
  }
  // The key for the entry under the cursor (moved from the first place).
  void Command(int entry, const std::string& key) {
    // The first place is one step before entry 0, so entry 0 takes one step and entry 3 takes
    // four.
    MoveHookCursor(app, entry + 1);
    Type(key);
    PListCommand(app);
  }
  // Columns count from 1: ten for the name and seven for the stamp put the report's type in column
  // 18.
  char Type18(int i) { return At(app.lists.plist[i], 18); }
  Single Now() { return static_cast<Single>(app.plat.clock().timer()); }
};

// Entry 0 stands on screen row 6, so the row checks for entry 1 look at row 7, with the flag in
// column 10.
TEST_F(PListCommandsTest, EachCommandOnTheEntryUnderTheCursor) {
  struct Case {
    const char* what;
    int entry;
    std::string keys;  // one key per run of the menu
    std::function<void()> check;
  } cases[] = {
      {"U makes a station report an own object", 1, "U",
       [this] {
         // U changes the type, sets the shortest interval seen here, 8, and makes the next uplink
         // due at once.
         EXPECT_EQ(Type18(1), '+');
         EXPECT_EQ(app.lists.plistUplinkInterval[1], 8);
         EXPECT_EQ(app.lists.plistNextUplink[1], Now());
       }},
      {"Q undoes it without deleting", 1, "UQ",
       [this] {
         // Q does not bring back the station report: the entry stays as an object that is no
         // longer uplinked, with type * instead of @.
         EXPECT_EQ(Type18(1), '*');
         EXPECT_EQ(app.lists.plistCount, 3);
       }},
      {"Q leaves a station report", 1, "Q", [this] { EXPECT_EQ(Type18(1), '@'); }},
      {"U on the own station does nothing", 0, "U", [this] { EXPECT_EQ(Type18(0), '@'); }},
      {"K kills an own object", 2, "K", [this] { EXPECT_EQ(Type18(2), '_'); }},
      {"K leaves a station report", 1, "K", [this] { EXPECT_EQ(Type18(1), '@'); }},
      {"# marks and the row shows it", 1, "#",
       [this] {
         // Only checked against zero, since zero alone means unmarked.
         EXPECT_NE(app.lists.plistMark[1], 0);
         EXPECT_EQ(Row(7).substr(0, 10), "W1AW     #");
       }},
      {"# twice unmarks", 1, "##",
       [this] {
         EXPECT_EQ(app.lists.plistMark[1], 0);
         EXPECT_EQ(Row(7).substr(0, 10), "W1AW      ");
       }},
      {"T tracks", 1, "T",
       [this] {
         EXPECT_EQ(app.lists.tracked, 1);
         EXPECT_EQ(Row(7).substr(0, 10), "W1AW     T");
       }},
      {"T on the tracked station stops tracking", 1, "TT",
       [this] { EXPECT_EQ(app.lists.tracked, -1); }},
      {"A on the alarm station clears the alarm and its flag", 1, "AA",
       [this] {
         // The first A sets the alarm on W1AW and the second clears it. The flag was raised before
         // the keys, so finding it down shows that the clearing did it.
         EXPECT_EQ(app.lists.alarm, -1);
         EXPECT_FALSE(app.lists.alarmFlag);
       }},
      {"D deletes and the rows move up", 1, "D",
       [this] {
         // OBJ moves from row 8 to row 7 and THEIRS from row 9 to row 8, so row 9 must be blank.
         EXPECT_EQ(app.lists.plistCount, 2);
         EXPECT_EQ(Row(7).substr(0, 4), "OBJ ");
         EXPECT_EQ(RowText(9), "");
         EXPECT_EQ(HookCursorEntry(app), 0) << "the cursor moves up one row";
       }},
      {"D refuses an own uplinked object", 2, "D",
       [this] {
         EXPECT_EQ(app.lists.plistCount, 3);
         EXPECT_TRUE(station.SawText(kOwnObjectDeleteRefusal));
         EXPECT_EQ(station.Beeps(), 1);
       }},
      {"D refuses an own uplinked object in the first place too", 1, "UD",
       [this] {
         // U has just turned W1AW into an own object, so the same D that deletes it as a station
         // report is now refused.
         EXPECT_EQ(app.lists.plistCount, 3);
         EXPECT_EQ(Type18(1), '+');
         EXPECT_TRUE(station.SawText(kOwnObjectDeleteRefusal));
       }},
      {"D on the own station does nothing", 0, "D", [this] { EXPECT_EQ(app.lists.plistCount, 3); }},
      {"S on symbol c shows it at range 1024", 3, "S",
       [this] {
         // Symbol c takes a range of its own, outside the 8 to 64 limits that apply to other
         // symbols.
         EXPECT_EQ(app.settings.mapRange, 1024);
         EXPECT_EQ(app.screen.screenMode, "MAP");
         EXPECT_EQ(app.lists.hooked, 3);
       }},
      {"S on another symbol keeps the range within 8-64", 1, "S",
       [this] { EXPECT_EQ(app.settings.mapRange, 64); }},
      {"M hooks it on the map", 2, "M",
       [this] {
         EXPECT_EQ(app.screen.screenMode, "MAP");
         EXPECT_EQ(app.lists.hooked, 2);
         EXPECT_EQ(RowText(25).substr(0, 13), " HOOKED CMDS:");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    app.lists.alarmFlag = true;
    for (char k : c.keys) {
      // Without the redraw the second key of a case such as UQ would count its steps from where
      // the first left the cursor and act on another entry.
      ShowPositions(app);  // the cursor back at its first place
      Command(c.entry, std::string(1, k));
    }
    // An empty key buffer proves the menu ran, which matters for cases where the entry is expected
    // to stay unchanged.
    EXPECT_EQ(station.NextKey(), "") << "the menu took its key";
    c.check();
  }
}

TEST_F(PListCommandsTest, NothingHappensBelowTheLastEntryOrOnTheShowJustList) {
  Reset();
  // The last entry is 3, so this puts the cursor one row below it. The key stays in the buffer
  // because no menu reads it.
  Command(4, "U");
  EXPECT_EQ(station.NextKey(), "U") << "no menu below the last entry";
  ShowPositions(app);
  // Set after the drawing, because ShowPositions sets the mode to POSITS itself.
  app.screen.screenMode = "POSITSJ";
  Command(1, "U");
  EXPECT_EQ(station.NextKey(), "U");
  EXPECT_EQ(Type18(1), '@');
}

// Puts one station in both the P-List and LATEST under the same name, since the display takes the
// position from the first and the text, header and counts from the second.
class HookedDisplayTest : public ScreenTest {
 protected:
  void SetUp() override {
    app.screen.screenMode = "MAP";
    app.settings.mapLat = 38.9f;
    app.settings.mapLon = 77.0f;
    SetPList(1, "W1AW");
    SetLatest(1, "W1AW", "status text");
    StoreRecord(app.lists.rawHeaders[1], "*W1AW>APRS,WIDE1*:", kRawHeaderWidth);
    app.lists.plistCount = app.lists.latestCount = 1;
    app.lists.heardSlots = 2;
    // The two slots hold different counts to show the order of the cells: slot 2 is written before
    // slot 1, giving 3 and then 12.
    app.lists.heard[2][1] = 3;
    app.lists.heard[1][1] = 12;
  }
};

TEST_F(HookedDisplayTest, RowsShowTheEntryItsTextHeaderAndCounts) {
  app.lists.hooked = 1;
  ShowHookedStation(app, 1);
  // The three parts are 17, 24 and 39 columns wide and fill the 80 of the row. The header's
  // leading star stands before the call, and the call itself is not repeated from the header.
  EXPECT_EQ(Row(22), Fit(" Hooked*W1AW     ", 17) + Fit(">APRS,WIDE1*:", 24) +
                         Fit(" Heard: " + HeardCells(app.lists, 1, 10), 39));
  EXPECT_EQ(HeardCells(app.lists, 1, 10), " 3 12 ");
  EXPECT_EQ(Row(23), Fit(" Pos:@141030z3854.00N/07702.00W>090/010 comment", 80));
  EXPECT_EQ(Row(24), Fit(" Bcn:status text", 80));
  EXPECT_EQ(RowText(25), RTrim(" HOOKED CMDS:  All-bcns,  Delete,  Kill,  Move cursr & INS,  "
                               "ENTER to unhook "));
  // A text row is 14 pixels high, so this box runs from the top of row 22 to the bottom of row 24.
  EXPECT_TRUE(station.Framed(0, 21 * 14, 639, 24 * 14 - 1, 14));
  EXPECT_EQ(display().point(332, 22 * 14 + 3), 14) << "the divider";
  EXPECT_NEAR(app.map.view.cursorLat, 38.9f, 1e-4) << "the cursor is on the station";
  // West longitude is positive here, and the minutes become a fraction: 77 degrees and 2 minutes
  // is 77.0333.
  EXPECT_NEAR(app.map.view.cursorLon, 77.0333f, 1e-4);
}

// The frame colour follows the state and the symbol: 14 when hooked, as in the test above,
// otherwise 10, or 9 for the weather symbol. Without a LATEST entry the star and the beacon text
// are missing.
TEST_F(HookedDisplayTest, ColoursAndRowsForOtherEntries) {
  struct Case {
    const char* what;
    std::string call, report;
    int colour;
    std::string row22, row24;
  } cases[] = {
      {"not hooked", "W1AW", "@141030z3854.00N/07702.00W>", 10, " Cursr@*W1AW", " Bcn:status text"},
      {"weather station", "W1AW", "@141030z3854.00N/07702.00W_", 9, " Cursr@*W1AW",
       " Bcn:status text"},
      {"no latest entry", "K9XYZ", "!******/3854.00N/07702.00W>", 10, " Cursr@ K9XYZ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetPList(1, c.call, "141030 ", c.report);
    ShowHookedStation(app, 1);
    EXPECT_EQ(Row(22).substr(0, c.row22.size()), c.row22);
    EXPECT_EQ(RowText(24), c.row24);
    EXPECT_EQ(RowText(25), "");
    EXPECT_TRUE(station.Framed(0, 21 * 14, 639, 24 * 14 - 1, c.colour));
  }
  // Without a position the cursor goes to the map centre.
  SetPList(1, "W1AW", "141030 ", "@******/0000.00N/00000.00W>");
  ShowHookedStation(app, 1);
  EXPECT_NEAR(app.map.view.cursorLat, 38.9f, 1e-4);
  // Longitude tells the two apart: the map centre has the station's latitude of 38.9 but lies at
  // 77.0 instead of 77.0333.
  EXPECT_NEAR(app.map.view.cursorLon, 77.0f, 1e-4);
}

}  // namespace
}  // namespace toka
