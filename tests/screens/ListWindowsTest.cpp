// Find landing on a list screen, Right/Left repeating the last list step,
// and rows rewritten on a showing list when a station is updated.
#include "ScreenFixture.h"
#include "control/Commands.h"
#include "control/LoopHandoffs.h"
#include "control/Menus.h"
#include "map/stations/StationHandoffs.h"
#include "screens/Help.h"
#include "screens/ListScreens.h"

namespace toka {
namespace {

using testing::ScreenTest;

// Checks what happens to a list screen after it is drawn: a Find that lands on it, cursor keys
// handled by Dispatch, and single rows written again when a station changes. SetUp lists S1 to S40
// in LATEST but only S1 to S30 in the P-List, so that some stations are missing from one of them.
// Pages start at multiples of 16 and an entry stands in row entry - first + 6. The tests loop over
// cases on one App, so they put back the page starts and the remembered list step that their
// results depend on.
class ListWindowsTest : public ScreenTest {
 protected:
  // LATEST S1..S40, P-List S1..S30.
  void SetUp() override {
    FillLatest(40);
    SetPList(0, "OWN");
    for (int i = 1; i <= 30; ++i) SetPList(i, "S" + std::to_string(i));
    app.lists.plistCount = 30;
    for (int i = 1; i <= 40; ++i)
      StoreRecord(app.lists.rawHeaders[i], "S" + std::to_string(i) + ">APRS,WIDE1*", 80);
  }
  // The keys are queued together and then handled by count calls of Dispatch. In the tables here
  // the count equals the number of keys, so none is left over for the next case.
  void Press(const std::string& keys, int count) {
    Type(keys);
    for (int i = 0; i < count; ++i) Dispatch(app);
  }
};

// Typed names are small letters and still match. The page is the multiple of 16 at or below the
// entry: 20 and 16 give 16, 33 gives 32, and 5 gives 0.
TEST_F(ListWindowsTest, FindOnAListShowsThePageOfTheMatchWithTheCursorOnIt) {
  struct Case {
    std::string mode, typed, shown;
    int first, entry;
  } cases[] = {
      {"LSL", "s20", "LSL", 16, 20},
      {"LSH", "s5", "LSH", 0, 5},
      {"LSD", "s33", "LSD", 32, 33},
      {"POSITS", "s20", "POSITS", 16, 20},
      {"POSITS", "s16", "POSITS", 16, 16},
      {"POSITS", "s35", "LSL", 32, 35},  // no P-List entry: the LATEST screen
  };
  for (const Case& c : cases) {
    app.screen.screenMode = c.mode;
    // Both page starts go back to 0, so a start of 16 or 32 afterwards must come from the Find.
    app.scr.firstL = app.scr.firstP = 0;
    Type(c.typed + "{Enter}X");  // X: no command on the hooked entry
    FindStation(app);
    const bool positions = c.shown == "POSITS";
    EXPECT_EQ(app.screen.screenMode, c.shown) << c.typed;
    EXPECT_EQ(positions ? app.scr.firstP : app.scr.firstL, c.first) << c.typed;
    EXPECT_EQ(HookCursorEntry(app), c.entry) << c.typed;
    EXPECT_EQ(app.scr.findResult, 0) << c.typed;
    if (!positions) {
      EXPECT_EQ(app.scr.hookedL, c.entry) << "hooked command ran " << c.typed;
    }
    // Entry 20 on the page from 16 is in row 20 - 16 + 6 = 10, and the lower edge of its box is at
    // 10 * 14 = 140.
    const int row = c.entry - c.first + 6;
    EXPECT_EQ(Row(row).substr(0, 10), Fit("S" + std::to_string(c.entry), 10)) << c.typed;
    // The lower edge of the box: the P-List command writes the row again.
    EXPECT_EQ(display().point(320, row * 14), 14) << "yellow box " << c.typed << " " << c.mode;
  }
}

// In DX mode the digipeater screen is replaced by the mail list, where no station row can be
// hooked. The found row must be dropped there; if it stayed set, the next LATEST screen would run
// the hooked command for it.
TEST_F(ListWindowsTest, FindLandingOnTheDxMailListLeavesNoHookForLater) {
  app.settings.dxCluster = true;
  app.screen.screenMode = "LSD";
  Type("s20{Enter}");
  FindStation(app);
  EXPECT_EQ(app.screen.screenMode, "DXmsgs");
  // -1 is no entry number, so it survives only if no hooked command sets hookedL.
  app.scr.hookedL = -1;
  ShowLatest(app);
  EXPECT_EQ(app.scr.hookedL, -1) << "no hooked command on the next screen";
  EXPECT_EQ(HookCursorRow(app), 5);
}

// Right and Left act alike: both repeat the last Up or Down, whatever their own direction. Down,
// Down, Up, Left is therefore +1 +1 -1 -1 = 0.
TEST_F(ListWindowsTest, RightAndLeftRepeatTheLastUpOrDownOnALists) {
  struct Case {
    void (*show)(App&);
    std::string keys;
    int presses, rowsDown;
  } cases[] = {
      {ShowLatest, "{Down}{Right}{Right}", 3, 3},
      {ShowLatest, "{Down}{Down}{Up}{Left}", 4, 0},
      {ShowPositions, "{Down}{Left}", 2, 2},
      {ShowHeardLog, "{Up}{Down}{Down}{Up}{Right}", 5, 0},  // kept at the top
      {ShowLatest, "{Right}{Left}", 2, 0},                  // no step to repeat yet
  };
  for (const Case& c : cases) {
    // The remembered step outlives the screen. Without the reset, the last case would repeat the
    // step left by the case before it.
    app.scr.lastListStep = 0;
    c.show(app);
    const int top = HookCursorRow(app);
    const Single cursorLon = app.map.view.cursorLon;
    Press(c.keys, c.presses);
    EXPECT_EQ(HookCursorRow(app) - top, c.rowsDown) << c.keys;
    EXPECT_EQ(app.map.view.cursorLon, cursorLon) << "the map cursor stays " << c.keys;
  }
}

// The help list shares lastListStep with the station lists but moves helpPosition instead of a
// cursor. In the second case Up undoes Down, and Left then repeats Up from the starting position,
// which wraps round.
TEST_F(ListWindowsTest, RightAndLeftRepeatTheHelpListScroll) {
  struct Case {
    std::string keys;
    int presses, position;
  } cases[] = {
      {"{Down}{Right}{Right}", 3, 10},
      {"{Down}{Up}{Left}", 3, 31},  // back past the start wraps to the end
  };
  for (const Case& c : cases) {
    app.screen.screenMode = "MAP";
    app.scr.lastListStep = 0;
    ShowOnScreenHelp(app, 1);
    Press(c.keys, c.presses);
    EXPECT_EQ(app.scr.helpPosition, c.position) << c.keys;
  }
}

// The page from 16 has room for entries 16 to 32. Entry 20 goes to row 10 and 30 to row 20, while
// 3 and 15 lie before the page and must not touch the screen.
TEST_F(ListWindowsTest, AStationUpdateRewritesItsRowOnThePositionsPage) {
  app.scr.firstP = 16;
  ShowPositions(app);
  app.lists.alarm = 20;
  struct Case {
    int index, row;  // 0: no row written
  } cases[] = {{20, 10}, {16, 6}, {30, 20}, {3, 0}, {15, 0}};
  for (const Case& c : cases) {
    SetPList(c.index, "S" + std::to_string(c.index), "150900 ");
    std::vector<std::string> before;
    // All 25 rows are kept before the rewrite, so a row written in a wrong place shows up as well
    // as one that is not written.
    for (int r = 1; r <= 25; ++r) before.push_back(Row(r));
    RewritePositionsLine(app, c.index, " Pos");
    for (int r = 1; r <= 25; ++r) {
      const std::string want = r == c.row ? PositionsRow(app, c.index) : before[r - 1];
      EXPECT_EQ(Row(r), want) << c.index << " row " << r;
    }
  }
  // The alarm was set after the page was drawn, so the flag comes from the rewritten row. Index 9
  // of the string is column 10, just before the time.
  EXPECT_EQ(Row(10)[9], 'A') << "the flag stays in column 10";
  EXPECT_EQ(Row(10).substr(10, 6), "150900");
}

// Four message lines on a 25-row screen end at row 23 and begin at row 20. Entry 13 is in row 19
// and is written; entry 14 would overwrite the first line.
TEST_F(ListWindowsTest, AStationUpdateLeavesTheRowsUnderTheMessageLines) {
  struct Case {
    int rows;   // text rows
    int index;  // updated entry (first page)
    bool written;
  } cases[] = {
      {25, 13, true},   // row 19, just above the four message lines from row 20
      {25, 14, false},  // row 20
      {43, 16, true},   // row 22: the lines are at rows 38-41
  };
  for (const Case& c : cases) {
    // The 43-row case comes last because nothing switches back to 25 rows.
    if (c.rows == 43) Use43Rows();
    for (bool latest : {false, true}) {
      SCOPED_TRACE(latest ? "LATEST" : "POSITIONS");
      app.scr.firstP = app.scr.firstL = 0;
      FillLatest(30);
      latest ? ShowLatest(app) : ShowPositions(app);
      // The traffic is switched on after the Show call, so drawing the list cannot change these
      // two values before the update looks at them.
      app.msgs.trafficShown = true;
      app.lists.incomingCount = 4;
      if (latest) {
        SetLatest(c.index, "NEW", "beacon", "150900 ");
        app.lists.currentLatest = c.index;
        PositionListUpdate(app, " Bcn");
      } else {
        SetPList(c.index, "NEW", "150900 ");
        RewritePositionsLine(app, c.index, " Pos");
      }
      EXPECT_EQ(Row(c.index + 6).substr(0, 3) == "NEW", c.written) << c.rows << " " << c.index;
    }
  }
}

// The tag names the list the update belongs to. If that list is showing, the entry's own row is
// written, 20 - 16 + 6 = 10; otherwise the entry goes to row 24 behind its tag. Both current
// entries are 20, so the choice rests on the tag and the screen.
TEST_F(ListWindowsTest, ListUpdateWritesTheRowOfTheScreenItBelongsTo) {
  struct Case {
    std::string tag;
    void (*show)(App&);
    int row;
    std::string text;
  } cases[] = {
      {" Pos", ShowPositions, 10, "S20       141030 @141030z3854.00N"},
      {" Bcn", ShowLatest, 10, "S20       141030 beacon 20"},
      {" Pos", ShowLatest, 24, " Pos:S20       141030 @141030z3854.00N"},
      {" Bcn", ShowPositions, 24, " Bcn:S20       141030 beacon 20"},
  };
  for (const Case& c : cases) {
    app.scr.firstL = app.scr.firstP = 16;
    c.show(app);
    app.lists.currentPList = app.lists.currentLatest = 20;
    PositionListUpdate(app, c.tag);
    EXPECT_EQ(Row(c.row).substr(0, c.text.size()), c.text) << c.tag << " " << c.row;
  }
}

}  // namespace
}  // namespace toka
