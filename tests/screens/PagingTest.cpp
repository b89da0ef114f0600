/*
 * Checks how the list screens move through pages of 16 entries. PageWindow clamps the first index,
 * returns the last one and writes the page indicator; ListPaging adds a step to the index that
 * belongs to the current screen mode and redraws that screen. Entry 0 stands above the count, so a
 * full first page has 17 rows and its last entry appears again at the top of the next page.
 */
#include "ScreenFixture.h"
#include "control/Hooks.h"
#include "screens/ListScreens.h"

namespace toka {
namespace {

using testing::ScreenTest;

class PagingTest : public ScreenTest {};

// The number of pages is the count divided by 16, rounded up: 40 entries give 3 pages and index 32
// is on the third. An index past the count or below zero goes back to 0, not to the nearest page.
TEST_F(PagingTest, PageWindowClampsAndShowsThePageIndicator) {
  struct Case {
    int count, first, wantFirst, wantLast;
    std::string indicator;  // row 5 from column 71, "" when none
  } cases[] = {
      {16, 0, 0, 16, ""},
      {17, 0, 0, 16, "Pg 1 of 2"},
      {17, 16, 16, 17, "Pg 2 of 2"},
      {40, 32, 32, 40, "Pg 3 of 3"},
      {78, 64, 64, 78, "Pg 5 of 5"},
      {17, 18, 0, 16, "Pg 1 of 2"},   // past the end
      {17, -16, 0, 16, "Pg 1 of 2"},  // before the start
      {0, 0, 0, 0, ""},
  };
  for (const auto& c : cases) {
    display().cls();
    // A copy, because PageWindow changes the index it is given.
    int first = c.first;
    EXPECT_EQ(PageWindow(app, first, c.count), c.wantLast) << c.count << "/" << c.first;
    EXPECT_EQ(first, c.wantFirst) << "the clamp is kept";
    EXPECT_EQ(RTrim(Row(5).substr(70)), c.indicator) << c.count << "/" << c.first;
    // The cursor is left at the start of row 6, where the first entry is written.
    EXPECT_EQ(display().cursorRow(), 6);
    EXPECT_EQ(display().cursorColumn(), 1);
  }
}

// On the first page an entry stands on row 6 plus its number, so entry 16 ends the page on row 22.
TEST_F(PagingTest, SeventeenEntriesFillRowsSixToTwentyTwo) {
  FillLatest(17);
  app.scr.firstL = 0;
  ShowLatest(app);
  EXPECT_EQ(Row(5).substr(70), "Pg 1 of 2 ");
  EXPECT_EQ(RTrim(Row(6)).substr(0, 10), "OWN       ") << "entry 0 on the first row";
  EXPECT_EQ(Row(22).substr(0, 10), "S16       ");
  EXPECT_EQ(RowText(23), "") << "entry 17 is on the next page";
  EXPECT_EQ(app.scr.lastL, 16);
}

TEST_F(PagingTest, KeysMoveTheIndexOfTheShowingScreenAndRedrawIt) {
  struct Case {
    std::string mode;
    int ScreensState::*first;
    std::string lastCommand;
  } cases[] = {
      {"LSL", &ScreensState::firstL, "L"},   {"LSH", &ScreensState::firstL, "H"},
      {"LSD", &ScreensState::firstL, "D"},   {"POSITS", &ScreensState::firstP, "P"},
      {"ALL", &ScreensState::firstAll, "A"},
  };
  for (const auto& c : cases) {
    app.lists.latestCount = app.lists.plistCount = app.lists.allCount = 40;
    // Sets every index back to 0, so a step of 16 must land on 16 in the one field under test.
    app.scr = ScreensState{};
    app.screen.screenMode = c.mode;
    EXPECT_TRUE(ListPaging(app, 16)) << c.mode;
    EXPECT_EQ(app.scr.*c.first, 16) << c.mode;
    EXPECT_EQ(app.screen.screenMode, c.mode) << "the same screen is redrawn";
    EXPECT_EQ(app.cmd.lastCommand, c.lastCommand);
    EXPECT_EQ(Row(5).substr(70), "Pg 2 of 3 ") << c.mode;
    // A step of 0 is still handled and returns true, but the index does not move.
    EXPECT_TRUE(ListPaging(app, 0));
    EXPECT_EQ(app.scr.*c.first, 16) << "Home keeps the page";
    EXPECT_TRUE(ListPaging(app, -16));
    EXPECT_EQ(app.scr.*c.first, 0) << c.mode;
  }
  // The DX message screen has a count and an index of its own; 20 messages are enough for 16 to be
  // a valid start.
  app.settings.dxCluster = true;
  app.lists.dxMailCount = 20;
  app.screen.screenMode = "DXmsgs";
  EXPECT_TRUE(ListPaging(app, 16));
  EXPECT_EQ(app.scr.firstDx, 16);
  EXPECT_EQ(app.screen.screenMode, "DXmsgs");
  // For these modes the result is false. POSITS-J shows that the whole mode name counts, not just
  // its beginning.
  for (std::string other : {"MAP", "VIEW", "BLTNS", "POSITS-J"}) {
    app.screen.screenMode = other;
    EXPECT_FALSE(ListPaging(app, 16)) << other;
  }
}

TEST_F(PagingTest, PgDnPastTheEndComesBackToTheFirstPage) {
  FillLatest(20);
  app.screen.screenMode = "LSL";
  ListPaging(app, 16);
  EXPECT_EQ(Row(6).substr(0, 3), "S16");
  EXPECT_EQ(Row(10).substr(0, 3), "S20");
  EXPECT_EQ(RowText(11), "") << "a blank row after the last entry";
  ListPaging(app, 16);  // 32 is past the 20 entries
  EXPECT_EQ(app.scr.firstL, 0);
  EXPECT_EQ(Row(5).substr(70), "Pg 1 of 2 ");
  EXPECT_EQ(Row(7).substr(0, 3), "S1 ");
  ListPaging(app, -16);  // before the start
  EXPECT_EQ(app.scr.firstL, 0);
}

TEST_F(PagingTest, ResettingThePositionsScrollShowsTheTopAgain) {
  app.lists.plistCount = 40;
  app.scr.firstP = 32;
  // From index 32 the screen would open on page 3 of 3. The reset clears only the index, so the
  // drawing must follow it.
  ResetPositionsScroll(app);
  ShowPositions(app);
  EXPECT_EQ(Row(5).substr(70), "Pg 1 of 3 ");
}

}  // namespace
}  // namespace toka
