// Start-up: the display probe and its geometry, the map-list check, the
// first screen, and a whole headless run of the built program.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "control/Control.h"
#include "control/ControlFixture.h"
#include "control/Keys.h"
#include "control/Program.h"

namespace toka {
namespace {

using test::ScratchHome;
using test::Station;

struct ProbeCase {
  std::string display;
  int maxRows;
  std::string type;
  int maxTextRows;
  double rowHeight;
  double yCentre;
  double scale;
  bool twoPages;
  VideoMode mode;
};

TEST(Startup, DisplayProbeFixesTheGeometry) {
  // Row height and scale go together: 350 / 25 gives 14 with scale 1, and 200 / 25 gives 8 with
  // scale 200 / 350 = 0.5714286. The third case offers 43 rows on a CGA display and must still end
  // with 25. The mono display reports type CGA and differs from it in the video mode alone.
  const ProbeCase cases[] = {
      {"ega", 43, "EGA", 43, 14, 175, 1, true, VideoMode::Ega640x350},
      {"ega", 25, "EGA", 25, 14, 175, 1, true, VideoMode::Ega640x350},
      {"cga", 43, "CGA", 25, 8, 100, 0.5714286, false, VideoMode::Cga640x200},
      {"mono", 43, "CGA", 25, 8, 100, 0.5714286, false, VideoMode::Mono640x200},
  };
  for (const ProbeCase& c : cases) {
    SCOPED_TRACE(c.display + " " + std::to_string(c.maxRows));
    HeadlessPlatform::Options o;
    o.display = c.display;
    o.maxRows = c.maxRows;
    Station st(o);
    // The steps are called directly, with no configuration read, and in this order: the projection
    // needs the scale and centre that the probe sets, and the layout needs its row height.
    ProbeDisplay(st.app);
    ComputeProjection(st.app);
    ComputeScreenLayout(st.app);
    const ScreenState& s = st.app.screen;
    EXPECT_EQ(s.displayType, c.type);
    EXPECT_EQ(s.maxTextRows, c.maxTextRows);
    // The probe starts in 25 rows even when 43 are possible; maxTextRows only records the limit
    // that ToggleTextRows can use later.
    EXPECT_EQ(s.textRows, 25);
    EXPECT_NEAR(s.rowHeight, c.rowHeight, 1e-4);
    EXPECT_EQ(s.yCentre, c.yCentre);
    EXPECT_NEAR(s.verticalScale, c.scale, 1e-7);
    EXPECT_EQ(s.twoPages, c.twoPages);
    EXPECT_EQ(st.platform.display().mode(), c.mode);
    EXPECT_EQ(st.platform.display().visiblePage(), 0);
    EXPECT_EQ(st.platform.display().activePage(), 0);
    // Projection constants follow the probed scale and centre.
    EXPECT_EQ(s.projA, 175);
    // With scale 1 this is 700 * 350 / 4 = 61250; with 0.5714286 the factors shrink to 400 and 200
    // and it is 20000. The scale is thus squared here but enters projC once.
    EXPECT_NEAR(s.projB, 700 * c.scale * 350 * c.scale / 4, 1e-3);
    EXPECT_NEAR(s.projC, 700 * c.scale, 1e-4);
    EXPECT_NEAR(s.projD, 320 / c.yCentre, 1e-9);
    // Layout rows for 25 rows: (r-7)h ... r*h-1.
    EXPECT_EQ(s.layoutRows[0], static_cast<int>(18 * c.rowHeight));
    // For height 14 the three values checked are 252, 335 and 349, for height 8 they are 144, 191
    // and 199. The - 1 makes an entry the last pixel line of its text row, so layoutRows[7] is the
    // bottom line of a 350- or 200-line screen.
    EXPECT_EQ(s.layoutRows[6], static_cast<int>(24 * c.rowHeight - 1));
    EXPECT_EQ(s.layoutRows[7], static_cast<int>(25 * c.rowHeight - 1));
    EXPECT_NE(st.text().find("LOW res 25 line mode.  Hit any TOKA command to continue..."),
              std::string::npos);
  }
}

TEST(Startup, EndsReadyForTheMainLoop) {
  for (std::string display : {"ega", "cga"}) {
    SCOPED_TRACE(display);
    ScratchHome home;
    home.copyData();
    test::WriteConfig(home.path(), "N0CALL", 0, 0);
    auto o = test::OptionsFor(home);
    o.display = display;
    Station st(o);
    ASSERT_TRUE(Startup(st.app));
    EXPECT_EQ(st.app.screen.displayType, display == "ega" ? "EGA" : "CGA");
    EXPECT_EQ(st.app.screen.rowHeight, display == "ega" ? 14 : 8);
    EXPECT_EQ(st.app.err.fileContext, "COMM");
    EXPECT_EQ(st.app.err.lastError, 0);
    // -1 stands for no entry, because index 0 is a real one: it holds the station's own record.
    EXPECT_EQ(st.app.lists.hooked, -1);
    EXPECT_EQ(st.app.screen.borderThreshold, 256);
    EXPECT_EQ(st.app.screen.morseSpeed, 15);
    // The map list's view is on the screen, with the status lines below it.
    EXPECT_EQ(st.app.screen.screenMode, "MAP");
    EXPECT_EQ(st.app.map.current > 0, true);
  }
}

TEST(Startup, CursorSpriteIsAYellowCircleInANineBySevenBlock) {
  ScratchHome home;
  home.copyData();
  test::WriteConfig(home.path(), "N0CALL", 0, 0);
  Station st(test::OptionsFor(home));
  ASSERT_TRUE(Startup(st.app));
  const PixelBlock& b = st.app.screen.cursorSprite;
  ASSERT_EQ(b.width, 9);
  ASSERT_EQ(b.height, 7);
  ASSERT_EQ(b.pixels.size(), 63u);
  int lit = 0;
  for (auto p : b.pixels) {
    EXPECT_TRUE(p == 0 || p == 14);
    lit += p == 14;
  }
  EXPECT_GT(lit, 8);
  // Pixels are stored row by row, so pixel (x, y) is at y * 9 + x: the middle (4, 3) is index 31
  // and the left edge (0, 3) is index 27.
  EXPECT_EQ(b.pixels[3 * 9 + 4], 0);   // the centre stays clear
  EXPECT_EQ(b.pixels[3 * 9 + 0], 14);  // the left edge of the circle
}

TEST(Startup, TextRowToggle) {
  struct Case {
    int maxRows;
    int afterFirst;
    double heightFirst;
    int afterSecond;
  };
  // With 43 rows allowed the toggle goes from 25 to 43 and back; 43 rows of height 8 take 344 of
  // the 350 lines. With a limit of 25 there is nothing to switch to, so both calls leave 25 rows
  // of height 14.
  const Case cases[] = {{43, 43, 8, 25}, {25, 25, 14, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxRows);
    ScratchHome home;
    home.copyData();
    test::WriteConfig(home.path(), "N0CALL", 0, 0);
    auto o = test::OptionsFor(home);
    o.maxRows = c.maxRows;
    Station st(o);
    ASSERT_TRUE(Startup(st.app));
    st.app.screen.maxTextRows = c.maxRows;  // as the configuration left it
    ToggleTextRows(st.app);
    EXPECT_EQ(st.app.screen.textRows, c.afterFirst);
    EXPECT_EQ(st.app.screen.rowHeight, c.heightFirst);
    EXPECT_EQ(st.platform.display().textRows(), c.afterFirst);
    if (c.maxRows == 43) {
      EXPECT_TRUE(st.app.screen.mapRedrawNeeded);
      EXPECT_EQ(st.app.screen.layoutRows[7], 43 * 8 - 1);
      EXPECT_NE(st.text().find("HIGH RESOLUTION 43 LINE MODE.  Hit any TOKA command"),
                std::string::npos);
    }
    ToggleTextRows(st.app);
    EXPECT_EQ(st.app.screen.textRows, c.afterSecond);
    EXPECT_EQ(st.app.screen.rowHeight, 14);
  }
}

// The 43-row notice replaces a list screen: Enter and the arrows no longer
// pick an entry of the list that is gone; the map keeps its mode.
TEST(Startup, TextRowToggleEndsTheListScreen) {
  const std::pair<std::string, std::string> cases[] = {
      {"POSITS", "OTHR"}, {"LSL", "OTHR"}, {"LSH", "OTHR"}, {"ALL", "OTHR"}, {"MAP", "MAP"}};
  for (const auto& [before, after] : cases) {
    SCOPED_TRACE(before);
    ScratchHome home;
    home.copyData();
    test::WriteConfig(home.path(), "N0CALL", 0, 0);
    auto o = test::OptionsFor(home);
    o.maxRows = 43;
    Station st(o);
    ASSERT_TRUE(Startup(st.app));
    st.app.screen.maxTextRows = 43;
    st.app.screen.screenMode = before;
    ToggleTextRows(st.app);
    EXPECT_EQ(st.app.screen.screenMode, after);
    // Enter no longer opens the commands of an entry that is not shown.
    const KeyContext ctx{st.app.screen.screenMode, -1, false};
    const KeyAction enter = LookupKey("\r", ctx).action;
    EXPECT_TRUE(enter != KeyAction::PListCommand && enter != KeyAction::LListCommand);
    // Down moves the map cursor, not a hook cursor over the blank rows.
    EXPECT_EQ(LookupKey(std::string("\0", 1) + char(scan::kDown), ctx).action,
              KeyAction::MoveCursor);
  }
}

TEST(Startup, MissingMapList) {
  struct Case {
    Single lat, lon;
    bool runs;
    std::string shown;
  };
  const Case cases[] = {
      {0, 0, false, "Can't run without MAPLIST.TOK file!"},
      {0.4f, -0.3f, false, "Can't run without MAPLIST.TOK file!"},  // rounds to no centre
      {38.9f, 77.0f, true, "FILE NOT FOUND"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown + " " + std::to_string(c.lat));
    ScratchHome home;
    // The home gets a configuration but no data files, so the list is missing in all three cases
    // and only the centre decides.
    test::WriteConfig(home.path(), "N0CALL", c.lat, c.lon);
    Station st(test::OptionsFor(home));
    EXPECT_EQ(Startup(st.app), c.runs);
    EXPECT_NE(st.text().find(c.shown), std::string::npos) << st.text();
    EXPECT_EQ(st.app.loop.exitStatus, c.runs ? 0 : 1);
    EXPECT_EQ(st.app.screen.mapListName, "MAPLIST.TOK");
  }
}

TEST(Startup, StopsTheProgramWithoutMapListAndCentre) {
  ScratchHome home;
  test::WriteConfig(home.path(), "N0CALL", 0, 0);
  Station st(test::OptionsFor(home));
  EXPECT_NE(RunProgram(st.app), 0);
  EXPECT_EQ(st.app.loop.passes, 0);
}

TEST(Startup, FirstScreenAndSuspendedNotice) {
  ScratchHome home;
  home.copyData();
  test::WriteConfig(home.path(), "N0CALL", 0, 0);
  Station st(test::OptionsFor(home));
  ASSERT_TRUE(Startup(st.app));
  EXPECT_TRUE(st.app.screen.mapCentreUnset);
  // Home view taken from the configuration's map view.
  EXPECT_EQ(st.app.settings.homeView.range, st.app.settings.mapRange);

  // The first run after the setup dialog shows the map-default notice.
  Station first(test::OptionsFor(home));
  // The home already has a configuration, so the flag is set by hand, and before Startup, which
  // reads it to decide on the notice.
  first.app.settings.firstRun = true;
  ASSERT_TRUE(Startup(first.app));
  std::string t = first.text();
  EXPECT_NE(t.find("** MAP is defaulted to Lat/Long/Rng given on 1st 3 lines of MAPLIST.tok"),
            std::string::npos);
  EXPECT_NE(t.find("** Non-US stations should use text editor to center this map"),
            std::string::npos);
}

// Without a single map file the program stops with its notice whole: the
// TNC start-up that would follow does not write over it.
TEST(Startup, NoMapFileStopsWithTheWholeNotice) {
  ScratchHome home;
  {
    // A first App writes a configuration with a TNC on COM1:. The inner block destroys it and its
    // platform before the station under test opens the same home.
    HeadlessPlatform::Options o = test::OptionsFor(home);
    HeadlessPlatform platform(o);
    App app(platform);
    app.settings.ownCall = "N0CALL";
    app.settings.tncPort = "COM1:";
    app.settings.tncInUse = true;
    app.settings.mapLat = 39;
    app.settings.mapLon = 77;
    StoreRecord(app.lists.plist[0], "N0CALL    000000 !******/3853.00N/07702.00W-", 80);
    WriteConfigFile(app, "\\CFIG66a.TOK");
  }
  // The list itself is present, so the missing-list check passes; its one entry names a map file
  // that does not exist, and that is what must stop the start-up.
  std::ofstream(std::filesystem::path(home.path()) / "MAPLIST.TOK")
      << "39\r\n77\r\n64\r\n1\r\nNOSUCH.MAP,39,77,64\r\n";
  HeadlessPlatform::Options o = test::OptionsFor(home);
  // COM1 is connected so that TNC start-up commands would reach txLog; with no port an empty log
  // would prove nothing.
  o.ports = {{"COM1", "null"}};
  Station st(o);
  EXPECT_FALSE(Startup(st.app));
  EXPECT_NE(st.app.loop.exitStatus, 0);
  const std::string text = st.text();
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "Can't find MAPS!  Did you use PKUNZIP -d when you installed TOKA???");
  EXPECT_EQ(st.platform.txLog().text(), "") << "the TNC is left alone";
}

// A configuration that is there but cannot be read is reported, and the
// first-run dialog does not run over it.
TEST(Startup, UnreadableConfigurationIsReportedNotReplaced) {
  ScratchHome home;
  home.copyData();
  std::filesystem::remove(std::filesystem::path(home.path()) / "CFIG66a.TOK");
  // A directory under the configuration's name exists but cannot be read as a file, which sets
  // this case apart from a missing configuration. The copied file has to go first because
  // create_directory cannot replace it.
  std::filesystem::create_directory(std::filesystem::path(home.path()) / "CFIG66a.TOK");
  HeadlessPlatform::Options o = test::OptionsFor(home);
  // These keys would answer the first-run dialog. If it ran, ownCall would become W1NEW, so the
  // empty ownCall below shows that it did not.
  o.keys = "W1NEW{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";
  Station st(o);
  ASSERT_TRUE(Startup(st.app));
  EXPECT_FALSE(st.app.settings.firstRun);
  EXPECT_EQ(st.app.settings.ownCall, "");
  EXPECT_EQ(st.app.err.lastError, 57);
  EXPECT_NE(st.text().find("  I/O-glitch-\\CFIG66a.TOK"), std::string::npos) << st.text();
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(home.path()) / "CFIG66a.TOK"));
}

