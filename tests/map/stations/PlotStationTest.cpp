#include <gtest/gtest.h>

#include "map/stations/StationFixture.h"
#include "screens/ListScreens.h"

namespace toka {
namespace {

using test::MakeRecord;
using test::RecordParts;
using test::StationTest;

class PlotStationTest : public StationTest {
 protected:
  void SetUp() override {
    app.settings.deadReckoning = false;
    old.lat = 38.9f;
    Store(1, MakeRecord(old));
  }
  void Plot(const std::string& record, int index = 1) {
    app.lists.currentPList = index;
    app.lists.plotBuffer = record;
    PlotStation(app);
  }
  RecordParts old;
};

// The old position is overdrawn in blue, the record is stored with a Track
// Memory point, and the new position is drawn in its own colour.
TEST_F(PlotStationTest, TrailAndUpdate) {
  RecordParts moved = old;
  moved.lat = old.lat + 0.1f;
  const std::string record = MakeRecord(moved);
  Plot(record);
  EXPECT_EQ(app.lists.plist[1], record);
  ASSERT_EQ(app.lists.trackCount, 1);
  EXPECT_EQ(app.lists.track[1], record);
  const ScreenPoint was = At(old.lat, old.lon);
  const ScreenPoint now = At(moved.lat, moved.lon);
  EXPECT_EQ(Pixel(was.x - 2, was.y), 1);
  EXPECT_EQ(Pixel(now.x - 2, now.y), 15);
}

// Columns 18-43 holding "%" or "&" are no position: nothing is stored or drawn.
TEST_F(PlotStationTest, RefusesPercentAndAmpersand) {
  const std::string before = app.lists.plist[1];
  for (int column : {18, 24, 30, 43}) {
    for (char c : {'%', '&'}) {
      RecordParts p = old;
      p.lat = old.lat + 0.1f;
      std::string record = MakeRecord(p);
      record[column - 1] = c;
      Plot(record);
      EXPECT_EQ(app.lists.plist[1], before) << c << " in column " << column;
      EXPECT_EQ(app.lists.trackCount, 0) << c << " in column " << column;
      EXPECT_EQ(LitCount(), 0) << c << " in column " << column;
    }
  }
  // From column 44 on it is an ordinary report (a "%" course counts as 0).
  RecordParts p = old;
  p.course = "%%%";
  Plot(MakeRecord(p));
  EXPECT_EQ(app.lists.plist[1], MakeRecord(p));
  // No current entry: nothing at all.
  Plot(MakeRecord(old), -1);
  EXPECT_EQ(app.lists.plist[1], MakeRecord(p));
}

// A tracked station leaving the central box moves the map centre after it;
// an untracked one does not. Off the map no station is drawn but the record
// is stored, and a POSITIONS screen gets the entry's row again.
TEST_F(PlotStationTest, FollowAndOffMap) {
  RecordParts far = old;
  far.lat = old.lat + 1;
  Plot(MakeRecord(far));
  EXPECT_EQ(app.settings.mapLat, old.lat);

  app.lists.tracked = 1;
  RecordParts further = far;
  further.lat = far.lat + 1;
  Plot(MakeRecord(further));
  const Single n = 0.7f * 64 / 75;
  // The map jumps ahead: the station reappears on the side it came from.
  EXPECT_NEAR(app.settings.mapLat, further.lat + 0.8f * n, 1e-4);

  platform.framebuffer().cls();
  app.screen.screenMode = "POSITS";
  Plot(MakeRecord(old));
  EXPECT_EQ(app.lists.plist[1], MakeRecord(old));
  EXPECT_EQ(Row(7), RTrim(PositionsRow(app, 1)));
  const int rowPixels = LitCount();
  platform.framebuffer().box(0, 6 * 14, 639, 7 * 14 - 1, 0, true);
  EXPECT_GT(rowPixels, 0);
  EXPECT_EQ(LitCount(), 0) << "nothing drawn but the row";
}

}  // namespace
}  // namespace toka
