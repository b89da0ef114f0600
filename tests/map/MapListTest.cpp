// The map list: its format, the default view, bounds and map selection.
#include "control/Menus.h"
#include "map/MapFiles.h"
#include "map/MapTestPlatform.h"
#include "map/MapView.h"

namespace toka::maptest {
namespace {

// A list that loads goes straight on to show a map, so W.MAP has to exist before LoadMapList is
// called.
struct MapListTest : MapFixture {
  MapListTest() { plat.fs.Put("MAPS\\W.MAP", MapFileText(60, 130, 10, {"0,0,2,x", "5,5", "9,9"})); }
};

TEST_F(MapListTest, ReadsDefaultViewAndEntriesAndShowsTheMap) {
  plat.fs.Put("MAPLIST.TOK",
              "39.5, start   latitude  DEFAULT\n77, lon\n100, range\n0, x\nskipped\n* BEGIN *\n"
              "W.MAP, 40, 90, 5000, World\n"
              "  *OLD.MAP, 1, 2, 3\n"
              "A-VERY-LONG-NAME.MAP, 39, 77, 50, cut to twelve\n");
  LoadMapList(app, "MAPLIST.TOK", false);

  EXPECT_FLOAT_EQ(app.settings.views[1].lat, 39.5f);
  EXPECT_FLOAT_EQ(app.settings.views[1].lon, 77);
  EXPECT_FLOAT_EQ(app.settings.views[1].range, 100);
  EXPECT_TRUE(app.map.defaultList);
  ASSERT_EQ(app.map.listCount, 2);
  EXPECT_EQ(app.map.list[1].name, "W.MAP");
  EXPECT_FLOAT_EQ(app.map.list[1].lon, 90);
  EXPECT_EQ(app.map.list[2].name, "A-VERY-LONG-");
  // No centre configured: the default view is taken, range 100 becomes 64.
  EXPECT_FLOAT_EQ(app.settings.mapLat, 39.5f);
  EXPECT_FLOAT_EQ(app.map.view.cursorLon, 77);
  EXPECT_FLOAT_EQ(app.settings.mapRange, 64);
  EXPECT_EQ(app.screen.screenMode, "MAP");
  EXPECT_EQ(app.map.slots[0].name, "W.MAP");
}

// The mark !TOKA1< takes 7 characters, so 17 symbols after it make the 24 that are enough; with 16
// symbols, or another mark, the old table stays.
TEST_F(MapListTest, LineFourCanReplaceTheSsidSymbols) {
  const std::pair<const char*, const char*> cases[] = {
      {"0, !TOKA1<abcdefghijklmnopq", "abcdefghijklmnopq"},
      {"0, !TOKA1<abcdefghijklmnop", "aBfbYX's>SOjRkv"},  // 23 characters
      {"0, !TOKA2<abcdefghijklmnopq", "aBfbYX's>SOjRkv"},
  };
  for (auto [line, table] : cases) {
    app.dec.ssidSymbols = "aBfbYX's>SOjRkv";
    std::string text = MapListText(39, 77, 64, {"W.MAP,0,0,20000"});
    text.replace(text.find("0, list"), 7, line);
    plat.fs.Put("MAPLIST.TOK", text);
    LoadMapList(app, "MAPLIST.TOK", false);
    EXPECT_EQ(app.dec.ssidSymbols, table) << line;
  }
}

TEST_F(MapListTest, DefaultFlagNeedsPositionFifteen) {
  plat.fs.Put("MAPLIST.TOK", MapListText(39, 77, 64, {"W.MAP,0,0,9000"}));
  // Overwrites just the 39 of 39.000000, so the latitude field still reads 39. DEFAULT now starts
  // at column 5, too early to count; in the first test it starts at column 25 and does.
  plat.fs.files["MAPLIST.TOK"].replace(0, 2, "39, DEFAULT list");
  LoadMapList(app, "MAPLIST.TOK", false);
  EXPECT_FALSE(app.map.defaultList);
}

// A configured centre is kept, but its range is still brought down to a power of two: 300 becomes
// 256. Passing true takes the list's own view instead, whose 64 needs no change.
TEST_F(MapListTest, ConfiguredCentreStaysUnlessTheDefaultIsAskedFor) {
  plat.fs.Put("MAPLIST.TOK", MapListText(39, 77, 64, {"W.MAP,0,0,20000"}));
  app.settings.mapLat = 52;
  app.settings.mapLon = 1;
  app.settings.mapRange = 300;
  LoadMapList(app, "MAPLIST.TOK", false);
  EXPECT_FLOAT_EQ(app.settings.mapLat, 52);
  EXPECT_FLOAT_EQ(app.settings.mapRange, 256);

  LoadMapList(app, "MAPLIST.TOK", true);
  EXPECT_FLOAT_EQ(app.settings.mapLat, 39);
  EXPECT_FLOAT_EQ(app.settings.mapLon, 77);
  EXPECT_FLOAT_EQ(app.settings.mapRange, 64);
}

// There are 175 maps with 17 star entries among them. If those counted, the limit of 170 would be
// reached at M155, after 15 of them.
TEST_F(MapListTest, StarEntriesDoNotCountTowardsTheLimit) {
  std::vector<std::string> entries;
  for (int i = 1; i <= 175; ++i) {
    entries.push_back("M" + std::to_string(i) + ",1,1,1");
    if (i % 10 == 0) entries.push_back("*SKIP,1,1,1");
  }
  plat.fs.Put("MAPLIST.TOK", MapListText(39, 77, 64, entries));
  LoadMapList(app, "MAPLIST.TOK", false);
  ASSERT_EQ(app.map.listCount, 170);
  EXPECT_EQ(app.map.list[170].name, "M170");
  EXPECT_TRUE(plat.screen.Printed("Too many MAPS in MAPLIST.map file"));
  EXPECT_TRUE(plat.screen.Printed("Remove mapnames for maps you dont need from the file."));
}

TEST_F(MapListTest, MissingListWithAConfiguredCentreCarriesOn) {
  app.settings.mapLat = 39;
  app.screen.mapListName = "MAPLIST.XYZ";
  LoadMapList(app, "MAPLIST.XYZ", false);
  EXPECT_EQ(app.err.lastError, kErrFileNotFound);
  EXPECT_EQ(plat.screen.Row(1).substr(51), "FILE NOT FOUND");
  EXPECT_EQ(app.screen.mapListName, "MAPLIST.TOK");
}

TEST_F(MapListTest, MissingListWithoutACentreCannotRun) {
  LoadMapList(app, "MAPLIST.TOK", false);
  EXPECT_EQ(app.err.lastError, kErrFileNotFound);
  EXPECT_TRUE(plat.screen.Printed("Can't run without MAPLIST.TOK file!"));
  EXPECT_NE(app.screen.screenMode, "MAP");
}

TEST_F(MapListTest, GarbageListLoadsBounded) {
  std::string junk = "\x01\xff,,,\n,,\n\n-1e999,nan\n* BEGIN *\n";
  for (int i = 0; i < 400; ++i) junk += std::string(i % 50, static_cast<char>('!' + i % 90)) + ",";
  junk += "\n,,,\n" + std::string(5000, 'x') + ",1e40,-1e40,nan\n";
  plat.fs.Put("MAPLIST.TOK", junk);
  LoadMapList(app, "MAPLIST.TOK", false);
  EXPECT_LE(app.map.listCount, 170);
  // A NaN fails both comparisons, so they also show that the range is a number.
  EXPECT_GE(app.settings.mapRange, 0.125f);
  EXPECT_LE(app.settings.mapRange, 8192);
}

struct SelectCase {
  const char* what;
  Single lat, lon, range;
  int current, alternate;
};

// Entry 1 is the fallback, not a match: the view at longitude 150 is far outside its range of 100.
// At 41.5 N the view's centre lies some 173 miles from DC's, and with the view's own 64 that
// exceeds DC's 200, so entry 2 is taken. The alternate is the match before the current one, or
// entry 1.
TEST_F(MapFixture, SelectionTakesTheLastEntryThatHoldsTheView) {
  // 1 world; 2 and 3 both hold 39 N 77 W at range 64; 4 is elsewhere.
  const MapListEntry entries[] = {
      {"WORLD", 0, 0, 100}, {"MIDATL", 39, 77, 1000}, {"DC", 39, 77, 200}, {"UK", 54, 2, 800}};
  app.map.listCount = 4;
  for (int i = 0; i < 4; ++i) app.map.list[i + 1] = entries[i];
  const SelectCase cases[] = {
      {"both hold it: later shown, earlier alternate", 39, 77, 64, 3, 2},
      {"too big for the detailed map", 39, 77, 256, 2, 1},
      {"the detailed map would need range to spare", 41.5f, 77, 64, 2, 1},
      {"nothing holds it: entry 1", 0, 150, 64, 1, 1},
      {"the longitude test scales with the cosine", 54, 0, 64, 4, 1},
  };
  for (const SelectCase& c : cases) {
    app.map.current = app.map.alternate = 1;
    SelectMap(app, c.lat, c.lon, c.range, std::cos(c.lat / 57.296f));
    EXPECT_EQ(app.map.current, c.current) << c.what;
    EXPECT_EQ(app.map.alternate, c.alternate) << c.what;
  }
  // A lock of -1 means none; 0 holds slot 0. The fourth case sent this same view to entry 1, so
  // staying at 4 shows that nothing was chosen.
  app.map.view.lock = 0;
  SelectMap(app, 0, 150, 64, 1);
  EXPECT_EQ(app.map.current, 4) << "locked: no selection";
}

}  // namespace
}  // namespace toka::maptest

