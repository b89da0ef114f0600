// The map view: zoom keys and their clamp, stored views, the follow test,
// fitting all stations, the cursor mark and read-out, the zoom bar.
#include "control/CommandHandoffs.h"
#include "control/Commands.h"
#include "control/Config.h"
#include "core/StationLists.h"
#include "map/MapFiles.h"
#include "map/MapFixture.h"
#include "map/MapView.h"

namespace toka::maptest {
namespace {

// Runs command keys and map calls against an in-memory station, then checks the centre and range
// in the settings, the cursor in the view state, the text rows and the pixels. Tests on ViewTest
// start from a finished redraw with two maps loaded, so keys act as they would in use. Tests on
// MapFixture set the transform through View and call one function directly, without a map file.
// Longitudes count positive to the west, so a move to the right of the screen lowers them. Time
// moves by explicit waits, which makes the read-out delays exact.
constexpr int kPgUp = 73, kPgDn = 81, kHome = 71, kEnd = 79, kF3 = 61, kF4 = 62;

// A world map and a detailed map around 39 N 77 W, loaded by a first redraw.
struct ViewTest : MapFixture {
  // The files and the list must be in place before ShowMap, which picks a map for the centre and
  // range set here. The list is filled from index 1. Cursor and centre start on the same point, so
  // a later recentring shows up as a difference. What the first redraw drew is forgotten at the
  // end, so a test finds its own output in the record.
  ViewTest() {
    Put("MAPS\\W.MAP", MapFileText(0, 0, 10, {"0,0,2,x", "5,5", "9,9"}));
    Put("MAPS\\DC.MAP", MapFileText(40, 78, 200, {"0,0,14,x", "100,100", "300,150"}));
    app.map.listCount = 2;
    app.map.list[1] = {"W.MAP", 0, 0, 20000};
    app.map.list[2] = {"DC.MAP", 39, 77, 200};
    app.settings.mapLat = app.map.view.cursorLat = 39;
    app.settings.mapLon = app.map.view.cursorLon = 77;
    app.settings.mapRange = 64;
    ShowMap(app);
    screen.Forget();
  }
  void Key(const std::string& k) { RunCommandKey(app, k); }
};

// One zoom step: the range before the key, the key text, and the range expected after it.
struct ZoomCase {
  Single range;
  std::string key;
  Single expected;
};

TEST_F(ViewTest, ZoomKeysScaleTheRangeWithinItsLimits) {
  // The plain page keys double or halve the range, codes 132 and 118 multiply or divide it by 8,
  // and 'V' acts like 118. Results are held between 0.125 and 8192: 4096 x 8 would be 32768 and
  // ends at 8192. Home redraws at an unchanged range.
  const ZoomCase cases[] = {
      {8192, Ext(kPgUp), 8192}, {0.125f, Ext(kPgDn), 0.125f}, {64, Ext(kPgUp), 128},
      {64, Ext(kPgDn), 32},     {64, Ext(132), 512},          {64, Ext(118), 8},
      {64, Ext('V'), 8},        {4096, Ext(132), 8192},       {64, Ext(kHome), 64},
  };
  for (const ZoomCase& c : cases) {
    // Set afresh for each case, so that no result depends on the zoom before it.
    app.settings.mapRange = c.range;
    Key(c.key);
    EXPECT_FLOAT_EQ(app.settings.mapRange, c.expected) << c.range;
  }
}

TEST_F(ViewTest, ZoomRecentresOnTheCursor) {
  // Moved off the centre of 39, 77, so that the checks below can tell a recentring from a plain
  // change of range.
  app.map.view.cursorLat = 39.2f;
  app.map.view.cursorLon = 77.3f;
  Key(Ext(kPgDn));
  EXPECT_FLOAT_EQ(app.settings.mapLat, 39.2f);
  EXPECT_FLOAT_EQ(app.settings.mapLon, 77.3f);
  EXPECT_FLOAT_EQ(app.map.view.cursorLat, 39.2f) << "the cursor goes to the new centre";
  EXPECT_EQ(app.map.current, 2);
  // The cursor step follows the new range: 64 halves to 32, which gives 312.5 pixels per degree.
  EXPECT_FLOAT_EQ(app.screen.cursorStepScale, 10000 / 32.0f);
}

TEST_F(ViewTest, StoredViewsAreSavedWithMSAndRecalledByTheirDigit) {
  // Nothing has been stored under 3 yet. Recalling it must neither move the centre nor start a
  // redraw.
  Key("3");
  EXPECT_FLOAT_EQ(app.settings.mapLat, 39) << "an empty view changes nothing";
  EXPECT_FALSE(screen.Printed("ReDrawing"));

  // The replies are queued before the command runs, because the prompt reads them within that
  // call. None of these four may store a view.
  for (const char* reply : {"1", "2", "X", "{Enter}"}) {
    Keys(std::string("MS") + reply);
    Key("m");
  }
  // The current centre is at latitude 39, so a view stored by mistake would show here as something
  // other than 0.
  for (int n = 0; n < 10; ++n) EXPECT_FLOAT_EQ(app.settings.views[n].lat, 0) << n;

  Keys("S5");
  Key("M");
  EXPECT_TRUE(screen.Printed("(USA is in 1).  SAVE CURRENT MAP IN  3, 5, 7, or 9"));
  EXPECT_FLOAT_EQ(app.settings.views[5].lat, 39);
  EXPECT_FLOAT_EQ(app.settings.views[5].range, 64);

  // Zooms out to 128 first. Without this the range would still be 64 and the recall of view 5
  // would prove nothing.
  Key(Ext(kPgUp));
  app.settings.homeView = {38, 76, 256};
  Key("5");
  EXPECT_FLOAT_EQ(app.settings.mapRange, 64);
  EXPECT_FLOAT_EQ(app.settings.mapLon, 77);
  // End goes to the home view, which is kept apart from the ten numbered ones.
  Key(Ext(kEnd));
  EXPECT_FLOAT_EQ(app.settings.mapLat, 38);
  EXPECT_FLOAT_EQ(app.settings.mapRange, 256);
}

TEST_F(ViewTest, StoredViewSurvivesAConfigurationSave) {
  // These values are exact in binary, so a difference after the trip through text comes from the
  // saving or the loading and not from rounding.
  app.settings.mapLat = 51.5f;
  app.settings.mapLon = 0.125f;
  app.settings.mapRange = 16;
  StoreView(app, 3);
  std::vector<std::string> lines = ConfigLines(app);

  // A second application with settings of its own: the stored view can reach it through the
  // configuration lines alone.
  toka::testing::Station other;
  App& loaded = other.app;
  ApplyConfigLines(loaded, lines);
  EXPECT_FLOAT_EQ(loaded.settings.views[3].lat, 51.5f);
  EXPECT_FLOAT_EQ(loaded.settings.views[3].lon, 0.125f);
  EXPECT_FLOAT_EQ(loaded.settings.views[3].range, 16);
}

// A station position, the two conditions that allow a follow, and the expected result. The last
// two fields are the centre after the call, which stays at 0, 77 when nothing moved.
struct FollowCase {
  const char* what;
  Single lat, lon;
  bool forced, tracked, moved;
  Single centreLat, centreLon;
};

TEST_F(MapFixture, FollowJumpsAheadOfAStationLeavingTheCentralBox) {
  // Centre 0 N 77 W (cosine 1), range 75: limits w = 1 degree, n = 0.7.
  const FollowCase cases[] = {
      {"inside the box", 0.5f, 77.9f, true, false, false, 0, 77},
      {"west beyond w", 0.2f, 78.5f, true, false, true, 0.2f, 79.3f},
      {"east beyond w", -0.1f, 75.5f, true, false, true, -0.1f, 74.7f},
      {"north beyond n", 0.8f, 77.1f, true, false, true, 1.36f, 77.1f},
      {"south beyond n", -0.8f, 77, true, false, true, -1.36f, 77},
      {"the tracked station follows unforced", 0, 79, false, true, true, 0, 79.8f},
      {"any other station does not", 0, 79, false, false, false, 0, 77},
  };
  for (const FollowCase& c : cases) {
    // A follow changes the centre, so the view is put back before each case.
    View(0, 77, 75);
    // The station being handled is number 4. Tracking 4 lets it move the view unforced, while -1
    // matches no station.
    app.lists.tracked = c.tracked ? 4 : -1;
    app.lists.currentPList = 4;
    EXPECT_EQ(FollowStation(app, c.lat, c.lon, c.forced), c.moved) << c.what;
    // The tolerance is absolute because single precision near 79 has steps of about 0.000008.
    EXPECT_NEAR(app.settings.mapLat, c.centreLat, 1e-5) << c.what;
    EXPECT_NEAR(app.settings.mapLon, c.centreLon, 1e-5) << c.what;
  }
}

// Builds a station record with the call at the start, the latitude text from position 26 and the
// longitude text from position 35. Both are degrees and minutes run together, so 3930.00N means
// 39.5.
std::string Station(const char* call, const char* lat, const char* lon) {
  std::string r = Fit(call, 80);
  SetMid(r, 26, lat);
  SetMid(r, 35, lon);
  return r;
}

TEST_F(ViewTest, FitAllStationsCoversTheStationsInTheArea) {
  StationLists& l = app.lists;
  // A and B span 39 to 40 N and 77 to 79 W, with the middle at 39.5, 78. The two far stations must
  // be left out: the one at 10 N alone would pull the middle latitude down to 25.
  l.plist[1] = Station("A", "3900.00N", "07700.00W");
  l.plist[2] = Station("B", "4000.00N", "07900.00W");
  l.plist[3] = Station("FAR-SOUTH", "1000.00N", "07800.00W");
  l.plist[4] = Station("FAR-WEST", "3900.00N", "12000.00W");
  l.plistCount = 4;
  Key(Ext(67));
  // Half spans 0.5 and 1 degree: r = 1 x 42 + 1 = 43, range 2^(5 + 1).
  EXPECT_FLOAT_EQ(app.settings.mapRange, 64);
  EXPECT_FLOAT_EQ(app.settings.mapLat, 39.5f);
  EXPECT_FLOAT_EQ(app.settings.mapLon, 78);

  // The records stay in the table, so the count alone says that there are no stations. The range
  // is set to 8 so that a new fit would be noticed.
  l.plistCount = 0;
  app.settings.mapRange = 8;
  FitAllStations(app);
  EXPECT_FLOAT_EQ(app.settings.mapRange, 8) << "no station: the view stays";
}

TEST_F(MapFixture, CursorMarkIsDrawnAndErasedByExclusiveOr) {
  View(39, 77, 64);
  // Counts the pixels in the cursor's colour over the whole screen. An exclusive-or drawn twice in
  // one place cancels out, so the count shows whether drawing and erasing stay paired.
  auto yellow = [&] {
    int n = 0;
    for (int y = 0; y < 350; ++y)
      for (int x = 0; x < 640; ++x) n += screen.point(x, y) == 14;
    return n;
  };
  auto cursor = [&](Single lat, Single lon) {
    app.map.view.cursorLat = lat;
    app.map.view.cursorLon = lon;
    PlotCur(app);
  };
  screen.cls();
  app.loop.lastKeyTime = S(Now());  // no read-out boxes in the count
  cursor(39, 77);
  const int mark = yellow();
  ASSERT_GT(mark, 6);
  EXPECT_EQ(screen.point(324, 175), 14) << "radius 4 about the point";
  // Plotting at the same point must erase the old mark and then draw it again. A single
  // exclusive-or would leave the count at 0.
  cursor(39, 77);
  EXPECT_EQ(yellow(), mark) << "redrawn in place";
  // Two degrees north at 156.25 pixels per degree is 312 pixels up, well past the 175 between
  // centre and edge. The old mark still has to go.
  cursor(41, 77);  // above the top edge
  EXPECT_EQ(yellow(), 0);
  EXPECT_FLOAT_EQ(app.map.view.cursorX, 320);
  cursor(41, 77);
  EXPECT_EQ(yellow(), 0) << "nothing to erase off the screen";
  cursor(39, 77);
  EXPECT_EQ(yellow(), mark);
}

TEST_F(MapFixture, ReadoutShowsRangeAndPositionWhenKeysAreSlow) {
  View(39, 77, 64);
  app.map.view.cursorLat = 39.5f;
  app.map.view.cursorLon = 77.25f;
  // A key 0.1 s ago is too recent for the read-out, so it is left pending. The wait below makes it
  // 0.2 s, which is enough.
  app.loop.lastKeyTime = S(Now() - 0.1);
  EXPECT_EQ(PlotCur(app), "3930.00N/07715.00W");
  EXPECT_TRUE(app.map.view.readoutPending);
  EXPECT_EQ(Row(1), "");

  Wait(0.1);
  PlotCur(app);
  EXPECT_FALSE(app.map.view.readoutPending);
  EXPECT_EQ(Row(1), " Rng  64 Miles");
  EXPECT_EQ(Row(2), " Lat  39 30.00N");
  EXPECT_EQ(Row(3), " Lon 077 15.00W");
  auto boxes = screen.Of("box");
  // The first box frames three text rows of 14 pixels, hence the bottom edge at 42. The second
  // belongs to the grid reference in row 4.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].colour, 12);
  EXPECT_EQ(boxes[0].x2, 123);
  EXPECT_EQ(boxes[0].y2, 42);
  EXPECT_EQ(boxes[1].colour, 12) << "outside the National Grid: a blank red box";

  // Four digits fill the range field with no blank before them. The new position lies inside the
  // National Grid, so row 4 gets a reference and its box another colour.
  app.settings.mapRange = 8192;
  app.map.view.cursorLat = 52;
  app.map.view.cursorLon = 1;
  screen.Forget();
  PlotCur(app);
  EXPECT_EQ(Row(1), " Rng8192 Miles");
  EXPECT_EQ(Row(4), " NGR SP 687 341");
  EXPECT_EQ(screen.Of("box").back().colour, 11);
}

TEST_F(ViewTest, CursorKeysMoveByPixelsOrByTwentySteps) {
  // Pixels per degree, 156.25 at range 64. An arrow key moves 5 pixels, or 0.032 degree, and a
  // digit 20 pixels, or 0.128 degree.
  const Single step = S(app.screen.cursorStepScale);
  Key(Ext(77));
  EXPECT_FLOAT_EQ(app.map.view.cursorLon, 77 - 5 / step);
  Key(Ext(80));
  EXPECT_FLOAT_EQ(app.map.view.cursorLat, 39 - 5 / step);
  // Escape takes the cursor back to the centre, so the digit moves below start from round values.
  Key("\x1b");
  EXPECT_FLOAT_EQ(app.map.view.cursorLat, 39);
  EXPECT_FLOAT_EQ(app.map.view.cursorLon, 77);
  Key("8");
  Key("4");
  EXPECT_FLOAT_EQ(app.map.view.cursorLat, 39 + 20 / step);
  EXPECT_FLOAT_EQ(app.map.view.cursorLon, 77 + 20 / step);
}

TEST_F(ViewTest, OffScreenNoteForAFarStation) {
  // NEAR is a sixth of a degree from the centre, about 26 pixels up. FAR is two degrees north,
  // beyond the top edge. The check returns true for a station on the screen.
  app.lists.plist[1] = Station("NEAR", "3910.00N", "07710.00W");
  app.lists.plist[2] = Station("FAR", "4100.00N", "07700.00W");
  EXPECT_TRUE(OffScreenCheck(app, 1));
  EXPECT_FALSE(screen.Printed("OFF SCREEN"));
  EXPECT_FALSE(OffScreenCheck(app, 2));
  EXPECT_EQ(Row(25), " NOTE:  STATION IS OFF SCREEN.   HIT HOME KEY TO RE-CENTER and RE-DRAW MAP");
}

// + and - through the dispatcher's key table: the cursor goes to the
// browsed station, the note comes for one off the screen, the index wraps.
TEST_F(ViewTest, PlusAndMinusBrowseTheStations) {
  const std::string note =
      " NOTE:  STATION IS OFF SCREEN.   HIT HOME KEY TO RE-CENTER and RE-DRAW MAP";
  app.lists.plistCount = 2;
  app.lists.plist[1] = Station("NEAR", "3910.00N", "07710.00W");
  app.lists.plist[2] = Station("FAR", "4100.00N", "07700.00W");
  RunCommandKey(app, "+");
  EXPECT_EQ(app.map.browseIndex, 1);
  EXPECT_FLOAT_EQ(app.map.view.cursorLat, 39 + 10 / 60.0f);
  EXPECT_NE(Row(25), note);

  screen.Forget();
  RunCommandKey(app, "+");
  EXPECT_EQ(app.map.browseIndex, 2);
  EXPECT_FLOAT_EQ(app.map.view.cursorLat, 41);
  EXPECT_EQ(Row(25), note);
  ASSERT_FALSE(screen.Of("box").empty());
  EXPECT_EQ(screen.Of("box").back().colour, 14);
  EXPECT_EQ(app.lists.hooked, -1) << "browsing hooks nothing";

  // Index 0 is the stop between the last station and the first: + goes from 2 to 0, and - from 0
  // back to 2.
  RunCommandKey(app, "+");
  EXPECT_EQ(app.map.browseIndex, 0);
  RunCommandKey(app, "-");
  EXPECT_EQ(app.map.browseIndex, 2);
}

TEST_F(ViewTest, ZoomBarPicksTheFactorByTheCursorColumn) {
  // The pairs 248 and 249, 320 and 321, 440 and 441 lie on either side of a boundary. The lower
  // column still belongs to the factor on the left.
  const std::pair<Single, Single> cases[] = {{100, 1.0f / 32}, {224, 1.0f / 16}, {248, 1.0f / 16},
                                             {249, 1.0f / 8},  {300, 0.5f},      {320, 0.5f},
                                             {321, 1},         {344, 1},         {400, 8},
                                             {440, 16},        {441, 32}};
  for (auto [x, f] : cases) EXPECT_FLOAT_EQ(ZoomBarFactor(x), f) << x;

  EXPECT_EQ(PickZoomBar(app), "") << "closed";
  app.map.view.cursorLat = 39.1f;
  OpenZoomBar(app);
  EXPECT_EQ(Row(12), Space(26) + "ZOOM .1 .2 .5  1  2  4  8  16");
  // Stands for the user moving the cursor down to the bar. The position from before the opening,
  // 39.1, must be the one that counts.
  app.map.view.cursorLat = 30;
  // The "4" is the 48th character of the row, pixels 376 to 383 at 8 pixels a character.
  app.map.view.cursorX = 380;  // over "4"
  std::string key = PickZoomBar(app);
  // The pick changes the range itself, 64 x 4 = 256, and hands back the Home key. Running that key
  // is what recentres and redraws.
  EXPECT_EQ(key, Ext(kHome));
  EXPECT_FLOAT_EQ(app.settings.mapRange, 256);
  RunCommandKey(app, key);
  EXPECT_FLOAT_EQ(app.settings.mapLat, 39.1f) << "re-centred where the bar opened";
}

}  // namespace
}  // namespace toka::maptest

