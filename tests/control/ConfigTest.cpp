/*
 * Checks how the station's settings become a configuration file and come back: the file's name,
 * the exact text of its 44 lines, the round trip, and loading or saving when something goes wrong.
 * Each Station supplies an App with its own home directory; a second Station given the first one's
 * home plays the next program start. ConfigLines serves as the yardstick, since comparing its
 * output before and after a load compares the saved settings in one step. SetUnusual moves
 * settings off their defaults, so that a value lost on the way shows up as a difference.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "control/App.h"
#include "control/Config.h"
#include "core/Text.h"
#include "support/Station.h"

namespace toka {
namespace {

using testing::Station;
using testing::StationSetup;

// The last line gets its CR LF as well, so the result holds as many line feeds as lines, and no
// lines give an empty file.
std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

// A station whose settings differ from the defaults almost everywhere.
void SetUnusual(App& app) {
  Settings& s = app.settings;
  StoreRecord(app.lists.plist[0], "K4XYZ-9   141030 @141030/3345.12N/08423.45W>090/035 mobile", 80);
  StoreRecord(app.lists.latest[0], "K4XYZ-9   141030 @141030/TOKA 6.7 on line, with, commas", 120);
  s.ownCall = "K4XYZ-9  ";
  app.screen.mapListName = "MAPLIST.GA ";
  s.tncPort = "COM2:";
  s.aea = true;
  s.tncInUse = true;
  s.tncBaud = "1200";
  s.baud600 = true;
  s.mapLat = 33.75f;
  s.mapLon = 84.3875f;
  s.mapRange = 0.125f;
  s.maxPeriod = 1800;
  s.unprotoPath = "WIDE,RELAY,WIDE2-2";
  s.reserved = "XYZ";
  s.hf = true;
  s.gps = true;
  s.devicePort = "COM1:";
  s.spm = s.hsp = true;
  s.deviceBaud = "4800";
  s.wxStation = true;
  s.rainUnits = 100;
  s.dfFlag = 99;
  s.streetMap = true;
  s.devicePeriod = 10;
  s.deviceTxPeriod = 300;
  s.dgps = s.arnav = true;
  s.timeZone = -3.5f;
  s.utcClock = true;
  s.beaconLog = false;
  s.beepsOff = s.screenSaver = s.dxCluster = true;
  app.screen.morseSpeed = 22;
  s.morseDxFreq = true;
  s.dxSpotFilter = 14;
  s.amtor = true;
  // The second value has more digits than the seven the file form shows, so it comes back rounded.
  // The round trip therefore compares printed lines and not this number itself.
  s.wxAlarm = {95.5f, -12345678.f, 5, 45, true, 1.0e-8f};
  s.alias = "WIDE";
  app.screen.maxTextRows = 43;
  s.mouse = true;
  s.refLat = -33.8f;
  s.refLon = -151.2f;
  s.digiPaths[1] = "RELAY,WIDE";
  // 64 characters is the longest path the garbage test below accepts, and 13 is the last index it
  // checks.
  s.digiPaths[13] = std::string(64, 'P');
  s.views[3] = {33.5f, 84.25f, 16};
  s.views[9] = {-0.5f, 1e7f, 8192};
}

// The extension is up to three characters after the first slash: "/GPSX" is cut to GPS, "/WX
// other" takes the blank along, and "/MOB/GPS" ignores the second switch. "/HF" ends early and is
// not padded.
TEST(ConfigFileName, ComesFromTheSwitchOfTheCommandLine) {
  struct Case {
    std::string commandLine, name;
  } cases[] = {
      {"", "\\CFIG66a.TOK"},         {"/HF", "\\CFIG66a.HF"},
      {"/GPSX", "\\CFIG66a.GPS"},    {"-x /WX other", "\\CFIG66a.WX "},
      {"/MOB/GPS", "\\CFIG66a.MOB"},
  };
  for (const auto& c : cases) EXPECT_EQ(ConfigFileName(c.commandLine), c.name) << c.commandLine;
}

// Here a short answer is padded, so "HF" gives "HF " where the command line gives "HF". A leading
// slash is dropped, and a lone slash on a name without extension ends up as TOK.
TEST(ConfigFileName, SavingTakesThreeCharactersOfTheAnswer) {
  struct Case {
    std::string current, answer, name;
  } cases[] = {
      {"\\CFIG66a.TOK", "HF", "\\CFIG66a.HF "},   {"\\CFIG66a.TOK", "", "\\CFIG66a.TOK"},
      {"\\CFIG66a.HF ", "/MOB", "\\CFIG66a.MOB"}, {"\\CFIG66a.GPS", "WXYZ", "\\CFIG66a.WXY"},
      {"\\CFIG66a.", "/", "\\CFIG66a.TOK"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ConfigFileNameFor(c.current, c.answer), c.name) << c.current << " " << c.answer;
}

TEST(ConfigLines, WriteTheDefaultsInTheFileForm) {
  Station s;
  auto l = ConfigLines(s.app);
  ASSERT_EQ(l.size(), 44u);
  // Keys are line numbers counted from 1. A number has a blank or a minus sign before it and a
  // blank after it, text stands bare, and true is written as -1.
  std::vector<std::pair<int, std::string>> expected = {
      {3, "MAPLIST.TOK"},
      {4, ",TNC"},
      {5, " 0 , 0 "},
      {6, " 0 ,9600, 0 "},
      {7, " 0 , 0 , 8192 "},
      {8, " 750 , Maximum time period between packets"},
      {9, "RELAY"},
      {10, ", 0 "},
      {11, " 0 ,NONE"},
      {12, " 0 , 0 ,"},
      {14, " 0 , 0 "},
      {15, " 30 , 600 "},
      {17, "-1 ,-1 ,-1 "},
      {18, "-1 ,-1 "},
      {19, "-5 , 0 ,-1 "},
      {21, " 0 , 15 "},
      {23, " 0 "},
      {25, "RELAY, 25 "},
      {28, ""},
      {40, ""},
      {41, " 0  0  0 "},
      {44, " 0  0  0 "},
  };
  for (const auto& [n, text] : expected) EXPECT_EQ(l[n - 1], text) << "line " << n;

  // Line 24: one value per 14-column print zone.
  const std::string& zones = l[23];
  // Zones start 14 columns apart: 1, 15, 29, 43, 57, 71. The last value is not padded, which gives
  // 70 + 6 = 76 characters.
  std::pair<int, std::string> cells[] = {{1, " 120 "}, {15, "-60 "}, {29, " 99 "},
                                         {43, " 99 "}, {57, " 0 "},  {71, " 1024 "}};
  for (const auto& [col, text] : cells) EXPECT_EQ(Mid(zones, col, text.size()), text) << col;
  EXPECT_EQ(zones.size(), 76u);
}

TEST(ConfigLines, PutTheAlarmValuesInFourteenColumnZones) {
  Station s;
  // The first number prints as 13 characters and a blank, which fills its zone exactly; the next
  // must still start in column 15.
  s.app.settings.wxAlarm = {-1.234568e+07f, 1.5f, 99, 123456, true, 1024};
  std::string l = ConfigLines(s.app)[23];
  EXPECT_EQ(l, "-1.234568E+07  1.5           99            123456       -1             1024 ");
}

TEST(Config, SavedAndLoadedAgainGivesTheSameLinesByteForByte) {
  Station s;
  App& app = s.app;
  SetUnusual(app);
  ASSERT_TRUE(WriteConfigFile(app, "\\CFIG66a.TOK"));
  EXPECT_EQ(s.HomeNames(), std::vector<std::string>{"CFIG66a.TOK"});
  std::string written = s.ReadHome("\\CFIG66A.TOK");
  EXPECT_EQ(written, Joined(ConfigLines(app)));
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 44);

  // No switch on the command line, so this station looks for the .TOK file just written.
  Station s2(StationSetup{.home = s.home});
  App& again = s2.app;
  ASSERT_TRUE(LoadConfig(again));
  EXPECT_EQ(ConfigLines(again), ConfigLines(app));
  EXPECT_EQ(again.settings.ownCall, "K4XYZ-9  ");
  EXPECT_EQ(again.settings.reserved, "XYZ");
  EXPECT_EQ(again.settings.views[9].lon, 1e7f);
  EXPECT_EQ(again.screen.maxTextRows, 43);
  // Saving what was loaded must change nothing, or rounding and padding could creep further with
  // each save.
  ASSERT_TRUE(WriteConfigFile(again, "\\CFIG66a.TOK"));
  EXPECT_EQ(s2.ReadHome("\\CFIG66A.TOK"), written);
}

TEST(Config, LoadingStampsTheOwnRecordAndChecksTheMapListName) {
  Station s;
  App& app = s.app;
  // Only three lines: the first has its stamp in columns 11 to 16 replaced and supplies the call
  // from its first nine characters, the second keeps its 000000, and the third is refused as a map
  // list name.
  s.WriteHome("\\CFIG66A.TOK",
              "W1AW      000000 @000000/4140.00N/07243.00W-Home\r\n"
              "W1AW      000000 hello\r\n"
              "maps.txt\r\n");
  ASSERT_TRUE(LoadConfig(app));
  EXPECT_EQ(RTrim(app.lists.plist[0]), "W1AW      141030 @000000/4140.00N/07243.00W-Home");
  EXPECT_EQ(app.lists.plist[0].size(), 80u);
  EXPECT_EQ(app.settings.ownCall, "W1AW     ");
  EXPECT_EQ(RTrim(app.lists.latest[0]), "W1AW      000000 hello");
  EXPECT_EQ(app.screen.mapListName, "MAPLIST.TOK");
}

TEST(Config, AMissingFileIsErrorFiftyThreeAndLeavesTheDefaults) {
  Station s;
  App& app = s.app;
  // 120 becoming 750 shows that the defaults are set even when the load then fails.
  app.settings.maxPeriod = 120;
  // A file with another extension must not be taken in place of the missing one.
  s.WriteHome("\\CFIG66A.GPS", "x\r\n");
  EXPECT_FALSE(LoadConfig(app));
  EXPECT_EQ(app.err.lastError, 53);
  EXPECT_EQ(app.settings.maxPeriod, 750) << "a period below 300 is replaced before reading";
  EXPECT_TRUE(IsEmptyRecord(app.lists.plist[0]));
  EXPECT_EQ(app.settings.configFileName, "\\CFIG66a.TOK");
}

TEST(Config, AFileThatEndsEarlyKeepsTheRemainingDefaults) {
  Station source;
  SetUnusual(source.app);
  auto lines = ConfigLines(source.app);
  for (int kept : {0, 1, 8, 12, 24, 30, 43}) {
    Station s(StationSetup{.commandLine = "/HF"});
    s.WriteHome("\\CFIG66A.HF",
                Joined(std::vector<std::string>(lines.begin(), lines.begin() + kept)));
    App& app = s.app;
    ASSERT_TRUE(LoadConfig(app)) << kept;
    Station fresh;
    App& defaults = fresh.app;
    auto got = ConfigLines(app);
    auto def = ConfigLines(defaults);
    for (int n = 2; n <= 44; ++n) {
      if (n == 17 || n == 18) continue;
      EXPECT_EQ(got[n - 1], n <= kept ? lines[n - 1] : def[n - 1]) << kept << " line " << n;
    }
  }
}

TEST(Config, DamagedLinesDoNotShiftTheLinesAfterThem) {
  Station s;
  App& app = s.app;
  Station q;
  auto lines = ConfigLines(q.app);
  lines[3] = "COM3:";           // port mode missing
  lines[5] = "";                // all three fields missing
  lines[6] = "12.5,abc,,,,,";   // text where a number belongs, extra fields
  lines[18] = "1e999 ,, junk";  // out of range number
  lines[24] = "ECHO, 99 ";      // impossible row count
  s.WriteHome("\\CFIG66A.TOK", Joined(lines));
  ASSERT_TRUE(LoadConfig(app));
  const Settings& st = app.settings;
  EXPECT_EQ(st.tncPort, "COM3:");
  EXPECT_EQ(st.portMode, "TNC");
  EXPECT_EQ(st.tncBaud, "9600");
  EXPECT_EQ(st.mapLat, 12.5f);
  EXPECT_EQ(st.mapLon, 0.0f);
  // Only a finite result is required for 1e999; the value itself is left open.
  EXPECT_TRUE(std::isfinite(st.timeZone));
  EXPECT_EQ(st.alias, "ECHO");
  EXPECT_EQ(app.screen.maxTextRows, 25);
  EXPECT_EQ(st.unprotoPath, "RELAY");
  EXPECT_EQ(st.devicePeriod, 30.0f);
}

TEST(Config, GarbageFilesLoadWithoutHarm) {
  // The fixed seed repeats the same 200 files on each run, so a failing round can be reproduced.
  std::mt19937 rng(7);
  for (int round = 0; round < 200; ++round) {
    std::string text;
    int len = static_cast<int>(rng() % (round < 100 ? 400 : 20000));
    for (int i = 0; i < len; ++i) {
      unsigned r = rng() % 10;
      // Of ten draws two give a line feed, one a comma, two a digit and five any byte, so the
      // files have many short lines with fields and numbers in them.
      text.push_back(r < 2   ? '\n'
                     : r < 3 ? ','
                     : r < 5 ? static_cast<char>('0' + rng() % 10)
                             : static_cast<char>(rng() % 256));
    }
    Station s;
    s.WriteHome("\\CFIG66A.TOK", text);
    App& app = s.app;
    ASSERT_TRUE(LoadConfig(app));
    auto lines = ConfigLines(app);
    ASSERT_EQ(lines.size(), 44u);
    EXPECT_LE(app.lists.plist[0].size(), 80u);
    EXPECT_LE(app.lists.latest[0].size(), 120u);
    for (int i = 1; i <= 13; ++i) EXPECT_LE(app.settings.digiPaths[i].size(), 64u);
    EXPECT_TRUE(app.screen.maxTextRows == 25 || app.screen.maxTextRows == 43);
    EXPECT_TRUE(std::isfinite(app.settings.maxPeriod) && std::isfinite(app.settings.wxAlarm.range));
  }
}

TEST(Config, AFailedSaveLeavesTheOldFileWhole) {
  Station s;
  App& app = s.app;
  ASSERT_TRUE(WriteConfigFile(app, "\\CFIG66a.TOK"));
  std::string old = s.ReadHome("\\CFIG66A.TOK");
  // The settings must differ from the saved ones here; otherwise a half-done overwrite could pass
  // for the old file.
  SetUnusual(app);
  s.platform.failable().failWriteAfter = 10;
  EXPECT_FALSE(WriteConfigFile(app, "\\CFIG66a.TOK"));
  EXPECT_EQ(s.ReadHome("\\CFIG66A.TOK"), old);
  EXPECT_EQ(s.HomeNames(), std::vector<std::string>{"CFIG66a.TOK"})
      << "no temporary file left behind";
  EXPECT_EQ(app.err.lastError, 57);
  // Offset 51 is column 52; the notice is 13 characters plus the 12 of the file name.
  EXPECT_EQ(s.Row(1).substr(51, 25), "  I/O-glitch-\\CFIG66a.TOK");

  // -1 switches the failure off again, and the same save must now succeed.
  s.platform.failable().failWriteAfter = -1;
  app.err.lastError = 0;
  EXPECT_TRUE(WriteConfigFile(app, "\\CFIG66a.TOK")) << "replaces an existing file";
  EXPECT_EQ(s.ReadHome("\\CFIG66A.TOK"), Joined(ConfigLines(app)));
  EXPECT_EQ(s.HomeNames(), std::vector<std::string>{"CFIG66a.TOK"});
}

TEST(SaveConfig, TheAnsweredExtensionNamesTheFileTheSwitchReadsNextTime) {
  struct Case {
    std::string answer, file, commandLine;
  } cases[] = {
      {"HF", "\\CFIG66A.HF", "/HF"},
      {"", "\\CFIG66A.TOK", ""},
      {"/gps", "\\CFIG66A.GPS", "/GPS"},
  };
  // Each round saves with a typed answer, then starts a second station on the same home with the
  // matching switch. This holds only if the padded name "HF " and the lower-case "gps" lead to the
  // files that /HF and /GPS open.
  for (const auto& c : cases) {
    Station s(c.answer + "{Enter}");
    App& app = s.app;
    SetUnusual(app);
    ASSERT_TRUE(SaveConfig(app)) << c.answer;
    ASSERT_TRUE(s.HomeHas(c.file)) << c.answer;
    EXPECT_EQ(s.HomeNames().size(), 1u) << c.answer;
    EXPECT_TRUE(s.SawText(" Saving Config to " + app.settings.configFileName + "..."));
    // Saving also makes the present map view the home view.
    EXPECT_EQ(app.settings.homeView.lat, app.settings.mapLat);
    EXPECT_EQ(app.settings.homeView.range, app.settings.mapRange);

    Station next(StationSetup{.commandLine = c.commandLine, .home = s.home});
    App& later = next.app;
    ASSERT_TRUE(LoadConfig(later)) << c.answer;
    EXPECT_EQ(ConfigLines(later), ConfigLines(app));
  }
  Station s("HF{Enter}");
  SaveConfig(s.app);
  // The remembered name keeps its padding blank, though the file is found as .HF.
  EXPECT_EQ(s.app.settings.configFileName, "\\CFIG66a.HF ");
}

}  // namespace
}  // namespace toka
