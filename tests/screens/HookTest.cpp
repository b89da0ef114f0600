// The hook cursor, the hooked L-list commands and a Find landing on a list.
#include "ScreenFixture.h"
#include "screens/ListScreens.h"

namespace toka {
namespace {

using testing::ScreenTest;

// Queues keys, draws a list screen, moves the hook cursor over it and checks the lists, the screen
// and the cursor after a hooked command. CursorToEntry counts from where the Show call left the
// cursor, so a Show call has to come first; entry 0 stands in row 6, one row below the starting
// row 5, hence i + 1 moves. A command reads its letter from the queued keys, so Type comes before
// HookedLListCommand. The last test needs no such call: there the Show functions run the command
// themselves when findResult is set.
class HookTest : public ScreenTest {
 protected:
  // The cursor on the row of LATEST entry i of the first page.
  void CursorToEntry(int i) { MoveHookCursor(app, i + 1); }
};

// Row 5 is the heading rule and rows 6 to 22 hold the 17 entries of a page. With 16 entries before
// the page, 1 move gives row 6 and entry 16, and 17 moves give row 22 and entry 32. Row 23 is
// already outside, so 18 moves give -1.
TEST_F(HookTest, CursorRowsMapToEntriesOnlyOnTheListRows) {
  struct Case {
    int moves, entry;  // from the first place, with 16 entries before the page
  } cases[] = {{0, -1}, {1, 16}, {2, 17}, {17, 32}, {18, -1}, {-3, -1}, {40, -1}};
  // Both screens must give the same mapping, though one reads firstL and latestCount and the other
  // firstP and plistCount; setting both pairs lets one table serve the two.
  for (std::string screen : {"L", "P"}) {
    for (const auto& c : cases) {
      app.lists.latestCount = app.lists.plistCount = 40;
      app.scr.firstL = app.scr.firstP = 16;
      screen == "L" ? ShowLatest(app) : ShowPositions(app);
      MoveHookCursor(app, c.moves);
      EXPECT_EQ(HookCursorEntry(app), c.entry) << screen << " " << c.moves;
    }
  }
  ShowLatest(app);
  // The top limit is the starting place itself, 4.5 rows of 14 pixels = 63, so moves upwards from
  // there are lost and are not made up later.
  MoveHookCursor(app, -5);
  EXPECT_DOUBLE_EQ(app.scr.hookY, 4.5 * 14) << "kept at the top";
  MoveHookCursor(app, 40);
  EXPECT_DOUBLE_EQ(app.scr.hookY, 330) << "kept above the bottom";

  // A 200-line screen of 8-pixel rows: the cursor stays on it, and two rows
  // up from the bottom it is back on the last entry row.
  app.screen.verticalScale = 8.0 / 14;
  app.screen.rowHeight = 8;
  app.scr.firstL = 16;
  ShowLatest(app);
  MoveHookCursor(app, 40);
  EXPECT_LT(app.scr.hookY, 200);
  // Row 22 is the last entry row, 16 + 22 - 6 = 32. Getting there in two steps shows that the 40
  // moves were cut at the limit and that the cursor now steps by 8 pixels.
  MoveHookCursor(app, -2);
  EXPECT_EQ(HookCursorEntry(app), 32);
}

TEST_F(HookTest, CursorIsDrawnInTheMarginAndErasedWhenItMoves) {
  struct Case {
    void (*show)(App&);
    int x;
  } cases[] = {{ShowLatest, 131}, {ShowPositions, 131}, {ShowHeardLog, 76}, {ShowDigipeaters, 76}};
  // The cursor starts at y 63 and two rows of 14 pixels bring it to 91. Its x differs per screen
  // because the left margin of the rows does.
  for (const auto& c : cases) {
    c.show(app);
    EXPECT_EQ(display().point(c.x + 4, 63), 14) << c.x;
    MoveHookCursor(app, 2);
    EXPECT_EQ(display().point(c.x + 4, 63), 0) << "erased";
    EXPECT_EQ(display().point(c.x + 4, 91), 14) << "two rows lower";
  }
}

// Entry 2 is S2 in row 8. Taking it out moves S3 to S5 up one place, so row 8 shows S3, row 10
// shows S5 and row 11 has to be blanked. The small "d" shows that case does not matter.
TEST_F(HookTest, DeleteRemovesTheEntryUnderTheCursorAndRewritesTheRows) {
  FillLatest(5);
  ShowLatest(app);
  CursorToEntry(2);
  Type("d");
  HookedLListCommand(app);
  EXPECT_EQ(app.lists.latestCount, 4);
  EXPECT_EQ(Row(8).substr(0, 3), "S3 ");
  EXPECT_EQ(Row(10).substr(0, 3), "S5 ");
  EXPECT_EQ(RowText(11), "") << "the old last row is blanked";
  EXPECT_EQ(HookCursorEntry(app), 1) << "the cursor moves up one row";
}

TEST_F(HookTest, DeleteOnTheHeardLogRedrawsItAndKeepsTheCursorPlace) {
  FillLatest(5);
  ShowHeardLog(app);
  CursorToEntry(3);
  Type("D");
  HookedLListCommand(app);
  EXPECT_EQ(app.lists.latestCount, 4);
  EXPECT_EQ(app.screen.screenMode, "LSH");
  EXPECT_EQ(Row(9).substr(0, 3), "S4 ");
  EXPECT_EQ(RowText(11), "");
  EXPECT_EQ(HookCursorEntry(app), 2);
}

// Entry 0 is the own station and is not part of latestCount, so three stations plus OWN give a
// count of 3 before and after.
TEST_F(HookTest, DeleteOfTheOwnEntryIsRefused) {
  FillLatest(3);
  ShowLatest(app);
  CursorToEntry(0);
  Type("D");
  HookedLListCommand(app);
  EXPECT_EQ(app.lists.latestCount, 3);
  EXPECT_EQ(RTrim(app.lists.latest[0]), "OWN       141030 own status");
  EXPECT_EQ(HookCursorEntry(app), 0) << "the cursor stays";
}

// S2 has a beacon in the ALL list but no position, while S3 has a position, so C takes its two
// ways: make an entry, or find the present one. A leaves the LATEST screen, which is why the list
// is shown again before the next command.
TEST_F(HookTest, AllBeaconsAndCreatePosition) {
  FillLatest(3);
  SetAll(1, "S2", "hello");
  app.lists.allCount = 1;
  SetPList(1, "S3");
  app.lists.plistCount = 1;

  ShowLatest(app);
  CursorToEntry(2);
  Type("A");
  HookedLListCommand(app);
  EXPECT_EQ(app.screen.screenMode, "ALL");
  EXPECT_EQ(RTrim(Row(2).substr(17)), "ONLY FROM THE STATION S2");
  EXPECT_EQ(RowText(6), "S2        141030 hello");

  ShowLatest(app);
  CursorToEntry(2);
  Type("C");
  HookedLListCommand(app);
  ASSERT_EQ(app.lists.plistCount, 2) << "S2 had no position: a new entry";
  EXPECT_EQ(Left(app.lists.plist[2], 10), "S2        ");
  // The new entry carries a placeholder position: from column 18 come the type, an unknown time,
  // zero latitude and longitude, and zero course and speed, 34 characters in all.
  EXPECT_EQ(Mid(app.lists.plist[2], 18, 34), "@******/0000.00N/00000.00W/000/000");
  EXPECT_EQ(app.lists.hooked, 2);

  ShowLatest(app);
  CursorToEntry(3);
  Type("C");
  HookedLListCommand(app);
  EXPECT_EQ(app.lists.plistCount, 2) << "S3 has an entry already";
  EXPECT_EQ(app.scr.foundP, 1);
  EXPECT_EQ(app.scr.hookedL, 3);
}

TEST_F(HookTest, NothingHappensOffTheListOrOnAnotherKey) {
  FillLatest(3);
  ShowLatest(app);
  CursorToEntry(4);  // the blank row after the last entry
  EXPECT_NO_THROW(HookedLListCommand(app));
  // The simulated clock stands in for a wait: a prompt for a key would have let time run on, so
  // less than a second means the command returned before asking.
  EXPECT_LT(platform.elapsed(), 1) << "no prompt waited";
  CursorToEntry(-1);  // back to the top: row 5
  HookedLListCommand(app);
  EXPECT_LT(platform.elapsed(), 1);

  ShowLatest(app);
  CursorToEntry(1);
  // Enter is no command letter, so the prompt is taken down again and both the list and the screen
  // mode stay as they were.
  Type("{Enter}");
  HookedLListCommand(app);
  EXPECT_EQ(app.lists.latestCount, 3);
  EXPECT_EQ(app.screen.screenMode, "LSL");
  EXPECT_EQ(RowText(25), "") << "the prompt row is cleared";
}

TEST_F(HookTest, FindResultMarksTheRowAndRunsTheHookedCommand) {
  FillLatest(20);
  app.scr.firstL = 16;
  app.scr.findResult = 1;
  // hookRow counts rows from 0, one less than the text row: 7 is text row 8, which holds entry 16
  // + 8 - 6 = 18. The box lines at 7 * 14 and 8 * 14 are the upper and lower edges of that row.
  app.scr.hookRow = 7;  // entry 18
  Type("{Enter}");
  ShowLatest(app);
  EXPECT_EQ(app.scr.findResult, 0);
  EXPECT_EQ(HookCursorEntry(app), 18);
  EXPECT_EQ(app.scr.hookedL, 18) << "the command ran for the found entry";
  EXPECT_EQ(display().point(320, 7 * 14), 14) << "yellow box around the row";
  EXPECT_EQ(display().point(320, 8 * 14), 14);

  SetAll(1, "S17", "found");
  app.lists.allCount = 1;
  // findResult is 1 here for LATEST, 2 for the heard log and 4 for the positions. A found entry
  // takes the same commands as a hooked one, so A ends on the ALL screen although the heard log
  // was asked for.
  app.scr.findResult = 2;
  app.scr.hookRow = 6;  // entry 17
  Type("A");
  ShowHeardLog(app);
  EXPECT_EQ(app.screen.screenMode, "ALL");
  EXPECT_EQ(RowText(6), "S17       141030 found");

  app.scr.findResult = 4;
  app.scr.hookRow = 5;
  app.lists.plistCount = 3;
  app.scr.firstP = 0;
  Type("{Enter}");  // no answer to the P-List menu
  ShowPositions(app);
  EXPECT_EQ(app.scr.findResult, 0);
  EXPECT_EQ(HookCursorEntry(app), 0);
}

}  // namespace
}  // namespace toka