namespace toka::maptest {
namespace {

// Keys 0.05 s apart skip the read-out; the main loop paints it once keys
// stop for a while.
TEST_F(ViewTest, FastKeysLeaveTheReadoutToTheMainLoop) {
  Display& d = screen;
  for (int i = 0; i < 3; ++i) {
    // As the dispatcher does: the read-out step, the command, its time.
    CursorReadoutStep(app);
    MoveCursor(app, 5, 0);
    // Stamped after the command, so the next pass measures just the 0.05 s wait that follows.
    app.loop.lastKeyTime = S(Now());
    Wait(0.05);
    // The first key after a pause paints the read-out; blank it after that.
    d.locate(1, 1);
    // With the row blanked, text found there later must have been painted after this point.
    d.print(Space(20), false);
  }
  EXPECT_TRUE(app.map.view.readoutPending);
  EXPECT_EQ(Left(Row(1), 14), Space(14));
  CursorReadoutStep(app);  // 0.05 s after the last key: too soon
  EXPECT_EQ(Left(Row(1), 14), Space(14));
  // Brings the time since the last key to 0.25 s, long enough for the pending read-out to be
  // painted.
  Wait(0.2);
  CursorReadoutStep(app);
  EXPECT_FALSE(app.map.view.readoutPending);
  EXPECT_EQ(Left(Row(1), 14), " Rng  64 Miles");
}

}  // namespace
}  // namespace toka::maptest
