#include <gtest/gtest.h>

#include "map/stations/StationFixture.h"

namespace toka {
namespace {

using test::MakeRecord;
using test::RecordParts;
using test::StationTest;

class HookingTest : public StationTest {
 protected:
  void SetUp() override {
    // Range 64: the hook box is 0.0512 degrees either way of the cursor.
    Store(0, Station("OWN", 38.0f, 76.0f));
    Store(1, Station("NEAR1", 38.92f, 77.02f));
    Store(2, Station("NEAR2", 38.88f, 76.97f));
    Store(3, Station("FAR", 39.5f, 77.0f));
  }
  static std::string Station(const std::string& call, Single lat, Single lon) {
    RecordParts p;
    p.call = call;
    p.lat = lat;
    p.lon = lon;
    return MakeRecord(p);
  }
};

// Enter hooks the higher of two stations near the cursor and unhooks it on
// the second press; nothing near the cursor unhooks and says so.
TEST_F(HookingTest, EnterHooksAndUnhooks) {
  app.lists.alarmFlag = true;
  app.loop.alarmShown = true;
  HookAtCursor(app);
  EXPECT_EQ(app.lists.hooked, 2);
  EXPECT_TRUE(app.lists.alarmFlag);
  HookAtCursor(app);
  EXPECT_EQ(app.lists.hooked, -1);
  EXPECT_FALSE(app.lists.alarmFlag);
  EXPECT_FALSE(app.loop.alarmShown) << "the next alarm shows its station again";
  HookAtCursor(app);
  EXPECT_EQ(app.lists.hooked, 2);

  app.map.view.cursorLat = 38.5f;  // open country
  HookAtCursor(app);
  EXPECT_EQ(app.lists.hooked, -1);
  EXPECT_EQ(Row(22), "Nothing found...");

  // The box is strict and scales with the range.
  app.map.view.cursorLat = 38.92f + 0.07f;
  app.map.view.cursorLon = 77.02f;
  HookAtCursor(app);
  EXPECT_EQ(app.lists.hooked, -1);
  app.settings.mapRange = 128;
  HookAtCursor(app);
  EXPECT_EQ(app.lists.hooked, 1);
}

// + and - step the browse index through 0..count with wrap-around and leave
// the hooked station alone.
TEST_F(HookingTest, BrowseWraps) {
  app.lists.hooked = 2;
  const int steps[] = {-1, +1, +1, +1, -1};
  const int want[] = {3, 0, 1, 2, 1};
  for (int i = 0; i < 5; ++i) {
    BrowseStations(app, steps[i]);
    EXPECT_EQ(app.map.browseIndex, want[i]) << "step " << i;
  }
  EXPECT_EQ(app.lists.hooked, 2);
}

// ShowStation puts the cursor on the station and re-centres there, except
// after "G", which only moves the cursor; an entry without position moves
// nothing but still re-centres on the cursor.
TEST_F(HookingTest, ShowStation) {
  app.cmd.lastCommand = "G";
  ShowStation(app, 3);
  EXPECT_EQ(app.map.view.cursorLat, 39.5f);
  EXPECT_EQ(app.settings.mapLat, 38.9f);

  app.cmd.lastCommand = " ";
  ShowStation(app, 1);
  EXPECT_NEAR(app.settings.mapLat, 38.92f, 5e-4);
  EXPECT_NEAR(app.settings.mapLon, 77.02f, 5e-4);

  Store(4, Station("NOWHERE", 0, 0));
  ShowStation(app, 4);
  EXPECT_NEAR(app.settings.mapLat, 38.92f, 5e-4);
}

}  // namespace
}  // namespace toka
