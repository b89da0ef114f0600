// ShowMap and ReDraw: what a redraw puts on the screen, the map page, a key
// that cuts the painting short, and the MAPcmds and FEATURES menus.
#include "control/CommandHandoffs.h"
#include "control/Commands.h"
#include "control/LoopHandoffs.h"
#include "map/MapFiles.h"
#include "map/MapFixture.h"
#include "map/MapView.h"

namespace toka::maptest {
namespace {

struct RedrawTest : MapFixture {
  RedrawTest() {
    Put("MAPS\\W.MAP", MapFileText(0, 0, 10, {"0,0,2,x", "5,5", "9,9"}));
    const std::string dc = MapFileText(40, 78, 200,
                                       {"0,0,2,x", "100,100", "300,150", "0,0,12,road", "150,150",
                                        "200,250", "0,-1,0,labels", "Town, 39, 77, 64"});
    Put("MAPS\\DC.MAP", dc);
    Put("MAPS\\DC-MID.MAP", dc);
    app.map.listCount = 3;
    app.map.list[1] = {"W.MAP", 0, 0, 20000};
    app.map.list[2] = {"DC.MAP", 39, 77, 200};
    app.map.list[3] = {"DC-MID.MAP", 39, 77, 100};
    app.settings.mapLat = app.map.view.cursorLat = 39;
    app.settings.mapLon = app.map.view.cursorLon = 77;
    app.settings.mapRange = 64;
  }
};

TEST_F(RedrawTest, ShowMapPaintsTheFixedItems) {
  app.map.list[3].range = 10;  // too small for the view
  app.lists.trackCount = 11;
  ShowMap(app);
  EXPECT_EQ(app.screen.screenMode, "MAP");
  EXPECT_EQ(app.map.current, 2);
  EXPECT_EQ(Row(1).substr(53), " ReDrawing DC.MAP");
  EXPECT_EQ(Row(25),
            Space(15) + "|<-- 64 Statute Mi -->  |" + Space(13) + "Track Memory is 5 % full.");
  EXPECT_EQ(Row(12), Space(35) + "Town");
  EXPECT_EQ(screen.Of("line").size(), 2u);
  EXPECT_FALSE(screen.Printed("Features OFF"));
  EXPECT_FLOAT_EQ(app.map.slots[app.map.currentSlot].useCount, 1);
  ShowMap(app);
  EXPECT_FLOAT_EQ(app.map.slots[app.map.currentSlot].useCount, 2);
}

// During the first run every map repeats the map-default notice on its last
// rows (the first map draws over the start-up one), with the default-list
// line when the map list asks for it; later runs show the map's own rows.
TEST_F(RedrawTest, FirstRunMapsRepeatTheMapDefaultNotice) {
  const std::string first =
      "** MAP is defaulted to Lat/Long/Rng given on 1st 3 lines of MAPLIST.tok file **";
  const std::string second =
      "** Non-US stations should use text editor to center this map on your country **";
  struct Case {
    bool firstRun, defaultList;
  };
  for (Case c : {Case{false, false}, Case{true, false}, Case{true, true}}) {
    SCOPED_TRACE(std::to_string(c.firstRun) + std::to_string(c.defaultList));
    screen.Forget();
    app.settings.firstRun = c.firstRun;
    app.map.defaultList = c.defaultList;
    ShowMap(app);
    EXPECT_EQ(Row(23) == first && Row(24) == second, c.firstRun);
    EXPECT_EQ(Row(22).substr(0, 28) == "** Using Default MAPLIST.usa", c.defaultList);
    if (c.firstRun) {
      EXPECT_TRUE(Row(25).find("Track Memory is") != std::string::npos);
    }
  }
}

TEST_F(RedrawTest, LinesWaitForEnoughDetailAndTheAllSwitch) {
  // Scale 200: lines need range >= 320 / 200 = 1.6.
  app.settings.mapRange = 1;
  ShowMap(app);
  EXPECT_TRUE(screen.Of("line").size() <= 2u) << "only the centre cross";
  screen.Forget();
  app.settings.mapRange = 64;
  app.map.features.all = false;
  ShowMap(app);
  EXPECT_EQ(screen.Of("pset").size(), 0u);
  EXPECT_EQ(Row(1).substr(17, 18), " Features OFF = A ");
}

TEST_F(RedrawTest, AKeyDuringTheLinesIsKeptAndTheRedrawFinishes) {
  Keys("P");
  ShowMap(app);
  EXPECT_EQ(app.cmd.pendingKey, "P");
  for (auto& l : screen.Of("line"))
    EXPECT_TRUE(l.colour == 14 || l.colour == 15) << "only centre crosses, no map line";
  EXPECT_TRUE(screen.Printed("Track Memory is"));
}

TEST_F(RedrawTest, TwoPagesKeepTheMapOnPageOne) {
  app.screen.twoPages = true;
  ShowMap(app);
  EXPECT_EQ(screen.visiblePage(), 1);
  EXPECT_EQ(screen.activePage(), 1);
  EXPECT_EQ(app.screen.shownPage, 1);

  // A text screen on page 0, then Space: the map page is shown unrepainted.
  screen.setPages(0, 0);
  app.screen.shownPage = 0;
  app.screen.screenMode = "POSITS";
  app.map.bordersMode = true;
  screen.Forget();
  RunCommandKey(app, " ");
  EXPECT_EQ(screen.visiblePage(), 1);
  EXPECT_EQ(app.screen.screenMode, "MAP");
  EXPECT_FALSE(app.map.bordersMode);
  EXPECT_FALSE(screen.Printed("ReDrawing"));

  // A stale page is repainted.
  screen.setPages(0, 0);
  app.screen.shownPage = 0;
  MarkMapForRedraw(app);
  RunCommandKey(app, " ");
  EXPECT_TRUE(screen.Printed("ReDrawing"));
}

// Tint on the 640x350 display: the text background is the screen
// background, so the whole map, text cells and labels included, shows white
// in the screenshot; switched off it is black again.
TEST_F(RedrawTest, TintLightsTheWholeMapBackground) {
  ShowMap(app);
  const Framebuffer& fb = station.platform.framebuffer();
  auto shownWhite = [&fb] {
    int n = 0;
    for (int i = 0; i < 640 * 350; ++i) n += fb.rgb(fb.visiblePixels()[i]) == 0xFFFFFF;
    return n;
  };
  ASSERT_LT(shownWhite(), 640 * 350 / 10);
  Keys("T");
  FeatureMenu(app);
  ASSERT_TRUE(app.map.features.tint);
  EXPECT_GT(shownWhite(), 640 * 350 * 8 / 10);
  EXPECT_EQ(fb.rgb(0), 0xFFFFFFu) << "palette entry 0 shows the background";
  Keys("T");
  FeatureMenu(app);
  EXPECT_EQ(fb.rgb(0), 0x000000u);
  EXPECT_LT(shownWhite(), 640 * 350 / 10);
}

TEST_F(RedrawTest, ThreeDAddsTheAltitudeScale) {
  RunCommandKey(app, "y");
  EXPECT_TRUE(app.map.view.threeD);
  EXPECT_EQ(Row(3).substr(73), "ALT(ft)");
  EXPECT_EQ(Row(21).substr(73), "      0");
  EXPECT_EQ(Row(17).substr(73), " 64,000");
  EXPECT_EQ(Row(5).substr(73), "256,000");
  EXPECT_EQ(screen.point(600, 200), 8);

  app.map.view.cursorLat = 39;
  app.settings.mapRange = 512;
  ShowMap(app);
  EXPECT_EQ(Row(17).substr(73), "512,000");
  EXPECT_LE(Row(13).size(), 73u) << "1,024,000 is too wide";
}

TEST_F(RedrawTest, AltmapSwapsToTheEarlierMapAndLockHoldsIt) {
  ShowMap(app);
  ASSERT_EQ(app.map.current, 3);
  ASSERT_EQ(app.map.alternate, 2);
  Keys("A");
  RunCommandKey(app, "M");
  EXPECT_EQ(app.map.current, 2);
  EXPECT_EQ(app.map.slots[app.map.currentSlot].name, "DC.MAP");

  Keys("L");
  RunCommandKey(app, "M");
  EXPECT_EQ(app.map.view.lock, app.map.currentSlot);
  const int locked = app.map.currentSlot;
  RunCommandKey(app, Ext(73));  // a range where the world map would be chosen
  RunCommandKey(app, Ext(73));
  RunCommandKey(app, Ext(73));
  EXPECT_EQ(app.map.currentSlot, locked);
  EXPECT_EQ(screen.Of("box").back().colour, 15) << "the locked frame comes last";
  Keys("L");
  RunCommandKey(app, "M");
  EXPECT_EQ(app.map.view.lock, -1);
  EXPECT_EQ(screen.Of("box").back().colour, 0);
}

// Altmap and Overlay from a list screen put the map up as the screen shown:
// a station heard next is not written as a list row over it, and PgDn zooms
// the map instead of paging the list that is no longer there. With one page
// the overlay goes over the map, not over the list: the list is cleared.
TEST_F(RedrawTest, AltmapAndOverlayFromAListScreenMakeTheMapCurrent) {
  for (const char* key : {"A", "O"}) {
    SCOPED_TRACE(key);
    app.settings.mapRange = 64;
    ShowMap(app);
    RunCommandKey(app, "P");
    ASSERT_EQ(app.screen.screenMode, "POSITS");
    screen.Forget();
    Keys(key);
    RunCommandKey(app, "M");
    EXPECT_EQ(app.screen.screenMode, "MAP");
    EXPECT_FALSE(screen.Of("cls").empty());
    RunCommandKey(app, Ext(81));
    EXPECT_FLOAT_EQ(app.settings.mapRange, 32);
  }
}

// The other commands of the menu that draw on the map picture (borders,
// hierarchy, the lock frame, FEATURES Calls or Labels, the PLOTS overlays)
// and F3 (smaller map borders) bring the map up first when a list screen is
// shown.
TEST_F(RedrawTest, MapCommandsFromAListScreenDrawOnTheMap) {
  const std::pair<std::string, std::string> cases[] = {{"M", "B"},  {"M", "H"},  {"M", "L"},
                                                       {"M", "FC"}, {"M", "FL"}, {"M", "PR"},
                                                       {"M", "PG"}, {"M", "PC"}, {Ext(61), ""}};
  for (const auto& [command, keys] : cases) {
    SCOPED_TRACE(keys);
    app.map.features.calls = app.map.features.labels = false;  // FC, FL switch them on
    ShowMap(app);
    RunCommandKey(app, "L");
    ASSERT_EQ(app.screen.screenMode, "LSL");
    Keys(keys);
    RunCommandKey(app, command);
    EXPECT_EQ(app.screen.screenMode, "MAP");
    ResetMapSelections(app);
    app.map.view.lock = -1;
    app.map.features = {};
  }
}

TEST_F(RedrawTest, FeatureMenuTogglesWithTheAllRules) {
  ShowMap(app);
  Keys("d");
  FeatureMenu(app);
  EXPECT_TRUE(app.map.features.dim);
  Keys("A");
  FeatureMenu(app);
  const MapFeatures& f = app.map.features;
  EXPECT_FALSE(f.all || f.labels || f.roads || f.water);
  EXPECT_TRUE(f.borders && f.calls && f.headings);
  Keys("A");
  FeatureMenu(app);
  EXPECT_TRUE(f.all && f.labels && f.roads && f.water && f.borders);
  EXPECT_FALSE(f.dim);

  app.screen.displayType = "CGA";
  Keys("T");
  FeatureMenu(app);
  EXPECT_FALSE(f.tint);
  app.screen.displayType = "EGA";
  Keys("T");
  FeatureMenu(app);
  EXPECT_TRUE(f.tint);

  // Labels coming on paint only the labels.
  Keys("L");
  FeatureMenu(app);
  screen.Forget();
  Keys("L");
  FeatureMenu(app);
  EXPECT_TRUE(screen.Printed("Town"));
  EXPECT_FALSE(screen.Printed("ReDrawing"));
}

TEST_F(RedrawTest, BordersShowTheLargerMapsAndF3F4MoveTheThreshold) {
  app.map.list[4] = {"TINY.MAP", 39.1f, 76.9f, 40};
  app.map.listCount = 4;
  ShowMap(app);
  screen.Forget();
  Keys("B");
  RunCommandKey(app, "M");
  EXPECT_TRUE(app.map.bordersMode);
  // The threshold is brought down to half the view range.
  EXPECT_DOUBLE_EQ(app.screen.borderThreshold, 32);
  EXPECT_EQ(Row(24),
            " Showing BORDERS of all MAPS in  MAPLIST.MAP file with ranges greater than 32");
  std::vector<int> colours;
  for (auto& b : screen.Of("box"))
    if (b.x1 < 320 && b.x2 > 320 && b.y1 < 175 && b.y2 > 175) colours.push_back(b.colour);
  // By range: the world magenta, DC.MAP (200) light cyan, DC-MID.MAP (100)
  // light red, TINY.MAP (40) yellow.
  EXPECT_EQ(colours, (std::vector<int>{13, 11, 12, 14}));
  // Only the small map's corner is on the screen for its name.
  EXPECT_EQ(Row(18), Space(49) + "TINY.MAP");

  RunCommandKey(app, Ext(61));
  EXPECT_DOUBLE_EQ(app.screen.borderThreshold, 16);
  RunCommandKey(app, Ext(62));
  EXPECT_DOUBLE_EQ(app.screen.borderThreshold, 32);
  EXPECT_TRUE(screen.Printed("ReDrawing")) << "F4 redraws the map";

  Keys("H");
  RunCommandKey(app, "M");
  int filled = 0;
  for (auto& b : screen.Of("fbox")) filled += b.x1 < 320 && b.x2 > 320 && b.y1 < 175 && b.y2 > 175;
  EXPECT_EQ(filled, 3) << "the hierarchy fills the maps below 4096";
}

}  // namespace
}  // namespace toka::maptest
