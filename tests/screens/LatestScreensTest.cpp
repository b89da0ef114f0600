// The LATEST, HEARD LOG, DIGIPEATERS and DX mail screens.
#include "ScreenFixture.h"
#include "screens/ListScreens.h"

namespace toka {
namespace {

using testing::ScreenTest;

// Fills the station tables, draws one of the LATEST, heard log, digipeater or DX mail screens and
// reads the text rows and some pixels back. Entry i of a page starting at entry f stands in row i
// - f + 6 unless a long entry above it has wrapped. The heard log reads heard[slot][station],
// where index 0 of a slot holds the hour and higher slots are newer. Settings and the last command
// are set before the Show call, because they choose the title, the line length or another screen
// altogether.
class LatestScreensTest : public ScreenTest {};

TEST_F(LatestScreensTest, LatestShowsTheFrameAndEightyColumnsOfEachEntry) {
  FillLatest(2);
  // Station and time take 17 columns, so 63 of the 90 characters fit on a row of 80.
  SetLatest(2, "W1AW-9", std::string(90, 'x'));
  ShowLatest(app);
  EXPECT_EQ(app.screen.screenMode, "LSL");
  EXPECT_EQ(Row(2).substr(4, 36), " LATEST BCNS time of latest receipt ");
  EXPECT_EQ(Row(2).substr(53, 25), " Hook with cursr & Enter ");
  EXPECT_EQ(Row(4),
            "UNIT      RECVED BEACON  TEXT               (Use > key to see full length lines)");
  EXPECT_EQ(Row(5),
            "--------  ------ ---------------------------------------------------------------");
  EXPECT_EQ(RowText(6), "OWN       141030 own status");
  EXPECT_EQ(RowText(7), "S1        141030 beacon 1");
  EXPECT_EQ(Row(8), "W1AW-9    141030 " + std::string(63, 'x')) << "cut at 80";
  EXPECT_EQ(RowText(9), "") << "a blank row after the last entry";
  EXPECT_EQ(display().point(5, 5), 2) << "green title band";

  app.settings.dxCluster = true;
  ShowLatest(app);
  EXPECT_EQ(Row(2).substr(4, 38), " LATEST  packet  from  each  station  ");
}

// The 90 characters and END make 93 after the 17 columns of station and time: 63 go on row 8 and
// 30 on row 9, which pushes S3 from row 9 to row 10. The three blanks at the end are cut first, so
// they cannot add a row.
TEST_F(LatestScreensTest, GreaterThanShowsWholeEntriesWrappingPastEighty) {
  FillLatest(3);
  SetLatest(2, "W1AW-9", std::string(90, 'x') + "END   ");
  app.cmd.lastCommand = ">";
  ShowLatest(app);
  EXPECT_EQ(Row(8), "W1AW-9    141030 " + std::string(63, 'x'));
  EXPECT_EQ(RowText(9), std::string(27, 'x') + "END") << "the rest on the next row";
  EXPECT_EQ(RowText(10), "S3        141030 beacon 3") << "trailing blanks removed, no extra row";
}

TEST_F(LatestScreensTest, FortyThreeRowModeClosesTheListInTheUpperHalf) {
  // Rows are 8 pixels high in this mode, which puts the closing line at 22.5 * 8 = 180. The mode
  // has to be chosen before the list is drawn.
  Use43Rows();
  FillLatest(2);
  ShowLatest(app);
  EXPECT_EQ(display().point(320, 180), 2) << "outline at 22.5 rows of 8 pixels";
  EXPECT_EQ(display().point(0, 100), 2);
  EXPECT_EQ(display().point(320, 100), 0) << "not filled";
}

// Station 1 is counted as many times in an hour as the hour's own number, so column and count can
// be checked against each other. Hours 0 to 6 have dropped out, leaving slot 1 as hour 7 and slot
// 23 as hour 29. The name takes 10 columns and 23 counts take 69, together 79 of the 80.
TEST_F(LatestScreensTest, HeardLogShowsTheNewestTwentyThreeHoursNewestFirst) {
  FillLatest(2);
  // 30 hours opened one after the other; only 23 slots are kept.
  for (int hour = 0; hour < 30; ++hour) {
    app.lists.receiptStamp = "14" + ZeroPad(hour % 24, 2) + "00 ";
    OpenNewHourSlot(app.lists);
    for (int n = 0; n < hour; ++n) CountHeard(app.lists, 1);
  }
  ASSERT_EQ(app.lists.heardSlots, 23);
  // Station 2 gets fixed counts in the two newest slots: 0 for hour 29, printed as a dot, and 7
  // for hour 28. As the newest hour stands on the left, the row starts with the dot.
  app.lists.heard[app.lists.heardSlots][2] = 0;
  app.lists.heard[app.lists.heardSlots - 1][2] = 7;
  ShowHeardLog(app);
  EXPECT_EQ(app.screen.screenMode, "LSH");
  // Hours 29 (5) down to 7, each a 3-character column.
  std::string hours = "Time(Hrs) ";
  // The heading shows the hour of the day: 29 gives 5, 24 gives 0 and 23 stays 23. Right keeps two
  // characters, so one digit gets a blank in front.
  for (int h = 29; h >= 7; --h) hours += Right(" " + std::to_string(h % 24), 2) + " ";
  EXPECT_EQ(RTrim(Row(4)), RTrim(hours));
  EXPECT_EQ(Row(4).substr(10, 9), " 5  4  3 ");
  EXPECT_EQ(RowText(6), "") << "first shown 0 leaves a blank row";
  // Station 1 heard 29, 28, ... 7 packets; station 2 only in hour 28.
  std::string counts = "S1        ";
  for (int h = 29; h >= 7; --h) counts += Right(" " + std::to_string(h), 2) + " ";
  EXPECT_EQ(RowText(7), RTrim(counts));
  EXPECT_EQ(Row(8).substr(0, 19), "S2         .  7  . ");
  EXPECT_EQ(Row(8).size(), 80u);
  EXPECT_EQ(RowText(9), "");
}

// The screen must limit the columns itself and start from the newest slot. Slots 25 down to 3 make
// 23 columns; the last one begins at offset 10 + 22 * 3 = 76. Counts 33 and 22 tell slot 3 from
// slot 2.
TEST_F(LatestScreensTest, HeardLogShowsAtMostTwentyThreeColumnsOfAFullerLog) {
  FillLatest(1);
  app.lists.heardSlots = 25;  // more slots than the hourly rule keeps
  for (int s = 1; s <= 25; ++s) app.lists.heard[s][0] = s;
  app.lists.heard[3][1] = 33;
  app.lists.heard[2][1] = 22;
  ShowHeardLog(app);
  EXPECT_EQ(Row(4).substr(0, 16), "Time(Hrs) 25 24 ");
  EXPECT_EQ(RowText(4).substr(10 + 22 * 3), " 3") << "slot 3 is the last column";
  EXPECT_EQ(RowText(7).substr(10 + 22 * 3), "33") << "slot 2 is not shown";
}

// A cell has two places and a blank. Zero becomes a dot, and 123 keeps its last two digits as 23.
// The page starts at entry 16, so index 17 of the slot belongs to row 7.
TEST_F(LatestScreensTest, HeardLogCountCellsAndLaterPages) {
  struct Case {
    int count;
    std::string cell;
  } cases[] = {{0, " . "}, {5, " 5 "}, {42, "42 "}, {99, "99 "}, {123, "23 "}};
  for (const auto& c : cases) {
    FillLatest(20);
    app.lists.heardSlots = 1;
    app.lists.heard[1][0] = 9;
    app.lists.heard[1][17] = c.count;
    app.scr.firstL = 16;
    ShowHeardLog(app);
    EXPECT_EQ(Row(4).substr(0, 13), "Time(Hrs)  9 ");
    // The blank left in row 6 belongs to entry 0 on the first page; with firstL at 16 that row
    // holds a station.
    EXPECT_EQ(Row(6).substr(0, 13), "S16        . ") << "a later page starts at row 6";
    EXPECT_EQ(Row(7).substr(0, 13), "S17       " + c.cell) << c.count;
  }
}

// The part before '>' is filled up to 10 columns so that the arrows line up: "*N0CALL" gets three
// blanks, while " KB1XYZ-15" fills the field exactly. The star or blank in front counts as part of
// it. A header that cannot be split still takes its row, which keeps entry 3 in row 9.
TEST_F(LatestScreensTest, DigipeaterRowsSplitTheHeaderAtTheFirstArrow) {
  FillLatest(3);
  StoreRecord(app.lists.rawHeaders[1], "*N0CALL>APRS,WIDE1-1*,WIDE2-1:", kRawHeaderWidth);
  StoreRecord(app.lists.rawHeaders[2], " no arrow here", kRawHeaderWidth);
  StoreRecord(app.lists.rawHeaders[3],
              " KB1XYZ-15>APRS,RELAY,WIDE,W1AA-3*,K2BB-1,N3CC-10,WB4DDD-5,KD5EE-7,N6FF-9:",
              kRawHeaderWidth);
  ShowDigipeaters(app);
  EXPECT_EQ(app.screen.screenMode, "LSD");
  EXPECT_EQ(RowText(4),
            "*FROM     >TO..,DIGI-1,DIGI-2*,DIGI-3....:   (* shows last digi heard by you)");
  EXPECT_EQ(Row(5), std::string(80, '-'));
  EXPECT_EQ(RowText(6), "") << "entry 0 has no header";
  EXPECT_EQ(RowText(7), "*N0CALL   >APRS,WIDE1-1*,WIDE2-1:");
  EXPECT_EQ(RowText(8), "") << "no '>' gives an empty row";
  EXPECT_EQ(RowText(9),
            " KB1XYZ-15>APRS,RELAY,WIDE,W1AA-3*,K2BB-1,N3CC-10,WB4DDD-5,KD5EE-7,N6FF-9:");
  EXPECT_EQ(display().point(5, 5), 6);
}

// The DX mail reuses the rawHeaders table, with index 1 in row 7 as before, but prints the lines
// unsplit. Its length comes from dxMailCount; latestCount is given another value, 5, so that a
// mix-up of the two counts can be noticed.
TEST_F(LatestScreensTest, DxClusterModeShowsTheDxMailInstead) {
  app.settings.dxCluster = true;
  app.lists.dxMailCount = 2;
  StoreRecord(app.lists.rawHeaders[1], "1234  1500  ALL  K1AB  12-Dec 1200Z  Contest", 80);
  StoreRecord(app.lists.rawHeaders[2], "1235   300  DX   W2CD  13-Dec 0800Z  QSL info", 80);
  app.lists.latestCount = 5;
  ShowDigipeaters(app);
  EXPECT_EQ(app.screen.screenMode, "DXmsgs");
  EXPECT_EQ(Row(2).substr(4, 38), " DX Active MAIL MESSAGES accumulated  ");
  EXPECT_EQ(RowText(4), "MSG     SIZE      TO        FROM  DATE   TIME  SUBJECT");
  EXPECT_EQ(RowText(7), "1234  1500  ALL  K1AB  12-Dec 1200Z  Contest");
  EXPECT_EQ(RowText(8), "1235   300  DX   W2CD  13-Dec 0800Z  QSL info");
  EXPECT_EQ(RowText(9), "");
}

}  // namespace
}  // namespace toka
