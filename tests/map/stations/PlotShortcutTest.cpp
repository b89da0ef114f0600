#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "map/SameScreen.h"
#include "map/stations/StationDisplay.h"
#include "map/stations/StationFixture.h"
#include "map/stations/StationHandoffs.h"
#include "map/stations/UnitRules.h"
#include "map/symbols/PixelRound.h"
#include "screens/ListScreens.h"

namespace toka {
namespace {

using test::MakeRecord;
using test::RecordParts;

// Two stations with the map of StationTest on an EGA screen, one drawing
// the plain way, the other through PlotStation's shortcuts.
class PlotShortcutTest : public ::testing::Test {
 protected:
  PlotShortcutTest() {
    for (App* app : {&shortcut.app, &plain.app}) {
      app->plat.display().setMode(VideoMode::Ega640x350);
      app->screen.screenMode = "MAP";
      app->lists.receiptStamp = "151200 ";
      app->settings.timeZone = -5;
      app->settings.mapLat = 38.9f;
      app->settings.mapLon = 77.0f;
      app->settings.mapRange = 64;
      MapView& v = app->map.view;
      v.cosLat = std::cos(38.9f / 57.296f);
      v.pixelsPerDegree = 10000 / 64.0f;
      v.xFactor = 1.3714286f * v.cosLat;
      v.cursorLat = 38.9f;
      v.cursorLon = 77.0f;
      // Something on both pages for the drawing to go over.
      Display& d = app->plat.display();
      for (int page : {1, 0}) {
        d.setPages(page, 0);
        d.line(0, 0, 639, 349, 9);
        d.locate(12, 30);
        d.print("MAP PAGE TEXT", false);
      }
    }
  }
  ::testing::AssertionResult Same() {
    return test::SameScreen(shortcut.platform.framebuffer(), plain.platform.framebuffer());
  }