namespace toka::maptest {
namespace {

// An empty reply or one too long for an extension changes nothing. An accepted one is put in
// capitals and padded to three characters, hence the blank in the name. The new list's default
// view is taken though a centre is set, and range 700 becomes 512.
TEST_F(MapListTest, FileMenuLoadsAnotherListWithItsDefaultView) {
  plat.fs.Put("MAPLIST.EU", MapListText(50, -10, 700, {"W.MAP,0,0,20000"}));
  app.settings.mapLat = 39;
  for (const char* reply : {"", "TOOLONG"}) {
    plat.keys.keys.clear();
    for (char c : std::string(reply)) plat.keys.keys.push_back(std::string(1, c));
    plat.keys.keys.push_back("\r");
    plat.keys.keys.push_front("C");
    FileMenu(app);
    EXPECT_EQ(app.screen.mapListName, "MAPLIST.TOK") << reply;
  }
  plat.keys.keys = {"C", "e", "u", "\r"};
  FileMenu(app);
  EXPECT_TRUE(plat.screen.Printed("Current MAPLIST is MAPLIST.TOK.  Enter another extension"));
  EXPECT_EQ(app.screen.mapListName, "MAPLIST.EU ");
  EXPECT_FLOAT_EQ(app.settings.mapLat, 50);
  EXPECT_FLOAT_EQ(app.settings.mapRange, 512);
}

}  // namespace
}  // namespace toka::maptest
