/*
 * Runs the first-run dialog and the setup menu from key scripts and checks the settings, screen
 * messages, beeps and saved file that result. Most tests are tables: a row gives the keys and a
 * check, and the loop builds a new Station, runs the dialog or menu and calls the check on the
 * application. The scripts must match the order of the questions exactly, since a question added
 * or dropped shifts the later answers, and a key left over fails the test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "control/App.h"
#include "control/Config.h"
#include "control/Setup.h"
#include "core/Text.h"
#include "support/Station.h"

namespace toka {
namespace {

using testing::Station;

TEST(FirstRunSetup, AnsweredDialogWritesTheExpectedFile) {
  // The answers are, in order, call sign, TNC port, baud, band, TNC type, clock, zone and device
  // port. The other scripts for this dialog follow the same order.
  Station s("N0CALL{Enter}1{Enter}9600{Enter}VHF{Enter}KAM{Enter}L{Enter}-5{Enter}N{Enter}");
  App& app = s.app;
  FirstRunSetup(app);
  // Queued only once the dialog has returned, so this Enter is there for SaveConfig and cannot be
  // taken as an answer to the dialog.
  s.Type("{Enter}");
  ASSERT_TRUE(SaveConfig(app));
  // Compared byte for byte, blanks included. Numbers have a sign column and a trailing blank, so 0
  // is " 0 " and -1 is "-1 ". In the line starting with 120 the first five values are padded to 14
  // columns each: " 120 " takes 9 blanks, "-60 " takes 10 and " 0 " takes 11.
  std::string expected =
      "N0CALL    141030 @141030/0000.00N/00000.00W/NewUser\r\n"
      "N0CALL    141030 @141030/TOKA 6.7 on line.\r\n"
      "MAPLIST.TOK\r\n"
      "COM1:,TNC\r\n"
      " 0 ,-1 \r\n"
      "-1 ,9600, 0 \r\n"
      " 0 , 0 , 8192 \r\n"
      " 750 , Maximum time period between packets\r\n"
      "RELAY\r\n"
      ", 0 \r\n"
      " 0 ,NONE\r\n"
      " 0 , 0 ,\r\n"
      " 0 , 0 \r\n"
      " 0 , 0 \r\n"
      " 30 , 600 \r\n"
      " 0 , 0 \r\n"
      "-1 ,-1 ,-1 \r\n"
      "-1 ,-1 \r\n"
      "-5 , 0 ,-1 \r\n"
      " 0 , 0 \r\n"
      " 0 , 15 \r\n"
      " 0 , 0 \r\n"
      " 0 \r\n"
      " 120 " +
      std::string(9, ' ') + "-60 " + std::string(10, ' ') + " 99 " + std::string(10, ' ') + " 99 " +
      std::string(10, ' ') + " 0 " + std::string(11, ' ') +
      " 1024 \r\n"
      "RELAY, 25 \r\n"
      " 0 \r\n"
      " 0 , 0 \r\n";
  for (int i = 28; i <= 40; ++i) expected += "\r\n";  // no saved paths
  expected += " 0  0  0 \r\n 0  0  0 \r\n 0  0  0 \r\n 0  0  0 \r\n";
  EXPECT_EQ(s.ReadHome("\\CFIG66A.TOK"), expected);
  EXPECT_EQ(app.screen.screenMode, "MAP");
  EXPECT_TRUE(app.settings.firstRun);
  EXPECT_FALSE(app.settings.autoLog);
  EXPECT_EQ(app.settings.queryRepeat, 2);
  EXPECT_EQ(s.Beeps(), 0);
}

// One scripted run of the first-run dialog. The check gets a const App because it may only look at
// the result.
struct DialogCase {
  std::string name;
  std::string keys;
  std::function<void(const App&)> check;
};

// Call sign, TNC questions and clock for a TNC on COM1, then the device port.
const std::string kTnc1 = "W1AW{Enter}1{Enter}{Enter}{Enter}{Enter}L{Enter}-5{Enter}";

TEST(FirstRunSetup, FollowsEachAnswer) {
  // The zone rows pin down the limits: 11.5 is taken, while 12 and -12 are refused and leave -5,
  // as an empty or blank answer does. An answer of N or none for the TNC skips the questions on
  // baud, band and TNC type, so those scripts are shorter.
  std::vector<DialogCase> cases = {
      {"short call, no TNC", "AB{Enter}none{Enter}L{Enter}-5{Enter}{Enter}",
       [](const App& a) {
         // A two-letter call is not accepted; NOCALL takes its place, padded to nine characters in
         // the setting and to ten in the station record.
         EXPECT_EQ(a.settings.ownCall, "NOCALL   ");
         EXPECT_EQ(Left(a.lists.plist[0], 10), "NOCALL    ");
         EXPECT_EQ(a.settings.tncPort, "NONE");
         EXPECT_FALSE(a.settings.tncInUse);
         EXPECT_FALSE(a.settings.transmitOn);
         EXPECT_EQ(a.settings.devicePort, "NONE");
       }},
      {"long lower-case call, HF, AEA, Zulu clock",
       "dl1abc-12x{Enter}2{Enter}1200{Enter}hf{Enter}aea{Enter}z{Enter}0{Enter}{Enter}",
       [](const App& a) {
         // The ten characters typed are put in upper case and cut to nine, which drops the final
         // x.
         EXPECT_EQ(a.settings.ownCall, "DL1ABC-12");
         EXPECT_EQ(a.settings.tncPort, "COM2:");
         EXPECT_EQ(a.settings.tncBaud, "1200");
         EXPECT_TRUE(a.settings.hf);
         EXPECT_EQ(a.settings.unprotoPath, "NONE");
         EXPECT_TRUE(a.settings.aea);
         EXPECT_FALSE(a.settings.kam);
         EXPECT_TRUE(a.settings.utcClock);
         EXPECT_EQ(a.settings.timeZone, 0);
         // Fifteen characters from column 11, counted from 1. With the Zulu clock the second time
         // ends in z, where the local clock of the first test gives a slash.
         EXPECT_EQ(Mid(a.lists.plist[0], 11, 15), "141030 @141030z");
       }},
      {"zone 12 refused", "W1AW{Enter}N{Enter}{Enter}12{Enter}{Enter}",
       [](const App& a) { EXPECT_EQ(a.settings.timeZone, -5); }},
      {"zone -12 refused", "W1AW{Enter}N{Enter}{Enter}-12{Enter}{Enter}",
       [](const App& a) { EXPECT_EQ(a.settings.timeZone, -5); }},
      {"zone 11.5 taken", "W1AW{Enter}N{Enter}{Enter}11.5{Enter}{Enter}",
       [](const App& a) { EXPECT_EQ(a.settings.timeZone, 11.5f); }},
      {"empty zone keeps -5", "W1AW{Enter}N{Enter}{Enter}{Enter}{Enter}",
       [](const App& a) { EXPECT_EQ(a.settings.timeZone, -5); }},
      {"blank zone keeps -5", "W1AW{Enter}N{Enter}{Enter}   {Enter}{Enter}",
       [](const App& a) { EXPECT_EQ(a.settings.timeZone, -5); }},
      {"GPS on COM2", kTnc1 + "2{Enter}g{Enter}{Enter}{Enter}{Enter}",
       [](const App& a) {
         EXPECT_TRUE(a.settings.gps);
         EXPECT_EQ(a.settings.devicePort, "COM2:");
         // The baud question was answered with Enter alone, so this is the default for the chosen
         // device; the LORAN row shows a typed 9600 replacing it.
         EXPECT_EQ(a.settings.deviceBaud, "4800");
         EXPECT_EQ(a.settings.deviceTxPeriod, 300);
         EXPECT_EQ(a.settings.devicePeriod, 30);
       }},
      {"LORAN at 9600", kTnc1 + "2{Enter}Loran{Enter}9600{Enter}{Enter}{Enter}",
       [](const App& a) {
         EXPECT_TRUE(a.settings.gps);
         EXPECT_EQ(a.settings.deviceBaud, "9600");
       }},
      {"weather station, tenths", kTnc1 + "2{Enter}W{Enter}10{Enter}{Enter}{Enter}",
       [](const App& a) {
         EXPECT_TRUE(a.settings.wxStation);
         EXPECT_EQ(a.settings.deviceBaud, "2400");
         EXPECT_EQ(a.settings.devicePeriod, 20);
         // The gauge answer 10 is stored as it is, while the 50 of the next row is not a known
         // gauge and gives 0.
         EXPECT_EQ(a.settings.rainUnits, 10);
       }},
      {"weather station, odd gauge", kTnc1 + "2{Enter}W{Enter}50{Enter}{Enter}{Enter}",
       [](const App& a) { EXPECT_EQ(a.settings.rainUnits, 0); }},
      {"Doppler DF", kTnc1 + "2{Enter}D{Enter}d{Enter}{Enter}{Enter}",
       [](const App& a) {
         EXPECT_EQ(a.settings.dfFlag, 99);
         EXPECT_EQ(a.settings.deviceBaud, "300");
         EXPECT_EQ(a.settings.devicePeriod, 10);
       }},
      {"VRNDA DF", kTnc1 + "2{Enter}D{Enter}V{Enter}{Enter}{Enter}",
       [](const App& a) {
         EXPECT_EQ(a.settings.dfFlag, -1);
         EXPECT_EQ(a.settings.deviceBaud, "2400");
       }},
      {"mouse", kTnc1 + "2{Enter}M{Enter}",
       [](const App& a) {
         // The mouse needs no further answers: its script ends right after the device letter, and
         // the baud is set without being asked.
         EXPECT_TRUE(a.settings.mouse);
         EXPECT_EQ(a.settings.deviceBaud, "1200");
       }},
      {"unknown device", kTnc1 + "2{Enter}X{Enter}{Enter}{Enter}",
       [](const App& a) { EXPECT_EQ(a.settings.devicePort, "NONE"); }},
      {"TNC port asked again after a device path and a fifth port",
       "W1AW{Enter}/dev/ttyUSB0{Enter}5{Enter}com3{Enter}{Enter}{Enter}{Enter}L{Enter}-5{Enter}"
       "N{Enter}",
       [](const App& a) {
         // Neither the device path nor port 5 is accepted, so the third answer, com3, is the one
         // stored, in its full form with capitals and colon.
         EXPECT_EQ(a.settings.tncPort, "COM3:");
         EXPECT_TRUE(a.settings.tncInUse);
       }},
      {"device port asked again after a wrong answer",
       kTnc1 + "COM9{Enter}x{Enter}2:{Enter}g{Enter}{Enter}{Enter}{Enter}",
       [](const App& a) {
         EXPECT_EQ(a.settings.devicePort, "COM2:");
         EXPECT_TRUE(a.settings.gps);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Built inside the loop so that settings and unread keys of one case cannot reach the next.
    Station s(c.keys);
    FirstRunSetup(s.app);
    // An empty key means the script was used up. A leftover would show that the dialog ended early
    // or skipped a question, even where the settings happen to match.
    EXPECT_EQ(s.NextKey(), "") << "every answer was asked for";
    c.check(s.app);
    EXPECT_EQ(s.Beeps(), 0);
  }
}

// Ports 1 and 3 clash, as do 2 and 4, in either order, and so does using one port twice. The high
// flag is separate: TNC on 1 with the device on 4 is no conflict, but still brings the COM3/4
// warning.
TEST(FirstRunSetup, PortConflictsIgnoreTheDeviceAndWarn) {
  struct Case {
    std::string tnc, dev;
    bool conflict, high;
  } cases[] = {
      {"1", "3", true, true}, {"2", "4", true, true},  {"3", "1", true, true},
      {"4", "2", true, true}, {"2", "2", true, false}, {"1", "4", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tnc + "/" + c.dev);
    std::string keys =
        "W1AW{Enter}" + c.tnc + "{Enter}{Enter}{Enter}{Enter}L{Enter}-5{Enter}" + c.dev + "{Enter}";
    // After a conflict the dialog asks nothing more about the device, so the type, baud and period
    // answers are added only without one; otherwise they would remain unread.
    if (!c.conflict) keys += "G{Enter}{Enter}{Enter}{Enter}";
    Station s(keys);
    App& app = s.app;
    double before = s.Elapsed();
    FirstRunSetup(app);
    EXPECT_EQ(s.NextKey(), "");
    // The port answer is kept even when it conflicts; what the conflict prevents is the device
    // being switched on.
    EXPECT_EQ(app.settings.devicePort, "COM" + c.dev + ":");
    EXPECT_EQ(app.settings.gps, !c.conflict);
    // The message is 50 characters long, and 30 blanks fill it up to the 80 columns that SawRow
    // compares.
    EXPECT_EQ(s.SawRow(" *** COMM PORT CONFLICT.  GPS/LORAN/WX/DF IGNORED!" + std::string(30, ' ')),
              c.conflict);
    // Two beeps in total, whether one warning is shown, as for 2/2 and 1/4, or both, as for 1/3.
    EXPECT_EQ(s.Beeps(), 2);
    // The warnings stay on screen for at least four seconds of simulated time.
    EXPECT_GE(s.Elapsed() - before, 4.0);
    EXPECT_EQ(s.SawText("WARNING!  COM3/4 MUST use"), c.high);
  }
}

// Unlike a dialog case, this has a step that changes the application first, so that switching
// something off can be tested as well as switching it on.
struct MenuCase {
  std::string name;
  std::string keys;
  std::function<void(App&)> before;
  std::function<void(const App&)> check;
};

TEST(SetupMenu, SubMenusChangeTheirSettings) {
  auto none = [](App&) {};
  // The first letter opens a submenu and the next picks the item. Limits differ from the first-run
  // dialog: zone 12 is accepted here. A variation of -7.5 is rounded down to -8, not cut to -7.
  // Enter alone keeps the old number, whereas a typed 0 replaces it, so an empty answer must not
  // be treated as zero.
  std::vector<MenuCase> cases = {
      {"beeps off", "OB", none, [](const App& a) { EXPECT_TRUE(a.settings.beepsOff); }},
      {"lower-case keys", "ob", none, [](const App& a) { EXPECT_TRUE(a.settings.beepsOff); }},
      {"beeps back on", "OB", [](App& a) { a.settings.beepsOff = true; },
       [](const App& a) { EXPECT_FALSE(a.settings.beepsOff); }},
      {"screen saver", "os", none, [](const App& a) { EXPECT_TRUE(a.settings.screenSaver); }},
      {"zone 12 accepted here", "OZ12{Enter}", none,
       [](const App& a) { EXPECT_EQ(a.settings.timeZone, 12); }},
      {"magnetic variation taken downwards", "OM-7.5{Enter}", none,
       [](const App& a) { EXPECT_EQ(a.settings.magVar, -8); }},
      {"Enter alone keeps the zone", "OZ{Enter}", [](App& a) { a.settings.timeZone = -8; },
       [](const App& a) { EXPECT_EQ(a.settings.timeZone, -8); }},
      {"zone 0 typed is taken", "OZ0{Enter}", [](App& a) { a.settings.timeZone = -8; },
       [](const App& a) { EXPECT_EQ(a.settings.timeZone, 0); }},
      {"Enter alone keeps the variation", "OM{Enter}", [](App& a) { a.settings.magVar = 11; },
       [](const App& a) { EXPECT_EQ(a.settings.magVar, 11); }},
      {"AMTOR", "MA", none, [](const App& a) { EXPECT_TRUE(a.settings.amtor); }},
      {"slave", "MS", none, [](const App& a) { EXPECT_TRUE(a.settings.slaveMode); }},
      {"position correction", "MP", none,
       [](const App& a) { EXPECT_TRUE(a.settings.posCorrection); }},
      {"grid square on", "MG", none,
       [](const App& a) {
         EXPECT_TRUE(a.settings.gridSquare);
         EXPECT_EQ(a.lists.hooked, 0);
         EXPECT_FALSE(a.settings.beaconLog);
         // Switching grid squares on also leaves DoPos as the last command, in place of the menu
         // key.
         EXPECT_EQ(a.cmd.lastCommand, "DoPos");
       }},
      {"grid square off", "MG",
       [](App& a) {
         // Both values are set opposite to the expected result, so the check proves that the menu
         // changed them.
         a.settings.gridSquare = true;
         a.settings.beaconLog = false;
       },
       [](const App& a) {
         EXPECT_FALSE(a.settings.gridSquare);
         EXPECT_TRUE(a.settings.beaconLog);
       }},
      {"ignore on", "MI",
       [](App& a) {
         // Turning ignore on also ends DX cluster mode and restores the beacon log, so both start
         // in the other state.
         a.settings.dxCluster = true;
         a.settings.beaconLog = false;
       },
       [](const App& a) {
         EXPECT_TRUE(a.settings.ignore);
         EXPECT_FALSE(a.settings.dxCluster);
         EXPECT_TRUE(a.settings.beaconLog);
       }},
      {"wide", "MWW",
       [](App& a) { StoreRecord(a.lists.plist[0], "W1AW      141030 !4140.00N", 80); },
       [](const App& a) {
         EXPECT_EQ(a.settings.alias, "WIDE");
         // The remark begins at column 45 and is 35 characters long; one blank completes the
         // 80-character record. The check after it makes sure that the call, time and latitude in
         // front are untouched.
         EXPECT_EQ(Mid(a.lists.plist[0], 45),
                   "WIDE area TOKA digi (manually set) " + std::string(80 - 44 - 35, ' '));
         EXPECT_EQ(Left(a.lists.plist[0], 26), "W1AW      141030 !4140.00N");
       }},
      {"relay", "MWR", [](App& a) { a.settings.alias = "WIDE"; },
       [](const App& a) { EXPECT_EQ(a.settings.alias, "RELAY"); }},
      {"echo on HF", "MWW", [](App& a) { a.settings.hf = true; },
       [](const App& a) { EXPECT_EQ(a.settings.alias, "ECHO"); }},
      {"ARNAV", "GA", none, [](const App& a) { EXPECT_TRUE(a.settings.arnav); }},
      {"DGPS", "GD", none, [](const App& a) { EXPECT_TRUE(a.settings.dgps); }},
      {"HSP", "GH", none, [](const App& a) { EXPECT_TRUE(a.settings.hsp && a.settings.spm); }},
      {"GGA info", "GI", none, [](const App& a) { EXPECT_TRUE(a.settings.ggaInfo); }},
      {"street map", "GK", none, [](const App& a) { EXPECT_TRUE(a.settings.streetMap); }},
      {"ARNAV off again", "GA", [](App& a) { a.settings.arnav = true; },
       [](const App& a) { EXPECT_FALSE(a.settings.arnav); }},
      {"street map off again", "GK", [](App& a) { a.settings.streetMap = true; },
       [](const App& a) { EXPECT_FALSE(a.settings.streetMap); }},
      {"SPM", "GS", none, [](const App& a) { EXPECT_TRUE(a.settings.spm && !a.settings.hsp); }},
      {"no GPS", "GN", [](App& a) { a.settings.gps = a.settings.hsp = a.settings.spm = true; },
       [](const App& a) { EXPECT_FALSE(a.settings.gps || a.settings.hsp || a.settings.spm); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Station s(c.keys);
    // Must come before SetupMenu, which reads the present value to toggle it or to keep it on an
    // empty answer.
    c.before(s.app);
    SetupMenu(s.app);
    EXPECT_EQ(s.NextKey(), "");
    c.check(s.app);
    // The menu's prompt row has to be blank again on return, including after a submenu.
    EXPECT_EQ(s.Row(25), std::string(80, ' '));
  }
}

TEST(SetupMenu, SaveAnswerWritesTheFile) {
  // The s answers the menu and the Enter is left for the question asked while saving.
  Station s("s{Enter}");
  s.app.settings.mapLat = 34;
  EXPECT_EQ(SetupMenu(s.app), "SAVE");
  EXPECT_TRUE(s.HomeHas("\\CFIG66A.TOK"));
  // Saving also takes the current map position as the home view, hence the latitude set
  // beforehand.
  EXPECT_EQ(s.app.settings.homeView.lat, 34);
}

TEST(SetupMenu, LeftAloneOrAnsweredWithEnterChangesNothing) {
  // With an empty script, O or G the keys run out at a prompt, so the menu has to give up by
  // itself. Q is no submenu, and its letter is passed back to the caller.
  for (std::string keys : {"", "{Enter}", "O", "M{Enter}", "G", "Q"}) {
    SCOPED_TRACE(keys);
    Station s(keys);
    // The configuration lines serve as a snapshot of the settings that are saved, which avoids
    // comparing them one by one.
    auto before = ConfigLines(s.app);
    EXPECT_EQ(SetupMenu(s.app), keys == "Q" ? "Q" : "");
    EXPECT_EQ(ConfigLines(s.app), before);
    // No file at all may appear, since leaving the menu is not a request to save.
    EXPECT_TRUE(s.HomeNames().empty());
  }
}

}  // namespace
}  // namespace toka