  testing::Station shortcut, plain;
};

// A record without a position draws nothing in any mode, on one page or
// two: drawing it in the map page changes nothing on the screen.
TEST_F(PlotShortcutTest, NoPositionDrawsNothing) {
  RecordParts p;
  p.lat = 0;
  p.lon = 0;
  const std::string records[] = {"", std::string(80, ' '), "W1AW", MakeRecord(p)};
  for (bool twoPages : {false, true}) {
    for (const std::string& record : records) {
      for (int mode : {0, 1, 2}) {
        shortcut.app.screen.twoPages = twoPages;
        MapPageScope page(shortcut.app);
        DrwUnit(shortcut.app, 0, record, 0, "", 0, mode);
        EXPECT_EQ(shortcut.app.err.errorTag, "Finished DrwUnit");
      }
      EXPECT_TRUE(Same()) << "two pages " << twoPages << " record '" << record << "'";
    }
  }
}

// A station new to the list, its entry without a position yet: PlotStation
// leaves the screens and the entry as drawing the old entry, storing the
// report and drawing the new position do, on one page or two, with dead
// reckoning on and off.
TEST_F(PlotShortcutTest, NewStationAsThePlainSteps) {
  RecordParts p;
  p.call = "N0CALL-7";
  p.lat = 38.95f;
  p.symbol = '>';
  p.course = "090";
  p.speed = "030";
  const std::string report = MakeRecord(p);
  for (bool twoPages : {false, true}) {
    for (bool reckoning : {false, true}) {
      for (App* app : {&shortcut.app, &plain.app}) {
        app->screen.twoPages = twoPages;
        app->settings.deadReckoning = reckoning;
        app->lists.plist[3] = std::string(80, ' ');
        app->lists.plist[3].replace(0, 8, "N0CALL-7");
        app->lists.plistCount = 3;
        app->lists.currentPList = 3;
        app->lists.plotBuffer = report;
      }
      PlotStation(shortcut.app);

      App& a = plain.app;
      StationLists& l = a.lists;
      {
        MapPageScope page(a);
        DrwUnit(a, 0, l.plist[3], l.plistMark[3], a.map.selection, 0, 2);
      }
      RecordPListEntry(l, 3, report, a.settings.posFilter30ft, [&a] { WriteTrackHistory(a); });
      {
        MapPageScope page(a);
        DrwUnit(a, 0, l.plist[3], l.plistMark[3], a.map.selection, 0, 1);
      }
      if (twoPages) RewritePositionsLine(a, 3, " Pos");

      EXPECT_TRUE(Same()) << "two pages " << twoPages << " reckoning " << reckoning;
      // The new position is on the map page.
      const ScreenPoint at = ToScreen(a, p.lat, p.lon);
      Framebuffer& fb = shortcut.platform.framebuffer();
      fb.setPages(twoPages ? 1 : 0, 0);
      EXPECT_EQ(fb.point(RoundToPixel(at.x), RoundToPixel(at.y)), 15);
      fb.setPages(0, 0);
      EXPECT_EQ(shortcut.app.lists.plist[3], l.plist[3]);
      EXPECT_EQ(shortcut.app.lists.trackCount, l.trackCount);
      EXPECT_EQ(shortcut.app.err.errorTag, a.err.errorTag);
    }
  }
}

// A "%" or "&" in any of columns 18-43 makes a report no position, looked
// at eight columns at a time: every column, both characters, in reports cut
// short too; columns 17 and 44 do not count.
TEST_F(PlotShortcutTest, PercentOrAmpersandInAnyPositionColumn) {
  RecordParts p;
  const std::string report = MakeRecord(p);
  App& app = shortcut.app;
  for (int length : {80, 43, 30, 18}) {
    for (int column = 16; column <= 46; ++column) {
      for (char c : {'%', '&', '$', '\'', '\0'}) {
        std::string record = report.substr(0, static_cast<std::size_t>(length));
        if (column > length) continue;
        record[static_cast<std::size_t>(column - 1)] = c;
        app.lists.plist[2] = std::string(80, ' ');
        app.lists.plistCount = 2;
        app.lists.currentPList = 2;
        app.lists.plotBuffer = record;
        PlotStation(app);
        const bool refused = (c == '%' || c == '&') && column >= 18 && column <= 43;
        EXPECT_EQ(app.lists.plist[2] == std::string(80, ' '), refused)
            << "'" << c << "' in column " << column << " of " << length;
      }
    }
  }
}

// Reading the position of an entry with blank position columns gives what
// ReadPosition gives, the sign of a zero included.
TEST(ReadMapPosition, AsReadPosition) {
  RecordParts p;
  p.type = '!';
  p.symbol = '>';
  const std::string full = MakeRecord(p);
  std::string blank = full;
  blank.replace(25, 18, std::string(18, ' '));
  std::string south = blank;
  south[32] = 'S';
  std::string zeros = full;
  zeros.replace(25, 18, "0000.00S/00000.00E");
  std::string oneDigit = blank;
  oneDigit[41] = '1';  // column 42, the last of the longitude minutes
  std::string east = blank;
  east[42] = 'E';
  std::string unheard = full;
  unheard.replace(25, 18, "0000.00N\\00000.00W");
  std::string unheardEast = unheard;
  unheardEast[42] = 'E';  // a zero east longitude is -0
  std::string nearly = unheard;
  nearly[31] = '1';  // 0000.01N
  std::string nearlyLon = unheard;
  nearlyLon[39] = '5';  // 00000.50W
  const std::string records[] = {full,
                                 blank,
                                 south,
                                 zeros,
                                 oneDigit,
                                 east,
                                 unheard,
                                 unheardEast,
                                 nearly,
                                 nearlyLon,
                                 unheard.substr(0, 42),
                                 blank.substr(0, 44),
                                 blank.substr(0, 30),
                                 "W1AW",
                                 "",
                                 std::string(80, ' ')};
  for (const std::string& r : records) {
    const RecordPosition a = ReadMapPosition(r), b = ReadPosition(r);
    EXPECT_EQ(std::signbit(a.lat), std::signbit(b.lat)) << "'" << r << "'";
    EXPECT_EQ(std::signbit(a.lon), std::signbit(b.lon)) << "'" << r << "'";
    EXPECT_EQ(a.lat, b.lat) << "'" << r << "'";
    EXPECT_EQ(a.lon, b.lon) << "'" << r << "'";
    EXPECT_EQ(a.type, b.type) << "'" << r << "'";
    EXPECT_EQ(a.symbol, b.symbol) << "'" << r << "'";
  }
}

}  // namespace
}  // namespace toka
