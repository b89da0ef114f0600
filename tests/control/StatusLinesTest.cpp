/*
 * Checks the two status lines at the bottom of the screen and the notices in its top rows by
 * drawing them on a headless station and reading back text rows and frame pixels. Settings and
 * times are changed first, then the draw call runs; DrawStatusLine also draws the controls line
 * below it. TopRowNotices is run repeatedly on one station where it must take away what an earlier
 * run drew. The functions that build text or decide without drawing, such as DeviceField,
 * CountdownsText and CheckDigipeat, are called on plain structures, with the current time passed
 * in where it matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Commands.h"
#include "control/Prompt.h"
#include "control/TextOut.h"
#include "map/MapView.h"
#include "support/Station.h"

namespace toka {
namespace {

// A station with a TNC.
struct Station : testing::Station {
  // Needed because drawing the controls line without a TNC switches transmit off, which would
  // spoil the defaults checked below.
  Station() { app.settings.tncInUse = true; }
};

TEST(ControlsLine, DefaultsOfAFreshStation) {
  Station s;
  DrawControlsLine(s.app);
  EXPECT_EQ(s.Row(24),
            " XMT | LOG | UP | DR | cw | PFL| BCNS | VHF |FADE| VIA " + Fit("RELAY", 24) + " ");
  EXPECT_TRUE(s.Framed(0, 23 * 14, 639, 24 * 14 - 1, 12));
}

TEST(ControlsLine, FieldsFollowTheSwitches) {
  struct Case {
    const char* name;
    std::function<void(Settings&)> set;
    int column;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"transmit off", [](Settings& s) { s.transmitOn = false; }, 1, " xmt "},
      {"auto-log off", [](Settings& s) { s.autoLog = false; }, 6, "| log "},
      {"uplinks off", [](Settings& s) { s.uplinksOn = false; }, 12, "| up "},
      {"dead reckoning off", [](Settings& s) { s.deadReckoning = false; }, 17, "| dr "},
      {"Morse DX frequency", [](Settings& s) { s.morseDxFreq = true; }, 22, "|FREQ"},
      {"30 ft filter", [](Settings& s) { s.posFilter30ft = true; }, 27, "| pfl"},
      {"IGNORE, beacon log set", [](Settings& s) { s.ignore = true; }, 32, "|*SPCL*"},
      {"IGNORE, beacon log clear",
       [](Settings& s) {
         s.ignore = true;
         s.beaconLog = false;
       },
       32, "| othr "},
      {"DX cluster whatever the others",
       [](Settings& s) {
         s.dxCluster = true;
         s.ignore = true;
         s.beaconLog = false;
       },
       32, "| *DX* "},
      {"HF", [](Settings& s) { s.hf = true; }, 39, "| HF  "},
      {"Fade off", [](Settings& s) { s.fadeOn = false; }, 45, "|fade"},
      {"path of 30 cut to 24",
       [](Settings& s) { s.unprotoPath = "WIDE1-1,WIDE2-2,WIDE3-3,ABCDEF"; }, 50,
       "| VIA WIDE1-1,WIDE2-2,WIDE3-3, "},
  };
  for (const Case& c : cases) {
    Station s;
    c.set(s.app.settings);
    DrawControlsLine(s.app);
    // Columns count from 1, hence the - 1. In the path case 49 characters come before, then 6 for
    // "| VIA ", the first 24 of the path's 30 and a blank, which fills the 80 columns.
    EXPECT_EQ(s.Row(24).substr(c.column - 1, c.shown.size()), c.shown) << c.name;
  }
}

TEST(ControlsLine, NoTncSwitchesTransmitOffForGood) {
  Station s;
  s.app.settings.tncInUse = false;
  // Drawing has a side effect here: it clears transmitOn itself. Bringing the TNC back does not
  // restore it, so the second draw still shows xmt.
  DrawControlsLine(s.app);
  EXPECT_EQ(s.Row(24).substr(0, 5), " xmt ");
  EXPECT_FALSE(s.app.settings.transmitOn);
  s.app.settings.tncInUse = true;
  DrawControlsLine(s.app);
  EXPECT_EQ(s.Row(24).substr(0, 5), " xmt ");
}

TEST(StatusLine, DefaultsThenControlsLineAndBothBoxes) {
  Station s;
  DrawStatusLine(s.app);
  EXPECT_EQ(s.Row(23), Fit("| TNC | ScrnSvr | 15 | P-rate 30 / 600 |dgps| MYA RELAY      | TOK "
                           "| BEEPS ",
                           80));
  EXPECT_EQ(s.Row(24).substr(0, 5), " XMT ");
  EXPECT_TRUE(s.Framed(0, 22 * 14 - 1, 639, 23 * 14, 12));
  EXPECT_TRUE(s.Framed(0, 23 * 14, 639, 24 * 14 - 1, 12));
}

TEST(StatusLine, LeavesNothingOfATypedPromptOnItsRow) {
  testing::Station s("20{Enter}");
  InputLine(s.app, "Speed in WPM");
  DrawStatusLine(s.app);
  const testing::Frame f = s.Screen();
  int yellow = 0;
  for (int y = 22 * 14 - 1; y <= 23 * 14; ++y)
    for (int x = 0; x < f.width; ++x) yellow += f.pixels[y * f.width + x] == 14;
  EXPECT_EQ(yellow, 0) << "pixels of the prompt's frame";
  EXPECT_TRUE(s.Framed(0, 22 * 14 - 1, 639, 23 * 14, 12));
}

TEST(StatusLine, FollowsFortyThreeRows) {
  Station s;
  s.Use43Rows();
  DrawStatusLine(s.app);
  // The lines keep their distance from the bottom: rows 23 and 24 of 25 become 41 and 42 of 43,
  // and the frames use height 8.
  EXPECT_EQ(s.Row(41).substr(0, 6), "| TNC ");
  EXPECT_EQ(s.Row(42).substr(0, 5), " XMT ");
  EXPECT_TRUE(s.Framed(0, 40 * 8 - 1, 639, 41 * 8, 12));
  EXPECT_TRUE(s.Framed(0, 41 * 8, 639, 42 * 8 - 1, 12));
}

TEST(StatusLine, OtherFields) {
  Station s;
  Settings& st = s.app.settings;
  st.screenSaver = true;
  st.dgps = true;
  st.beepsOff = true;
  st.devicePeriod = 20;
  st.deviceTxPeriod = 300;
  st.alias = "WIDE-AREA-DIGI";
  s.app.screen.morseSpeed = 8;
  s.app.screen.mapListName = "MAPLIST.HF ";
  // For the switches capitals mean on and lower case off, so beepsOff gives beeps. The alias is
  // cut to 11 characters, and the list name shows as its extension.
  EXPECT_EQ(StatusLineText(s.app),
            "| TNC | SCRNSVR | 8 | P-rate 20 / 300 |DGPS| MYA WIDE-AREA-D| HF  | beeps ");
}

TEST(StatusLine, DeviceFieldLastConfiguredWins) {
  struct Case {
    const char* name;
    std::function<void(Settings&)> set;
    std::string field;
  };
  const std::vector<Case> cases = {
      {"nothing", [](Settings&) {}, "| TNC "},
      {"weather station alone", [](Settings& s) { s.wxStation = true; }, "| WX  "},
      {"weather station and GPS",
       [](Settings& s) {
         s.wxStation = true;
         s.gps = true;
       },
       "| GPS "},
      {"mouse alone", [](Settings& s) { s.mouse = true; }, "| T/M "},
      {"DF unit", [](Settings& s) { s.dfFlag = 99; }, "| DF  "},
      {"HSP alone", [](Settings& s) { s.hsp = true; }, "| hsp "},
      {"HSP with SPM",
       [](Settings& s) {
         s.hsp = true;
         s.spm = true;
       },
       "| HSP "},
      {"street map", [](Settings& s) { s.streetMap = true; }, "|STRTS"},
      {"ARNAV over GPS",
       [](Settings& s) {
         s.gps = true;
         s.arnav = true;
       },
       "|ARNAV"},
  };
  for (const Case& c : cases) {
    Settings s;
    c.set(s);
    EXPECT_EQ(DeviceField(s), c.field) << c.name;
  }
}

TEST(Countdown, TwoCharacterForms) {
  const std::vector<std::pair<long long, std::string>> cases = {
      {7, "7 "},  {0, "0 "},   {42, "42"},  {-42, "42"}, {-5, "5 "},  {98, "98"},
      {99, "1m"}, {150, "2m"}, {599, "9m"}, {600, ">9"}, {700, ">9"},
  };
  // Up to 98 the seconds are shown, padded to two characters; from 99 whole minutes, so 150 gives
  // 2m and 599 gives 9m; from 600 on >9. Negative values drop the sign and keep their first two
  // digits.
  for (auto& [v, text] : cases) EXPECT_EQ(CountdownText(v), text) << v;
}

TEST(Countdown, ObjectsAndMessagesOnlyWhenPending) {
  double now = 1000;
  TransmitTimes t;
  t.beaconDue = 1007;
  t.positionDue = 1150;
  t.objectDue = 1700;
  t.messageDue = 1000 - 42.5f;  // overdue: taken downwards to -43
  // The first three dues lie 7, 150 and 700 seconds ahead, giving 7, 2m and >9. Eight blanks keep
  // the places of the object and message fields, so the text stays 15 characters wide.
  EXPECT_EQ(CountdownsText(t, now), "B7  P2m" + Space(8));
  t.objectsPending = true;
  // messageCount alone shows nothing; M43 needs messagesPending as well, and goes again when the
  // count is 0.
  t.messageCount = 1;
  EXPECT_EQ(CountdownsText(t, now), "B7  P2m O>9    ");
  t.messagesPending = true;
  EXPECT_EQ(CountdownsText(t, now), "B7  P2m O>9 M43");
  t.messageCount = 0;
  EXPECT_EQ(CountdownsText(t, now), "B7  P2m O>9    ");
}

TEST(TopRow, WithoutTncOnlyTheTimeAndNoVisibleFrame) {
  Station s;
  s.app.settings.tncInUse = false;
  s.app.lists.receiptStamp = "141030 ";
  // A coloured frame is put there first; on an empty screen the black one would prove nothing.
  s.platform.display().box(404, 0, 639, 14, 12, false);  // the frame of a transmitting station
  TopRowNotices(s.app);
  // The stamp 141030 is shown without its first two digits. The 8 characters and 21 blanks fill
  // columns 52 to 80, which clears the countdowns' place.
  EXPECT_EQ(s.Row(1).substr(51), "At 1030 " + Space(21));
  EXPECT_TRUE(s.Framed(404, 0, 639, 14, 0)) << "the frame is drawn in black";
  EXPECT_TRUE(s.Screen().OnlyTextIn(0, 14)) << "no other frame";
}

TEST(TopRow, WithoutTncTheRedrawNoticeGoesWithTheNextRun) {
  Station s;
  s.app.settings.tncInUse = false;
  s.app.lists.receiptStamp = "141030 ";
  PrintAt(s.app, 1, 54, " ReDrawing DCAREA.MAP");
  TopRowNotices(s.app);
  EXPECT_EQ(s.Row(1).substr(51), "At 1030 " + Space(21));
}

TEST(TopRow, TransmitStateFramesTheCountdowns) {
  for (bool on : {true, false}) {
    Station s;
    s.app.settings.transmitOn = on;
    s.app.settings.utcClock = true;
    s.app.lists.receiptStamp = "142359 ";
    TopRowNotices(s.app);
    // Due at midnight, 37800 s overdue at 10:30: the countdowns show "37".
    EXPECT_EQ(s.Row(1).substr(51),
              std::string("At 2359z") + (on ? " ToGo:" : " OFF! ") + "B37 P37" + Space(8))
        << on;
    EXPECT_TRUE(s.Framed(404, 0, 639, 14, on ? 12 : 13));
  }
}

TEST(TopRow, SpecialNotices) {
  Station s;
  s.app.lists.tracked = 3;
  TopRowNotices(s.app);
  EXPECT_EQ(s.Row(1).substr(22, 23), " AUTO-TRACK MODE IS ON ");
  EXPECT_TRUE(s.Framed(180, 0, 354, 14, 14));

  Station dx;
  dx.app.settings.dxCluster = true;
  TopRowNotices(dx.app);
  EXPECT_EQ(dx.Row(1).substr(17, 25), " DX CLUSTER MODE  IS ON  ");
}

TEST(TopRow, ModeWordOnlyOnTheMapLastOneWins) {
  Station s;
  s.app.settings.gridSquare = true;
  s.app.settings.slaveMode = true;
  s.app.screen.screenMode = "POSITS";
  TopRowNotices(s.app);
  EXPECT_EQ(s.Row(4), Space(80));
  // Both modes were on all along; the change of screen mode brings the word up, and Slave wins
  // over the grid square.
  s.app.screen.screenMode = "MAP";
  TopRowNotices(s.app);
  EXPECT_EQ(s.Row(4).substr(0, 16), " Mode    Slave  ");
  EXPECT_TRUE(s.Framed(0, 3 * 14, 123, 4 * 14, 14));

  Settings m;
  EXPECT_EQ(ModeWord(m), "");
  m.amtor = true;
  EXPECT_EQ(ModeWord(m), "AMTOR  ");
  m.ignore = true;
  EXPECT_EQ(ModeWord(m), "IGNORE ");
}

TEST(TopRow, ModeWordGoesWhenTheLastModeIsSwitchedOff) {
  Station s;
  s.app.screen.screenMode = "MAP";
  s.app.settings.amtor = true;
  TopRowNotices(s.app);
  ASSERT_EQ(s.Row(4).substr(0, 16), " Mode    AMTOR  ");
  s.app.settings.amtor = false;
  TopRowNotices(s.app);
  EXPECT_EQ(s.Row(4).substr(0, 16), Space(16));
  EXPECT_TRUE(s.Framed(0, 3 * 14, 123, 4 * 14, 0));
}

TEST(TopRow, TrackNoticeLeavesTheMapWhenTrackingEnds) {
  Station s;
  s.app.screen.screenMode = "MAP";
  s.app.lists.tracked = 2;
  TopRowNotices(s.app);
  ASSERT_EQ(s.Row(1).substr(22, 23), " AUTO-TRACK MODE IS ON ");
  s.app.lists.tracked = -1;
  TopRowNotices(s.app);
  EXPECT_EQ(s.Row(1).substr(22, 23), Space(23));
  EXPECT_TRUE(s.Framed(180, 0, 354, 14, 0));
}

// A redraw in between has already taken the word off: switching the mode
// off then must not blank the map drawn under it.
TEST(TopRow, AModeWordGoneWithARedrawLeavesTheMapAlone) {
  Station s;
  s.ShowSmallMap(64);
  s.app.settings.amtor = true;
  TopRowNotices(s.app);
  ASSERT_EQ(s.Row(4).substr(0, 16), " Mode    AMTOR  ");
  ShowMap(s.app);
  // This stands where the mode word was, so a late erase would change it. Pixels are compared too,
  // as blanking could touch map lines that the text rows do not show.
  PrintAt(s.app, 4, 1, "map text");
  const testing::Frame before = s.Screen();
  s.app.settings.amtor = false;
  TopRowNotices(s.app);
  const testing::Frame after = s.Screen();
  EXPECT_EQ(after.rows[3], before.rows[3]);
  const auto row4 = [&](const testing::Frame& f) {
    return std::vector<std::uint8_t>(f.pixels.begin() + 3 * 14 * f.width,
                                     f.pixels.begin() + 4 * 14 * f.width);
  };
  EXPECT_EQ(row4(after), row4(before));
}

TEST(TopRow, QueuedQueryGoesOutOnTwoRuns) {
  Station s;
  s.app.settings.queryRepeat = 2;
  TopRowNotices(s.app);
  EXPECT_EQ(s.app.settings.queryRepeat, 1);
  // The count drops by one per run: 2, 1, 0. The third run must leave it at 0 instead of counting
  // below.
  TopRowNotices(s.app);
  TopRowNotices(s.app);
  EXPECT_EQ(s.app.settings.queryRepeat, 0);

  Station none;
  none.app.settings.tncInUse = false;
  none.app.settings.queryRepeat = 2;
  TopRowNotices(none.app);
  EXPECT_EQ(none.app.settings.queryRepeat, 2);
}

TEST(TopRow, DigipeatCheck) {
  struct Case {
    const char* name;
    std::function<void(Settings&, TransmitTimes&)> set;
    DigipeatCheck found;
  };
  // Sent at 1000 and a digipeat heard at 1001; now 1013 unless changed.
  const std::vector<Case> cases = {
      {"seen", [](Settings&, TransmitTimes&) {}, DigipeatCheck::Seen},
      {"missed", [](Settings&, TransmitTimes& t) { t.lastDigipeatHeard = 900; },
       DigipeatCheck::Missed},
      {"12 s not passed", [](Settings&, TransmitTimes& t) { t.lastTransmit = 1001; },
       DigipeatCheck::NotDue},
      {"re-armed after the check", [](Settings&, TransmitTimes& t) { t.lastTransmit = 1913; },
       DigipeatCheck::NotDue},
      {"no TNC", [](Settings& s, TransmitTimes&) { s.tncInUse = false; }, DigipeatCheck::NotDue},
      {"transmit off", [](Settings& s, TransmitTimes&) { s.transmitOn = false; },
       DigipeatCheck::NotDue},
      {"path too short", [](Settings& s, TransmitTimes&) { s.unprotoPath = "AB"; },
       DigipeatCheck::NotDue},
  };
  for (const Case& c : cases) {
    Settings s;
    s.tncInUse = true;
    TransmitTimes t;
    t.lastTransmit = 1000;
    t.lastDigipeatHeard = 1001;
    c.set(s, t);
    // Sent at 1000, 1013 is 13 s later and the check is due; sent at 1001 it is exactly 12 s,
    // which is not enough. A send time of 1913 lies 900 s ahead of now, so it holds the check off.
    EXPECT_EQ(CheckDigipeat(s, t, 1013), c.found) << c.name;
  }
}

}  // namespace
}  // namespace toka