// Runs the built program through the shell and returns its exit status, or -1 when it did not exit
// normally, so an end by a signal is not taken for status 0. The arguments are pasted in unquoted:
// paths must not hold blanks or shell characters.
int RunToka(const std::string& args) {
  std::string cmd = std::string(TOKA_BINARY_DIR) + "/toka --headless " + args + " 2>/dev/null";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Startup, HeadlessRunOfTheProgram) {
  ScratchHome out;
  ScratchHome home;
  home.copyData();
  test::WriteConfig(home.path(), "N0CALL-7", 0, 0);
  int rc = RunToka("--home " + home.path() + " --run-for 20 --state-dump " + out.file("s.txt") +
                   " --text-dump " + out.file("t.txt"));
  EXPECT_EQ(rc, 0);
  std::string state = out.read("s.txt");
  EXPECT_EQ(state.find("[PLIST]"), 0u);
  // Record 0 is the own station, filled from the configuration. It also appears under [LATEST]
  // with count=0, so the count leaves it out and received stations start at 1.
  EXPECT_NE(state.find("\n0|N0CALL-7  "), std::string::npos) << state.substr(0, 400);
  EXPECT_NE(state.find("[LATEST] count=0\n0|N0CALL-7  "), std::string::npos);
  EXPECT_NE(state.find("[TIMERS]"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(out.file("t.txt")));

  // The CGA display starts in 200-line geometry.
  rc = RunToka("--home " + home.path() + " --display cga --run-for 2 --state-dump " +
               out.file("c.txt"));
  EXPECT_EQ(rc, 0);
  state = out.read("c.txt");
  EXPECT_NE(state.find("display=\"CGA\""), std::string::npos);
  EXPECT_NE(state.find("row_height=8 "), std::string::npos);
  EXPECT_NE(state.find("y_centre=100 "), std::string::npos);

  // No map list and no centre: the program stops with a failure status.
  ScratchHome bare;
  test::WriteConfig(bare.path(), "N0CALL", 0, 0);
  rc = RunToka("--home " + bare.path() + " --run-for 5 --text-dump " + out.file("b.txt"));
  EXPECT_NE(rc, 0);
  EXPECT_NE(out.read("b.txt").find("Can't run without MAPLIST.TOK file!"), std::string::npos);
}

}  // namespace
}  // namespace toka
