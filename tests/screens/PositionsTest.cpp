/*
 * Checks the POSITIONS screen as text and as single pixels: the flag in column 10, the frame and
 * titles that follow the settings, and the rewriting of part of a page. The list and settings are
 * filled first, because the screen is built from them when it is drawn.
 */
#include "ScreenFixture.h"
#include "screens/ListScreens.h"

namespace toka {
namespace {

using testing::ScreenTest;

class PositionsTest : public ScreenTest {};

// One column has to serve three states, so the strongest wins: T over A over #. With none set a
// blank is still written there, which hides the tenth letter of the name.
TEST_F(PositionsTest, FlagTakesColumnTenWithTrackedOverAlarmOverMark) {
  struct Case {
    bool mark, alarm, tracked;
    char flag;
  } cases[] = {
      {false, false, false, ' '}, {true, false, false, '#'}, {true, true, false, 'A'},
      {false, true, true, 'T'},   {true, false, true, 'T'},
  };
  for (const auto& c : cases) {
    SetPList(1, "ABCDEFGHIJ");  // a 10-character name: column 10 is hidden
    app.lists.plistCount = 1;
    app.lists.plistMark[1] = c.mark ? -1 : 0;
    app.lists.alarm = c.alarm ? 1 : -1;
    app.lists.tracked = c.tracked ? 1 : -1;
    ShowPositions(app);
    const std::string want =
        std::string("ABCDEFGHI") + c.flag + "141030 @141030z3854.00N/07702.00W>090/010 comment";
    EXPECT_EQ(RowText(7), RTrim(want)) << c.mark << c.alarm << c.tracked;
    // PositionsRow gives the same row filled up to 80 columns, where the screen check above
    // compares it without trailing blanks.
    EXPECT_EQ(PositionsRow(app, 1), Fit(want, 80));
  }
}

TEST_F(PositionsTest, FrameLegendAndTrackMemoryFill) {
  SetPList(0, "OWN");
  SetPList(1, "W1AW", "141031 ", "!3854.00N/07702.00W-");
  app.lists.plistCount = 1;
  app.lists.trackCount = 101;
  ShowPositions(app);
  EXPECT_EQ(app.screen.screenMode, "POSITS");
  // Text positions start at 0 here, so this title begins in screen column 3.
  EXPECT_EQ(Row(2).substr(2, 40), " POSITIONS  (80 yard Pos filter is on)  ");
  EXPECT_EQ(Row(2).substr(53, 25), " Hook with cursr & Enter ");
  EXPECT_EQ(RowText(4), "UNIT      RECVED ENTERED   LAT      LONG    CSE SPD Comments");
  EXPECT_EQ(Row(5),
            "--------- ------ ------- ------------------$--- --- ----------------------------");
  EXPECT_EQ(RowText(6).substr(0, 10), "OWN       ");
  EXPECT_EQ(RowText(7), "W1AW      141031 !3854.00N/07702.00W-");
  EXPECT_EQ(RowText(8), "");
  EXPECT_EQ(RowText(23),
            " ! fixed site,   @/z Local/Zulu time,    # Markd for spcl dsply  |  T Tracking");
  EXPECT_EQ(RowText(24),
            " * objs(violet), +   Your UPLINKs(yel),  / TNC only    - Killed  |  A Alarm set");
  EXPECT_EQ(RowText(25), std::string(53, ' ') + "Track Memory is 50 % full.");
  EXPECT_EQ(display().point(416, 24 * 14 + 5), 4) << "the fill's box";
  EXPECT_EQ(display().point(0, 22 * 14 + 3), 11) << "the legend's box";
  EXPECT_EQ(display().point(5, 5), 3) << "band colour for the 80 yard filter";

  // Only this setting changes between the two drawings, so the new title and the band colour going
  // from 3 to 1 both come from it.
  app.settings.posFilter30ft = true;
  ShowPositions(app);
  EXPECT_EQ(Row(2).substr(2, 49), " P-Filter=30 ft and all WX/DF data will be saved ");
  EXPECT_EQ(display().point(5, 5), 1);
}

TEST_F(PositionsTest, GridSquareModeMarksTheTitle) {
  app.settings.gridSquare = true;
  ShowPositions(app);
  EXPECT_EQ(Row(2).substr(1, 25), "  POSIT VIA GRIDSQUARE  (");
  // At 14 pixels a row, pixel 34 lies in text row 3, just under the title row.
  EXPECT_EQ(display().point(100, 34), 12) << "the strip below the band";
}

TEST_F(PositionsTest, RewritingRowsFromAnEntryKeepsTheRestOfThePage) {
  for (int i = 1; i <= 3; ++i) SetPList(i, "P" + std::to_string(i));
  app.lists.plistCount = 3;
  ShowPositions(app);
  // Entry 2 is deleted: the rows from it on are written again.
  app.lists.plist[2] = app.lists.plist[3];
  app.lists.plistCount = 2;
  // The last shown entry has to be lowered before the rewrite, as it tells where the rows end and
  // the blank one follows.
  app.scr.lastP = 2;
  // Starts at entry 2, so row 7 keeps P1 from the first drawing, row 8 changes to P3, and row 9,
  // where P3 stood, is cleared.
  WritePositionsRows(app, 2);
  EXPECT_EQ(Row(7).substr(0, 3), "P1 ");
  EXPECT_EQ(Row(8).substr(0, 3), "P3 ");
  EXPECT_EQ(RowText(9), "") << "the old last row is blanked";
}

}  // namespace
}  // namespace toka
