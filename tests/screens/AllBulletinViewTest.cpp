// The ALL list, the bulletins and the VIEW buffer.
#include "ScreenFixture.h"
#include "decode/MonitorLine.h"
#include "screens/ListScreens.h"

namespace toka {
namespace {

using testing::ScreenTest;

class AllListTest : public ScreenTest {};

TEST_F(AllListTest, ShowsAPageOfEntriesOrOnlyThoseOfTheHookedStation) {
  SetAll(1, "W1AW", "first");
  SetAll(2, "K2XYZ-1", "second");
  // The record holds 80 characters, 17 of them for the station and time, so only 63 of the 110
  // letters survive.
  SetAll(3, "W1AW", std::string(110, 'y'));
  app.lists.allCount = 3;
  ShowAllList(app, true);
  EXPECT_EQ(app.screen.screenMode, "ALL");
  EXPECT_EQ(Row(2).substr(3, 45), " ALL BEACONS, SHOWN AT TIME OF FIRST RECEIPT ");
  EXPECT_EQ(RowText(4), "STATION   RECVED BEACON TEXT");
  EXPECT_EQ(RowText(3), "");
  EXPECT_EQ(RowText(6), "") << "entry 0 is not used";
  EXPECT_EQ(RowText(7), "W1AW      141030 first");
  EXPECT_EQ(RowText(8), "K2XYZ-1   141030 second");
  EXPECT_EQ(Row(9), "W1AW      141030 " + std::string(63, 'y')) << "80 characters";
  EXPECT_EQ(RowText(10), "");

  SetPList(4, "W1AW");
  app.lists.plistCount = 4;
  // Hooking entry 4 filters by its call sign, W1AW, so entries 1 and 3 remain. The filtered list
  // starts on row 6, because no row is given up to the unused entry 0.
  app.lists.hooked = 4;
  ShowAllList(app, true);
  EXPECT_EQ(RowText(6), "W1AW      141030 first");
  EXPECT_EQ(Row(7).substr(0, 20), "W1AW      141030 yyy");
  EXPECT_EQ(RowText(8), "");
}

TEST_F(AllListTest, HeaderVariants) {
  // This stays off for the whole test, so the missing log note in the loop below comes from the
  // DX-cluster mode and not from the setting.
  app.settings.beaconLog = false;
  ShowAllList(app, true);
  EXPECT_EQ(Row(3).substr(29, 51), "[*** While OTHERpkts is on, LOG is not updated ***]");

  struct Case {
    int filter;
    std::string note;
  } cases[] = {{0, ""}, {1, " HF  spots only!"}, {2, " VHF spots only!"}};
  for (const auto& c : cases) {
    app.settings.dxCluster = true;
    app.settings.dxSpotFilter = c.filter;
    ShowAllList(app, true);
    EXPECT_EQ(Row(2).substr(2, 40), " ALL DX SPOTS, ANNOUNCEMENTS & WEATHER  ");
    EXPECT_EQ(RTrim(Row(2).substr(59)), c.note);
    EXPECT_EQ(RowText(4),
              "DX de SPOTTER    FREQ     DX STATION   COMMENTS                       TIME");
    EXPECT_EQ(RowText(3), "") << "no log note in DX-cluster mode";
  }
}

TEST_F(AllListTest, OnlyFromStationListsWholeEntriesOfThatStation) {
  FillLatest(2);
  SetAll(1, "S2", "one");
  SetAll(2, "S1", "other");
  // The entry is 17 + 99 + 4 = 120 characters long. Row 7 takes 80 of them, with 63 of the letters
  // z, so row 8 holds the other 36 and TAIL. Unlike the short list above, this view must not cut
  // an entry at 80.
  SetAll(3, "S2", std::string(99, 'z') + "TAIL");
  app.lists.allCount = 3;
  ShowOnlyFrom(app, 2);
  EXPECT_EQ(Row(2).substr(17, 31), "ONLY FROM THE STATION S2       ");
  EXPECT_EQ(RowText(6), "S2        141030 one");
  EXPECT_EQ(RowText(8), std::string(36, 'z') + "TAIL") << "whole entry, wrapped";
  EXPECT_EQ(RowText(9), "");
  EXPECT_EQ(display().point(200, 30), 10);
}

class BulletinTest : public ScreenTest {
 protected:
  // Bulletins are stored from index 1, so the count is also the index of the last one.
  void SetBulletins(const std::vector<std::string>& keys) {
    for (size_t i = 0; i < keys.size(); ++i)
      StoreRecord(app.lists.bulletins[i + 1], keys[i] + ":text " + std::to_string(i + 1), 80);
    app.lists.bulletinCount = static_cast<int>(keys.size());
  }
};

TEST_F(BulletinTest, GroupsAreSeparatedWhenTheyFit) {
  // Two senders make two groups. Each group has an empty row before it, the first one too, which
  // puts the text on rows 5, 6 and 8 and makes two separators.
  SetBulletins({"W1AW>BLN1", "W1AW>BLN2", "K2AB>BLNA"});
  app.scr.newBulletin = true;
  ShowBulletins(app);
  EXPECT_EQ(app.screen.screenMode, "BLTNS");
  EXPECT_EQ(Row(2).substr(2, 32), " BULLETINS OF GENERAL INTEREST  ");
  EXPECT_EQ(Row(2).substr(51, 22), " alt-E to ERASE Bltns ");
  EXPECT_EQ(RowText(4), "");
  EXPECT_EQ(RowText(5), "W1AW>BLN1:text 1");
  EXPECT_EQ(RowText(6), "W1AW>BLN2:text 2");
  EXPECT_EQ(RowText(7), "");
  EXPECT_EQ(RowText(8), "K2AB>BLNA:text 3");
  EXPECT_EQ(app.scr.bulletinSeparators, 2);
  // Showing the list counts as having read it, so the flag set above is cleared.
  EXPECT_FALSE(app.scr.newBulletin);
  EXPECT_EQ(display().point(5, 5), 13);
}

TEST_F(BulletinTest, TooManyForTheScreenAreNotSeparatedExceptInFortyThreeRows) {
  std::vector<std::string> keys;
  // Neighbouring bulletins come from different senders, so each of the 18 is a group of its own
  // and would need its own separator.
  for (int i = 0; i < 18; ++i) keys.push_back("K" + std::to_string(i % 10) + "AB>BLN1");
  SetBulletins(keys);
  app.scr.bulletinSeparators = 5;  // from an earlier display: 23 > 22
  ShowBulletins(app);
  EXPECT_EQ(RowText(4), "K0AB>BLN1:text 1");
  EXPECT_EQ(RowText(5), "K1AB>BLN1:text 2");
  // A display without separators leaves the earlier count as it was.
  EXPECT_EQ(app.scr.bulletinSeparators, 5);

  Use43Rows();
  ShowBulletins(app);
  EXPECT_EQ(RowText(4), "");
  EXPECT_EQ(RowText(5), "K0AB>BLN1:text 1");
  EXPECT_EQ(RowText(6), "");
  // The taller screen has room for all of them. The 18 new separators are added to the 5 from
  // before; the count does not start again.
  EXPECT_EQ(app.scr.bulletinSeparators, 5 + 18);
}

TEST_F(BulletinTest, AltEErasesOnlyOnTheBulletinScreen) {
  SetBulletins({"W1AW>BLN1"});
  // The bulletins exist but another screen is up, so the key must be refused and the list left
  // whole.
  app.screen.screenMode = "MAP";
  EXPECT_FALSE(EraseBulletins(app));
  EXPECT_EQ(app.lists.bulletinCount, 1);
  ShowBulletins(app);
  EXPECT_TRUE(EraseBulletins(app));
  EXPECT_EQ(app.lists.bulletinCount, 0);
  EXPECT_EQ(RowText(5), "");
}

class ViewTest : public ScreenTest {};

TEST_F(ViewTest, DumpShowsTheRingOldestFirstAboveTheBanner) {
  for (int i = 0; i < kViewRing; ++i) app.lists.view[i] = "line " + std::to_string(i);
  // The line of 90 is cut to 79 after its leading blank. It must fill just one row, or the lines
  // after it would slip down into the banner.
  app.lists.view[5] = std::string(90, 'v');
  // This is the slot to be written next and so the oldest. The display runs from 4 to the end of
  // the ring on rows 12 to 20, then from 0 to 3 on rows 21 to 24.
  app.lists.viewNext = 4;  // the oldest line
  ShowView(app, true);
  EXPECT_EQ(app.screen.screenMode, "VIEW");
  EXPECT_EQ(RowText(11), " *** LAST 12 packets in VIEW BUFFER:");
  EXPECT_EQ(RowText(12), " line 4");
  EXPECT_EQ(Row(13), " " + std::string(79, 'v'));
  EXPECT_EQ(RowText(20), " line 12");
  EXPECT_EQ(RowText(21), " line 0") << "wraps from 12 to 0";
  EXPECT_EQ(RowText(24), " line 3") << "the newest just above the banner";
  const std::string banner =
      " VIEW MODE!  Colors show results of TOKA parsing.  CANCEL WITH ANY OTHER SCREEN.";
  EXPECT_EQ(RowText(25), banner);

  // Later commands redraw the banner only.
  display().locate(25, 1);
  // Spoils the banner on purpose, so that the check below proves it was drawn again.
  display().print("something else", false);
  ShowView(app, false);
  EXPECT_EQ(RowText(25), banner);
  EXPECT_EQ(RowText(12), " line 4") << "not cleared while VIEW shows";
}

// Each packet heard while VIEW shows is written over the one before it on
// row R-1: a shorter one must not leave the longer one's tail behind.
TEST_F(ViewTest, EachPacketReplacesTheWholeLiveLine) {
  ShowView(app, true);
  DecodeLineAndPlot(app, "W1ABC>APRS:" + std::string(60, 'x'));
  DecodeLineAndPlot(app, "K2DEF>APRS:short");
  // The first packet filled 72 columns and the second fills 17, so the 62 blanks prove that the
  // old tail was wiped.
  EXPECT_EQ(Row(24).substr(0, 79), " K2DEF>APRS:short" + std::string(62, ' '));
}

}  // namespace
}  // namespace toka
