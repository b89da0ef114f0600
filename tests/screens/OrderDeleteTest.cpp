// Ordering the lists by time and deleting LATEST entries, with the values
// that run parallel to the lists.
#include "ScreenFixture.h"
#include "screens/ListScreens.h"

namespace toka {
namespace {

using testing::ScreenTest;

// Gives every LATEST entry a raw header with its own letter and two counts worked out from its
// starting place, then checks after an ordering or a deletion that each name still sits beside its
// own values. A header or count left in the old place shows up as a mismatch against the name.
class OrderDeleteTest : public ScreenTest {
 protected:
  // LATEST entries named by their letter with the given receipt stamps;
  // each has a raw header and HEARD LOG counts that tell it apart.
  void Latest(const std::vector<std::pair<std::string, std::string>>& entries) {
    app.lists.heardSlots = 2;
    for (size_t k = 0; k < entries.size(); ++k) {
      const int i = static_cast<int>(k) + 1;
      // The added blank makes the stamp seven characters, the width of the fixture's default
      // stamp, so the text starts in the usual column.
      SetLatest(i, entries[k].first, "text", entries[k].second + " ");
      StoreRecord(app.lists.rawHeaders[i], " " + entries[k].first + ">APRS:", kRawHeaderWidth);
      // Both counts encode the starting place: the third entry gets 3 and 30, so a count taken
      // from a neighbour no longer fits the name.
      app.lists.heard[1][i] = i;
      app.lists.heard[2][i] = 10 * i;
    }
    app.lists.latestCount = static_cast<int>(entries.size());
  }
  // Joins the names in list order into a string such as BCA, which reads clearly because the
  // entries here have one-letter names.
  std::string LatestOrder() {
    std::string s;
    for (int i = 1; i <= app.lists.latestCount; ++i) s += RTrim(Left(app.lists.latest[i], 10));
    return s;
  }
  // Every entry still has its own header and counts.
  void ExpectCompanionsFollow(const std::string& original) {
    for (int i = 1; i <= app.lists.latestCount; ++i) {
      const std::string name = RTrim(Left(app.lists.latest[i], 10));
      // The place of the letter in the starting order gives the expected counts. With ABC, C is
      // found at 2, so was is 3 and the counts must be 3 and 30 wherever C stands now.
      const int was = static_cast<int>(original.find(name)) + 1;
      EXPECT_EQ(RTrim(app.lists.rawHeaders[i]), " " + name + ">APRS:") << name;
      EXPECT_EQ(app.lists.heard[1][i], was) << name;
      EXPECT_EQ(app.lists.heard[2][i], 10 * was) << name;
    }
  }
};

// The wanted orders are those of an exchange sort, not of a stable one. With A and B at 141100 and
// C at 141000, C changes places with A and gives CBA, where a stable sort would give CAB.
TEST_F(OrderDeleteTest, OrderingSortsByReceiptTimeAndNeverSwapsEqualKeys) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> entries;
    std::string want;
  } cases[] = {
      {{{"A", "141200"}, {"B", "141000"}, {"C", "141100"}}, "BCA"},
      {{{"A", "141000"}, {"B", "141000"}, {"C", "141000"}}, "ABC"},  // equal: untouched
      {{{"A", "141100"}, {"B", "141000"}, {"C", "141000"}}, "BCA"},
      // A and B are equal but C's exchange with A puts A behind B.
      {{{"A", "141100"}, {"B", "141100"}, {"C", "141000"}}, "CBA"},
      {{{"A", "150001"}, {"B", "142359"}, {"C", "010000"}}, "CBA"},  // as text
  };
  for (const auto& c : cases) {
    // Each case overwrites entries 1 to 3 with their headers and counts, so nothing from the
    // previous ordering remains in them.
    Latest(c.entries);
    std::string original;
    for (auto& e : c.entries) original += e.first;
    OrderLists(app);
    EXPECT_EQ(LatestOrder(), c.want) << original;
    ExpectCompanionsFollow(original);
  }
  // OrderLists also leaves the L list as the current screen and command.
  EXPECT_EQ(app.screen.screenMode, "LSL");
  EXPECT_EQ(app.cmd.lastCommand, "L");
}

