/*
 * Feeds scripted keys through RunCommandKey and checks the settings, lists and screen rows that
 * the menus change. NextKey takes the command key from the script, and the menu it opens reads its
 * answers from what remains, so a string such as CWS20 passes through two menus and a prompt. The
 * menu tables are also inspected directly, for agreement between their keys and their texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>

#include "control/App.h"
#include "control/Commands.h"
#include "control/Menus.h"
#include "core/Text.h"
#include "support/Station.h"

namespace toka {
namespace {

// A station with a TNC, keys typed.
struct TncStation : testing::Station {
  // The base takes the key script; an empty one leaves the test to type later or to call a menu
  // itself.
  explicit TncStation(const std::string& keys = "") : Station(keys) {
    app.settings.tncInUse = true;
  }
  // A menu clears its row when it closes, so the text is looked for among the rows seen during the
  // run and not on the final screen. The whole padded row has to match, prompt included.
  bool Asked(std::string_view menuText) const {
    return SawRow(Fit(" " + std::string(menuText) + " ? _", 80));
  }
};

// What a menu could change, as one comparable text.
std::string Fingerprint(const App& a) {
  // A change to something not listed here goes unnoticed by the tests that compare fingerprints,
  // so a setting newly reachable from a menu has to be added. For the two lists it is the counts
  // that are compared, not the records.
  const Settings& s = a.settings;
  std::string f;
  for (bool b : {s.transmitOn, s.beaconLog, s.dxCluster, s.fadeOn, s.autoLog, s.hf, s.posFilter30ft,
                 s.deadReckoning, s.uplinksOn, s.morseDxFreq})
    f += b ? '1' : '0';
  f += s.unprotoPath + "|" + NumText(s.mapLat) + NumText(s.mapLon) + NumText(s.mapRange);
  f += a.screen.mapListName + "|" + a.screen.screenMode + NumText(a.screen.morseSpeed);
  f += NumText(a.lists.plistCount) + NumText(a.lists.latestCount);
  return f;
}

// CW opens a second menu from the first. The upper limit of 21 seconds shows that just one menu
// ran out its 20 seconds: had both done so, the wait would be about 40.
TEST(Menus, LeftAloneForTwentySecondsCloseWithoutAction) {
  for (std::string key : {"C", "CW", "F", "I", "O", "W", "J"}) {
    TncStation s(key);
    std::string before = Fingerprint(s.app);
    double start = s.Elapsed();
    RunCommandKey(s.app, s.NextKey());
    double waited = s.Elapsed() - start;
    EXPECT_GE(waited, 20) << key;  // the last menu is the one left alone
    EXPECT_LT(waited, 21) << key;
    EXPECT_EQ(Fingerprint(s.app), before) << key;
    EXPECT_EQ(s.Row(25), Space(80)) << key;  // the menu row is cleared
  }
}

// Unlike the test above, the menus here get an answer, and the state must still come out
// unchanged.
TEST(Menus, EnterClosesWithoutAction) {
  for (std::string keys : {"C{Enter}", "F{Enter}", "J{Enter}", "W{Enter}"}) {
    TncStation s(keys);
    std::string before = Fingerprint(s.app);
    RunCommandKey(s.app, s.NextKey());
    EXPECT_EQ(Fingerprint(s.app), before) << keys;
  }
}

TEST(Menus, ExactTextsOnTheBottomRow) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"C", "CONTROLS:   Bcns, DX, Fade, HF, loG, Othr, PosFil, dR, Xmt, Uplnks, VHF, cW"},
      {"CW", "CW COMMANDS:  Enable,  Disable,  FREQ(dx), Setspeed, Test"},
      {"F", "FILE CMDs: Append, ChgMpLst, DOS, Load, OrderLsts, Replay, Save, ZeroMem"},
      {"I", "INPUTS:  AddOBJ, DF-brg/sig, My-pos, PwrHtGain"},
      {"O", "OPERATIONS:  COMM, Digipath, Find, Ping, Query, ReplayTrks, UnprotoVIA"},
      {"OC", "COMMunicate with GPS, WX, DF or TNC port"},
      {"W", "WX cmds:  Alarms, EnterWX, GetNWSsites, LoadWXfile, Query, ShowNWSsites"},
      {"J", "SHOW JUST:  Latest, Mobiles, WX or Symbol"},
  };
  for (auto& [keys, text] : cases) {
    TncStation s(keys);
    RunCommandKey(s.app, s.NextKey());
    EXPECT_TRUE(s.Asked(text)) << keys;
  }
  // The plots menu is called directly and needs no command key; its empty script leaves it to
  // close by itself.
  TncStation plots;
  PlotsMenu(plots.app);
  EXPECT_TRUE(plots.Asked("PLOTS:  CAP, DF, FadeDF, GridSq, Heard, NotHrd, PwrHtGn, RngRngs"));
}

// Each key of a menu is a capital of its text, and no key is bound twice.
TEST(Menus, KeysAreTheCapitalsOfTheirText) {
  for (const Menu* m : {&ControlsMenuTable(), &CwMenuTable(), &FileMenuTable(), &InputsMenuTable(),
                        &PlotsMenuTable(), &OperationsMenuTable(), &WxMenuTable()}) {
    std::string seen;
    // The title before the colon is cut off, so that a key cannot pass by matching a capital
    // there: the W of "WX cmds" does not count for the weather menu.
    std::string_view body = m->text.substr(m->text.find(':'));
    for (const MenuItem& item : m->items) {
      EXPECT_NE(body.find(item.key), std::string_view::npos) << m->text << " " << item.key;
      EXPECT_EQ(seen.find(item.key), std::string::npos) << m->text << " " << item.key;
      EXPECT_NE(item.run, nullptr);
      seen += item.key;
    }
    EXPECT_EQ(FindMenuItem(*m, ""), nullptr);
    // The whole answer has to match. The file menu has an item under Z, which ZZ must not reach.
    EXPECT_EQ(FindMenuItem(*m, "ZZ"), nullptr);
  }
}

TEST(ControlsMenu, EachKeySetsItsSwitch) {
  struct Case {
    std::string keys;
    std::function<void(App&)> set;
    std::function<bool(const App&)> check;
  };
  auto none = [](App&) {};
  // The two H rows differ in the case of the key and in the path: RELAY,WIDE becomes NONE, while
  // WIDE2-2 stays. V turns NONE back into RELAY. A Morse speed of 0 or one that is no number ends
  // at 15. F in the CW menu gives false outside DX mode and true within it.
  const std::vector<Case> cases = {
      {"CB",
       [](App& a) {
         a.settings.beaconLog = false;
         a.settings.dxCluster = true;
       },
       [](const App& a) { return a.settings.beaconLog && !a.settings.dxCluster; }},
      {"CO", [](App& a) { a.settings.dxCluster = true; },
       [](const App& a) { return !a.settings.beaconLog && !a.settings.dxCluster; }},
      {"CD", none,
       [](const App& a) {
         const Settings& s = a.settings;
         return s.dxCluster && !s.beaconLog && s.mapLat == 15 && s.mapLon == 0 &&
                s.mapRange == 8192;
       }},
      {"CF", none, [](const App& a) { return !a.settings.fadeOn; }},
      {"CG", none, [](const App& a) { return !a.settings.autoLog; }},
      {"CH", [](App& a) { a.settings.unprotoPath = "RELAY,WIDE"; },
       [](const App& a) { return a.settings.hf && a.settings.unprotoPath == "NONE"; }},
      {"Ch", [](App& a) { a.settings.unprotoPath = "WIDE2-2"; },
       [](const App& a) { return a.settings.hf && a.settings.unprotoPath == "WIDE2-2"; }},
      {"CV",
       [](App& a) {
         a.settings.hf = true;
         a.settings.unprotoPath = "NONE";
       },
       [](const App& a) { return !a.settings.hf && a.settings.unprotoPath == "RELAY"; }},
      {"CP", none, [](const App& a) { return a.settings.posFilter30ft; }},
      {"CR", none, [](const App& a) { return !a.settings.deadReckoning; }},
      {"CU", none, [](const App& a) { return !a.settings.uplinksOn; }},
      {"CX", none, [](const App& a) { return !a.settings.transmitOn; }},
      {"Cxcx", none, [](const App& a) { return a.settings.transmitOn; }},
      {"CWS20{Enter}", none, [](const App& a) { return a.screen.morseSpeed == 20; }},
      {"CWS0{Enter}", none, [](const App& a) { return a.screen.morseSpeed == 15; }},
      {"CWSfast{Enter}", none, [](const App& a) { return a.screen.morseSpeed == 15; }},
      {"CWF", none, [](const App& a) { return !a.settings.morseDxFreq; }},
      {"CWF", [](App& a) { a.settings.dxCluster = true; },
       [](const App& a) { return a.settings.morseDxFreq; }},
  };
  for (const Case& c : cases) {
    TncStation s(c.keys);
    c.set(s.app);
    // Each round takes one command key and the menus consume their own answers, so "Cxcx" runs two
    // commands and toggles the transmitter off and on again. An empty key ends the loop.
    for (std::string key; !(key = s.NextKey()).empty();) RunCommandKey(s.app, key);
    EXPECT_TRUE(c.check(s.app)) << c.keys;
  }
}

TEST(ControlsMenu, LeavingDxModeRestoresTheHomeViewAndBlanksTheRawHeaders) {
  TncStation s("CD");
  Settings& st = s.app.settings;
  StationLists& l = s.app.lists;
  st.dxCluster = true;
  // Set to false so that the check below can see B switch it on.
  st.beaconLog = false;
  // Latitude, longitude and range, in that order; the three values are unlike those of the DX
  // view, so a view left in place would fail.
  st.homeView = {38.5f, 77.25f, 64};
  l.plistCount = 2;
  // Three headers are stored for a count of two. Entries 1 and 2 must be blanked and entry 3,
  // beyond the count, kept, which pins the end of the clearing loop.
  for (int i = 1; i <= 3; ++i) StoreRecord(l.rawHeaders[i], "N0HDR>APRS,WIDE", kRawHeaderWidth);
  RunCommandKey(s.app, s.NextKey());
  EXPECT_FALSE(st.dxCluster);
  EXPECT_TRUE(st.beaconLog);
  EXPECT_EQ(st.mapLat, 38.5f);
  EXPECT_EQ(st.mapLon, 77.25f);
  EXPECT_EQ(st.mapRange, 64);
  EXPECT_EQ(l.rawHeaders[1], Space(kRawHeaderWidth));
  EXPECT_EQ(l.rawHeaders[2], Space(kRawHeaderWidth));
  EXPECT_EQ(Left(l.rawHeaders[3], 5), "N0HDR");
  EXPECT_EQ(s.Row(24).substr(31, 7), "| BCNS ");  // controls line redrawn
}

TEST(ControlsMenu, NewMorseSpeedReplacesItsPromptOnTheStatusLine) {
  TncStation s("CWS20{Enter}");
  RunCommandKey(s.app, s.NextKey());
  // The first 22 columns take in the bar after the speed, so a remnant of the prompt up to there
  // would show.
  EXPECT_EQ(s.Row(23).substr(0, 22), "| TNC | ScrnSvr | 20 |");
  EXPECT_EQ(s.Row(24).substr(0, 5), " XMT ");
}

TEST(ControlsMenu, LeavingDxModeBlanksItsTopRowNotice) {
  for (std::string keys : {"CD", "CB", "CO", "{Alt-S}MI"}) {
    TncStation s(keys);
    s.app.settings.dxCluster = true;
    // Draws the notice first, and the assertion makes sure it is there; otherwise blank columns
    // afterwards would prove nothing. Index 17 with length 25 is columns 18 to 42.
    TopRowNotices(s.app);
    ASSERT_EQ(s.Row(1).substr(17, 25), " DX CLUSTER MODE  IS ON  ");
    RunCommandKey(s.app, s.NextKey());
    EXPECT_FALSE(s.app.settings.dxCluster) << keys;
    EXPECT_EQ(s.Row(1).substr(17, 25), Space(25)) << keys;
  }
}

// The DX mail shares the raw-header storage: leaving DX-cluster mode by any
// key gives it back to the headers, so that neither the DIGIPEATERS rows nor
// the mail screen of a later DX session shows the other's lines.
TEST(ControlsMenu, LeavingDxModeDropsTheDxMail) {
  for (std::string keys : {"CD", "CB", "CO", "{Alt-S}MI"}) {
    TncStation s(keys);
    StationLists& l = s.app.lists;
    s.app.settings.dxCluster = true;
    l.plistCount = 1;
    l.latestCount = 4;
    for (int i = 1; i <= 3; ++i)
      StoreRecord(l.rawHeaders[i], "  10" + std::to_string(i) + " 42 ALL 1-Dec Z W3ABC >news",
                  kRawHeaderWidth);
    l.dxMailCount = 3;
    StoreRecord(l.rawHeaders[4], "*N0HDR>APRS,WIDE", kRawHeaderWidth);
    RunCommandKey(s.app, s.NextKey());
    ASSERT_FALSE(s.app.settings.dxCluster) << keys;
    EXPECT_EQ(l.dxMailCount, 0) << keys;
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(l.rawHeaders[i], Space(kRawHeaderWidth)) << keys << i;
    EXPECT_EQ(Left(l.rawHeaders[4], 6), "*N0HDR") << keys;
  }
}

TEST(FileMenu, ChangeMapListExtension) {
  // The answer is put in upper case and padded to three characters, so x gives "X" and two blanks.
  // An empty answer or one of four letters leaves the name at MAPLIST.TOK.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"gps", "MAPLIST.GPS"}, {"x", "MAPLIST.X  "}, {"", "MAPLIST.TOK"}, {"abcd", "MAPLIST.TOK"}};
  for (auto& [answer, name] : cases) {
    TncStation s("FC" + answer + "{Enter}");
    RunCommandKey(s.app, s.NextKey());
    EXPECT_EQ(s.app.screen.mapListName, name) << answer;
    EXPECT_TRUE(s.SawText("Current MAPLIST is MAPLIST.TOK.  Enter another extension"));
  }
}

TEST(FileMenu, ShellComesBackToTheGraphicsLayout) {
  TncStation s("FD");
  // Starting from 43 rows makes the return to 25 rows of 14 pixels visible.
  s.Use43Rows();
  s.app.screen.screenMode = "POSITS";
  RunCommandKey(s.app, s.NextKey());
  EXPECT_TRUE(s.SawText("To return to TOKA, be sure you are in TOKA directory and type EXIT..."));
  EXPECT_EQ(s.app.screen.textRows, 25);
  EXPECT_EQ(s.app.screen.rowHeight, 14);
  // The list it was called from is gone: Enter must not act on its rows.
  EXPECT_EQ(s.app.screen.screenMode, "OTHR");
}

TEST(FileMenu, ZeroMemClearsTheStations) {
  TncStation s("FZ");
  // Setting the counts is enough here, since they say how many entries the lists hold; no records
  // are stored.
  s.app.lists.plistCount = 3;
  s.app.lists.latestCount = 4;
  RunCommandKey(s.app, s.NextKey());
  EXPECT_EQ(s.app.lists.plistCount, 0);
  EXPECT_EQ(s.app.lists.latestCount, 0);
}

// Loading the weather-service stations keeps the map range inside 32..256
// miles; the map on the screen is then drawn at that range.
TEST(WxMenu, GetSitesRedrawsAMapWhoseRangeItClipped) {
  // One range above the limits, one below and one inside: 1024 becomes 256, 16 becomes 32 and 128
  // stays.
  for (const Single range : {1024.0f, 16.0f, 128.0f}) {
    TncStation s;
    s.ShowSmallMap(range);
    s.app.map.view.cursorLat = 39.5f;  // the user moved the cursor
    // The keys are typed after the map and the cursor are in place, so the command finds both as a
    // user would have left them.
    s.Type("WG");
    RunCommandKey(s.app, s.NextKey());
    const Single kept = std::clamp(range, 32.0f, 256.0f);
    EXPECT_EQ(s.app.settings.mapRange, kept);
    // The scale follows from the clipped range: 256 gives 39.0625 pixels per degree and 32 gives
    // 312.5. A map left at its old range would keep the old scale.
    EXPECT_EQ(s.app.map.view.pixelsPerDegree, 10000 / kept) << range;
    // The number is set flush right in four columns, which keeps the text at 14 characters for
    // two-digit and three-digit ranges alike.
    EXPECT_EQ(s.Row(1).substr(0, 14), " Rng" + Right("  " + Str(kept), 4) + " Miles") << range;
    // The redraw must not move the cursor back to the centre.
    EXPECT_EQ(s.app.map.view.cursorLat, 39.5f) << range;
    // The scratch home has no SYSTEM folder: the load's notice is not drawn over.
    EXPECT_EQ(s.Row(1).substr(51, 29), "ERROR! Check your TOKA SUBDIR") << range;
  }
}

TEST(WxMenu, ShowSitesIsNotBuilt) {
  TncStation s("WS");
  RunCommandKey(s.app, s.NextKey());
  EXPECT_NE(s.Row(23).find("Not yet implemented.."), std::string::npos);
}

}  // namespace
}  // namespace toka