// By stamp the order becomes P2 (1411), P3 (1412), P1 (1413), so old places 1, 2 and 3 become 3, 1
// and 2.
TEST_F(OrderDeleteTest, OrderingMovesThePListCompanionsAndMarkers) {
  SetPList(1, "P1", "141300 ");
  SetPList(2, "P2", "141100 ");
  SetPList(3, "P3", "141200 ");
  app.lists.plistCount = 3;
  app.lists.plistMark = {0, -1, 0, 0};
  app.lists.plistNextUplink = {0, 100, 200, 300};
  app.lists.plistUplinkInterval = {0, 8, 16, 32};
  // These four hold entry numbers, not values per entry, so they have to be renumbered when their
  // entry moves.
  app.lists.tracked = 1;
  app.lists.alarm = 2;
  app.lists.hooked = 3;
  app.lists.nmea2Station = 2;
  OrderLists(app);
  EXPECT_EQ(Left(app.lists.plist[1], 2) + Left(app.lists.plist[2], 2) + Left(app.lists.plist[3], 2),
            "P2P3P1");
  EXPECT_EQ(app.lists.plistMark[3], -1);
  EXPECT_EQ(app.lists.plistNextUplink[1], 200);
  EXPECT_EQ(app.lists.plistUplinkInterval[2], 32);
  EXPECT_EQ(app.lists.tracked, 3) << "P1";
  EXPECT_EQ(app.lists.alarm, 1) << "P2";
  EXPECT_EQ(app.lists.hooked, 2) << "P3";
  EXPECT_EQ(app.lists.nmea2Station, 1) << "P2";
}

TEST_F(OrderDeleteTest, DxClusterModeLeavesTheRawHeaderStorageAlone) {
  Latest({{"A", "141200"}, {"B", "141000"}, {"C", "141100"}});
  // Set only after the headers are filled, so that they hold known text which must stay in place
  // while the entries move.
  app.settings.dxCluster = true;
  OrderLists(app);
  EXPECT_EQ(LatestOrder(), "BCA");
  EXPECT_EQ(RTrim(app.lists.rawHeaders[1]), " A>APRS:");
  // The order is BCA by now, so deleting place 1 removes B. Headers 1 and 3 still read A and C,
  // because neither the ordering nor the deletion touched them.
  ASSERT_TRUE(DeleteLatestEntry(app, 1));
  EXPECT_EQ(LatestOrder(), "CA");
  EXPECT_EQ(RTrim(app.lists.rawHeaders[1]), " A>APRS:");
  EXPECT_EQ(RTrim(app.lists.rawHeaders[3]), " C>APRS:");
}

// Valid places run from 1 to the count. With four entries, 0, -1 and 5 return false and leave the
// list as it was.
TEST_F(OrderDeleteTest, DeleteMovesTheLaterEntriesDownWithTheirCounts) {
  struct Case {
    int index;
    bool done;
    std::string order;
  } cases[] = {{0, false, "ABCD"}, {-1, false, "ABCD"}, {5, false, "ABCD"},
               {1, true, "BCD"},   {2, true, "ACD"},    {4, true, "ABC"}};
  for (const auto& c : cases) {
    Latest({{"A", "141000"}, {"B", "141000"}, {"C", "141000"}, {"D", "141000"}});
    app.scr.lastL = 4;
    EXPECT_EQ(DeleteLatestEntry(app, c.index), c.done) << c.index;
    EXPECT_EQ(LatestOrder(), c.order) << c.index;
    ExpectCompanionsFollow("ABCD");
    // After a refusal place 4 still holds D, so the checks on a freed slot apply only to a
    // deletion that was done.
    if (!c.done) continue;
    EXPECT_EQ(app.scr.lastL, 3);
    EXPECT_TRUE(IsEmptyRecord(app.lists.latest[4]));
    EXPECT_EQ(app.lists.heard[1][4], 0) << "the freed slot keeps no counts";
    EXPECT_EQ(app.lists.heard[2][4], 0);
  }
  // A station added afterwards starts without counts.
  Latest({{"A", "141000"}, {"B", "141000"}});
  // B moves down to place 1. Its old count of 2 must not remain in the freed place for the next
  // station to inherit.
  DeleteLatestEntry(app, 1);
  const int added = AddToLatest(app.lists, CallField("NEW"), "");
  EXPECT_EQ(app.lists.heard[1][added], 0);
}

}  // namespace
}  // namespace toka
