/*
 * Drives a simulated station and checks what it writes to the TNC port, when, and on which
 * periods. A test prepares records, stamps and settings, then either lets run() advance the clock
 * through scheduler passes 5 s apart or calls one command directly. It then reads the recorded
 * writes and the state kept in app.tnc.tx, app.settings and app.lists. Setup made after a run() is
 * first seen by the next pass or command, and several tests depend on that order.
 */
#include <gtest/gtest.h>

#include "control/CommandHandoffs.h"
#include "control/Hooks.h"
#include "tnc/Tnc.h"
#include "tnc/Transmit.h"
#include "tnc/TransmitFixture.h"

namespace toka {
namespace {

using testing::Gaps;
using testing::kOwnRecord;
using testing::TransmitStation;

const std::string kBeacon = "@011200/Beacon text here";
const std::string kPosition = "@011200/3859.50N/07701.50W-000/000Demo station";

// The position text with the time digits taken out.
std::string Untimed(const std::string& written) {
  // The prefix is eight characters: "@", six digits and "/". Shorter writes such as "conv\r" come
  // back whole, so substr() cannot throw on them.
  return written.size() > 8 ? written.substr(8) : written;
}

int PositionsSent(const testing::TimedPort& p) {
  int n = 0;
  for (const std::string& w : p.writes) n += Untimed(w) == Untimed(kPosition);
  return n;
}

// A doubled period becomes 2p + 2 and an object period 1.5p + 2, both cut off at the maximum: 120
// gives 242, 486, then 974 cut to 750, while as an object period it gives 182, 275, 414.5. A start
// above the maximum, 500 against 300, drops to 300 at once.
TEST(TransmitPeriods, GrowTowardsTheMaximum) {
  struct Case {
    Single from, max;
    std::vector<Single> doubled, object;
  } cases[] = {
      {120, 750, {242, 486, 750, 750}, {182, 275, 414.5f, 623.75f}},
      {8, 750, {18, 38, 78, 158}, {14, 23, 36.5f, 56.75f}},
      {8, 300, {18, 38, 78, 158}, {14, 23, 36.5f, 56.75f}},
      {500, 300, {300, 300, 300, 300}, {300, 300, 300, 300}},
  };
  for (const Case& c : cases) {
    Single d = c.from, o = c.from;
    for (std::size_t i = 0; i < 4; ++i) {
      d = NextDoubledPeriod(d, c.max);
      o = NextObjectPeriod(o, c.max);
      EXPECT_FLOAT_EQ(d, std::min(c.doubled[i], c.max)) << c.from << " step " << i;
      EXPECT_FLOAT_EQ(o, std::min(c.object[i], c.max)) << c.from << " step " << i;
    }
  }
}

// The period grows as a beacon goes out, so the first gap is already 242 s, which is 2 * 120 + 2.
// Four beacons span 242 + 486 + 750 = 1478 s and fit in the run.
TEST(TransmitScheduler, BeaconFollowsItsTncCheckOnGrowingPeriods) {
  TransmitStation s;
  s.run(2000);
  std::vector<double> sent = s.port->sentAt(kBeacon);
  ASSERT_GE(sent.size(), 4u);
  std::vector<double> gaps = Gaps(sent);
  // Each run is 5 s after the last, so a period shows within one run.
  EXPECT_NEAR(gaps[0], 242, 5);
  EXPECT_NEAR(gaps[1], 486, 5);
  EXPECT_NEAR(gaps[2], 750, 5);
  // Every beacon text is written after "MYCALL", "D" and "conv".
  const auto& w = s.port->writes;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (w[i] != kBeacon) continue;
    ASSERT_GE(i, 4u);
    EXPECT_EQ(w[i - 1], "conv\r");
    EXPECT_EQ(w[i + 1], "\r");
  }
  EXPECT_EQ(s.app.settings.beaconPeriod, 750);
}

// A changed position or comment restarts the period, at 8 s or, with a GPS, at 600 s. A new time
// stamp alone is no change, so 78 grows to 2 * 78 + 2 = 158.
TEST(TransmitScheduler, PositionPeriodRestartsWhenThePositionChanges) {
  struct Case {
    const char* name;
    std::string changedRecord;  // "" keeps the record
    bool gps;
    Single period;  // after the report that follows the change
  } cases[] = {
      {"unchanged keeps growing", "", false, 158},
      {"only the time changed", "N0CALL    011200 @021314/3859.50N/07701.50W-000/000Demo station",
       false, 158},
      {"moved", "N0CALL    011200 @011200/3859.60N/07701.50W-000/000Demo station", false, 8},
      {"moved with a GPS", "N0CALL    011200 @011200/3859.60N/07701.50W-000/000Demo station", true,
       600},
      {"comment changed", "N0CALL    011200 @011200/3859.50N/07701.50W-000/000Demo station on air",
       false, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TransmitStation s;
    s.app.settings.gps = c.gps;
    s.run(80);  // reports 8, 18 and 38 s apart: the period is now 78
    ASSERT_EQ(s.app.settings.positionPeriod, c.gps ? 600 : 78);
    if (!c.gps) {
      // Reports at about 0, 8, 26 and 64 s make four; the next would come at 142 s.
      EXPECT_EQ(PositionsSent(*s.port), 4);
    }
    if (!c.changedRecord.empty()) StoreRecord(s.app.lists.plist[0], c.changedRecord, kPListWidth);
    // A due time of 0 makes the report due in the single pass below. Clearing the command shows
    // that a "BT /" found afterwards was queued by that pass.
    s.app.tnc.tx.positionDue = 0;
    s.app.tnc.beaconCommand.clear();
    TransmitScheduler(s.app);
    EXPECT_EQ(s.app.settings.positionPeriod, c.gps && c.period == 158 ? 750 : c.period);
    // Due from the start of the report (the notice pauses 0.2 s).
    EXPECT_NEAR(s.app.tnc.tx.positionDue, s.now() + s.app.settings.positionPeriod, 0.3);
    // In this table 158 marks the unchanged cases, where the TNC's own beacon needs no new text.
    // The rfind() from position 0 tests for a prefix.
    bool queued = c.period != 158;
    EXPECT_EQ(s.app.tnc.beaconCommand.rfind("BT /", 0) == 0, queued) << s.app.tnc.beaconCommand;
  }
}

TEST(TransmitScheduler, ZeroLatitudeIsNeverSentButThePeriodGrows) {
  TransmitStation s;
  StoreRecord(s.app.lists.plist[0], "N0CALL    011200 @011200/0000.00N/00000.00W/NewUser",
              kPListWidth);
  s.run(200);
  for (const std::string& w : s.port->writes) EXPECT_EQ(w.find("0000.00N"), std::string::npos);
  EXPECT_EQ(s.app.tnc.beaconCommand, "");  // nor given to the TNC's own beacon
  EXPECT_EQ(s.port->sentAt(kBeacon).size(), 1u);
  // The period grows as if reports had gone out at about 0, 8, 26, 64 and 142 s. The next would be
  // due at 300 s, after the run has ended.
  EXPECT_EQ(s.app.settings.positionPeriod, 158);
}

TEST(TransmitScheduler, StampsOfAFixedStationAreRefreshed) {
  TransmitStation s;
  s.app.lists.receiptStamp = "151742 ";
  s.app.lists.positionStamp = "@151742/";
  s.run(5);
  // The call takes 10 columns, the receipt stamp 7 and the position stamp 8, which makes the 25
  // compared here.
  EXPECT_EQ(Left(s.app.lists.plist[0], 25), "N0CALL    151742 @151742/");
  EXPECT_EQ(s.port->writes.back(), "\r");
  EXPECT_EQ(s.port->writes[s.port->writes.size() - 2], "@151742/" + Untimed(kPosition));
}

// An uplinked object, a killed one, one of another station and one whose
// uplinks ended.
void AddObjects(App& app, Single due) {
  // The sign in column 18 tells the four apart. Entry k takes records[k - 1], because entry 0
  // stays the station's own record.
  const char* records[] = {
      "HAMFEST   011200 +011130z3855.00N/07705.00W'Hamfest today",
      "GONE      011200 _011130z3855.00N/07705.00W'over",
      "OTHER     011200 *011130z3855.00N/07705.00W'not ours",
      "W1ABC     011200 @011130z3855.00N/07705.00W>mobile",
  };
  app.lists.plistCount = 4;
  for (int k = 1; k <= 4; ++k) {
    StoreRecord(app.lists.plist[k], records[k - 1], kPListWidth);
    // Entries that must be skipped get the same due time as the others, so their absence from the
    // port is due to their sign and not to their time.
    app.lists.plistNextUplink[k] = due;
    app.lists.plistUplinkInterval[k] = 8;
  }
}

TEST(TransmitScheduler, OwnObjectsGoOutOnTheirOwnPeriods) {
  TransmitStation s;
  AddObjects(s.app, static_cast<Single>(s.now() + 8));
  double start = s.now();
  s.run(120);
  // The sent text leaves out the receipt stamp, keeps the name nine characters wide and turns "+"
  // into "*". The killed object keeps its "_".
  std::vector<double> sent = s.port->sentAt("HAMFEST  *011130z3855.00N/07705.00W'Hamfest today");
  // Sends fall about 8, 22, 45 and 81.5 s after the start; the next, 56.75 s later, lies outside
  // the 120 s.
  ASSERT_GE(sent.size(), 4u);
  // 8 s, then 14, 23, 36.5 apart (each within one 5 s run).
  EXPECT_NEAR(sent[0] - start, 8, 5);
  std::vector<double> gaps = Gaps(sent);
  EXPECT_NEAR(gaps[0], 14, 5);
  EXPECT_NEAR(gaps[1], 23, 5);
  EXPECT_NEAR(gaps[2], 36.5, 5);
  EXPECT_EQ(s.port->sentAt("GONE     _011130z3855.00N/07705.00W'over").size(), sent.size());
  for (const std::string& w : s.port->writes) {
    EXPECT_EQ(w.find("not ours"), std::string::npos);
    EXPECT_EQ(w.find("mobile"), std::string::npos);
  }
  EXPECT_TRUE(s.app.tnc.tx.objectsPending);
  // Entries 1 and 2 grow in step, so entry 1 also gives the earliest time among the objects to be
  // sent.
  EXPECT_NEAR(s.app.tnc.tx.nextObjectDue, s.app.lists.plistNextUplink[1], 0.01);
}

TEST(TransmitScheduler, XSendsEverythingAndChangesNoTime) {
  struct Case {
    bool transmitOn, uplinksOn;
  } cases[] = {{true, true}, {false, true}, {true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.transmitOn ? "on" : "off") + (c.uplinksOn ? " uplinks" : ""));
    TransmitStation s;
    s.app.settings.transmitOn = c.transmitOn;
    s.app.settings.uplinksOn = c.uplinksOn;
    s.run(30);
    // The objects are added after the run and are due 500 s ahead, so a send seen below comes from
    // the command and not from the scheduler.
    AddObjects(s.app, static_cast<Single>(s.now() + 500));
    TransmitState before = s.app.tnc.tx;
    Settings settings = s.app.settings;
    std::size_t written = s.port->writes.size();
    EXPECT_EQ(written > 0, c.transmitOn);  // transmit off: nothing until X

    TransmitNowCommand(s.app);
    EXPECT_EQ(s.app.cmd.lastCommand, "");
    // With transmit on, the run has already sent one beacon and X adds the second; with it off, X
    // sends the first. Uplinks switched off still hold back the objects.
    EXPECT_EQ(s.port->sentAt(kBeacon).size(), c.transmitOn ? 2u : 1u);
    EXPECT_EQ(s.port->sentAt("HAMFEST  *011130z3855.00N/07705.00W'Hamfest today").size(),
              c.uplinksOn ? 1u : 0u);
    EXPECT_EQ(s.app.tnc.tx.beaconDue, before.beaconDue);
    EXPECT_EQ(s.app.tnc.tx.positionDue, before.positionDue);
    EXPECT_EQ(s.app.tnc.tx.lastPosition, before.lastPosition);
    EXPECT_EQ(s.app.settings.beaconPeriod, settings.beaconPeriod);
    EXPECT_EQ(s.app.settings.positionPeriod, settings.positionPeriod);
    for (int k = 1; k <= 2; ++k) {
      EXPECT_EQ(s.app.lists.plistNextUplink[k], static_cast<Single>(before.lastRun + 500));
      EXPECT_EQ(s.app.lists.plistUplinkInterval[k], 8);
    }
  }
}

TEST(TransmitScheduler, MidnightMakesEveryDueTimeItsPeriod) {
  HeadlessPlatform::Options o;
  TransmitStation s;
  s.platform.simClock().setTime("23:59:50");
  AddObjects(s.app, 86399);
  s.app.lists.plistUplinkInterval[1] = 56.75f;
  // 23:59:50 is 86390 s after midnight and 15 s later the clock reads 5, so the pass finds a time
  // below lastRun. The test makes no earlier pass, hence the value set by hand.
  s.app.tnc.tx.lastRun = 86390;
  s.app.tnc.tx.beaconDue = 86390 + 750;  // stale: past midnight, never reached
  s.app.tnc.tx.positionDue = 86390 + 750;
  s.app.settings.beaconPeriod = 750;
  s.app.settings.positionPeriod = 318;
  // With transmit off no beacon or position goes out, so no send can move a due time before it is
  // checked.
  s.app.settings.transmitOn = false;
  s.platform.simClock().advance(15);  // 00:00:05
  TransmitScheduler(s.app);
  EXPECT_EQ(s.app.tnc.tx.beaconDue, 750);
  EXPECT_EQ(s.app.tnc.tx.positionDue, 318);
  // Counted from midnight, a due time is the period itself: 56.75 for entry 1 and, for entry 2,
  // the 8 from AddObjects.
  EXPECT_FLOAT_EQ(s.app.lists.plistNextUplink[1], 56.75f);
  EXPECT_FLOAT_EQ(s.app.lists.plistNextUplink[2], 8);
}

TEST(AmtorForms, CarryCallTimeAndText) {
  std::string latest = "N0CALL-9  011200 @011234/Monitoring 14.105";
  // The call drops its "-" and fills seven places, so "N0CALL-9" becomes "N0CALL9" while "N0CALL"
  // gains a blank. The "/" behind the time turns into a blank in a beacon but stays in a position.
  EXPECT_EQ(AmtorBeaconText(latest), "TOKA DE N0CALL9/011234 Monitoring 14.105");
  struct Case {
    std::string record, text;
  } cases[] = {
      {kOwnRecord, "TOKA DE N0CALL /011200/3859.50'07701.50(-000/000Demo station"},
      {"VK2ABC    011200 @011200/3351.50S/15112.50E-Sydney",
       "TOKA DE VK2ABC /011200/3351.50,15112.50)-Sydney"},
  };
  // The sign between the coordinates gives the first hemisphere, "'" for N and "," for S; "(" and
  // ")" stand for W and E.
  for (const Case& c : cases) EXPECT_EQ(AmtorPositionText(c.record), c.text);

  TransmitStation s;
  s.app.settings.amtor = true;
  s.app.lists.receiptStamp = "011200 ";
  s.app.lists.positionStamp = "@011200/";
  s.run(5);
  std::string all = s.port->written();
  // Ctrl-C, "T", Ctrl-C, "E" (written out: "\x03E" would be the one byte ">").
  const std::string end = {'\x03', 'T', '\x03', 'E'};
  EXPECT_EQ(all.rfind("\rTOKA DE N0CALL /011200 Beacon text here\r" + end, 0), 0u) << all;
  EXPECT_NE(all.find("\rTOKA DE N0CALL /011200/3859.50'07701.50(-000/000Demo station" + end),
            std::string::npos);
  EXPECT_EQ(all.find("MYCALL"), std::string::npos);  // no TNC check in AMTOR
}

// GATE is looked for on VHF, in either case of letters, and ECHO on HF. The sending notice must
// appear in all six cases, warning or not.
TEST(TransmitNotice, WarnsOfGateOnVhfAndEchoOnHf) {
  struct Case {
    const char* path;
    bool hf;
    const char* first;  // "" for no warning
  } cases[] = {
      {"RELAY,GATE", false, " You have GATE included in your VHF path!  Every "},
      {"relay,gate", false, " You have GATE included in your VHF path!  Every "},
      {"RELAY,GATE", true, ""},
      {"ECHO", true, " You have  ECHO  included in your HF path!  Every "},
      {"ECHO", false, ""},
      {"RELAY,WIDE", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    TransmitStation s;
    s.app.settings.unprotoPath = c.path;
    s.app.settings.hf = c.hf;
    ShowTransmitNotice(s.app);
    // The time is taken before the notice's 0.2 s pause, so it lies that far behind now().
    EXPECT_NEAR(s.app.tnc.tx.lastTransmit, s.now() - 0.2, 0.02);
    auto& fb = s.platform.framebuffer();
    std::string row7, row1;
    for (int col = 17; col < 67; ++col) row7 += static_cast<char>(fb.charAt(7, col));
    for (int col = 60; col < 81; ++col) row1 += static_cast<char>(fb.charAt(1, col));
    EXPECT_EQ(row1, " Sending to TNC      ");
    if (*c.first) {
      EXPECT_EQ(row7.substr(0, std::string(c.first).size()), c.first);
    } else {
      EXPECT_EQ(row7, std::string(50, ' '));
    }
  }
}

TEST(Netcon, SendsTheNextHeardObjectAsItsOwn) {
  TransmitStation s;
  AddObjects(s.app, 0);
  // Entry 3 is the only "*" entry: sent while the index has not passed it.
  std::vector<int> indices;
  std::vector<bool> sent;
  for (int step = 0; step < 5; ++step) {
    // The port keeps earlier writes, so comparing the count before and after a step tells whether
    // this step sent the text.
    std::size_t before = s.port->sentAt("OTHER    *011130z3855.00N/07705.00W'not ours").size();
    NetconStep(s.app);
    indices.push_back(s.app.tnc.tx.netconIndex);
    sent.push_back(s.port->sentAt("OTHER    *011130z3855.00N/07705.00W'not ours").size() > before);
  }
  // From index 4, the last entry, there is no "*" entry left to find, so nothing is sent and the
  // next step wraps to 1.
  EXPECT_EQ(indices, (std::vector<int>{1, 2, 3, 4, 1}));
  EXPECT_EQ(sent, (std::vector<bool>{true, true, true, false, true}));
  EXPECT_EQ(s.app.lists.plistUplinkInterval[3], 8);  // no period grows

  s.app.settings.uplinksOn = false;
  std::size_t n = s.port->writes.size();
  NetconStep(s.app);
  EXPECT_EQ(s.port->writes.size(), n);
}

TEST(Netcon, HeardTextReachesTheTncWithoutControlCharacters) {
  TransmitStation s;
  AddObjects(s.app, 0);
  StoreRecord(s.app.lists.plist[3], "OTHER     011200 *011130z3855.00N/07705.00W'x\x03y",
              kPListWidth);
  // The step moves the index from 2 to 3, the entry with the control character. Ctrl-C commonly
  // takes a TNC out of converse mode, so heard text must carry a blank in its place.
  s.app.tnc.tx.netconIndex = 2;
  NetconStep(s.app);
  EXPECT_EQ(s.port->sentAt("OTHER    *011130z3855.00N/07705.00W'x y").size(), 1u);
}

TEST(BeaconTextCommand, NewTextGoesOutOnTheNextRun) {
  TransmitStation s;
  s.platform.typeKeys("Club net at 8{Enter}");
  s.app.lists.receiptStamp = "051015 ";
  s.app.lists.positionStamp = "@051015/";
  // This run sends the old beacon and leaves the next one far off, so a beacon in the 5 s after
  // the entry shows that the new text was made due at once.
  s.run(10);
  EnterBeaconText(s.app);
  const std::string& latest = s.app.lists.latest[0];
  EXPECT_EQ(RTrim(latest), "N0CALL    051015 @051015/Club net at 8");
  EXPECT_EQ(s.app.settings.beaconPeriod, 8);
  EXPECT_EQ(s.app.lists.all[s.app.lists.allCount], latest);
  s.run(5);
  EXPECT_EQ(s.port->sentAt("@051015/Club net at 8").size(), 1u);
  // The new text restarted the period at 8, and its first send raised it to 2 * 8 + 2 = 18.
  EXPECT_EQ(s.app.settings.beaconPeriod, 18);
}

// The second row of the shown text covers 72 columns whatever was there
// (the bottom-row echo of a packet would otherwise seem part of the text).
TEST(BeaconTextCommand, ShownTextReplacesTheLastRow) {
  // The record has 25 characters ahead of the text, so column 81 is the text's 56th character: the
  // second row begins with the last 8 a's, followed by b's. The short text leaves that row blank.
  const std::string longText = std::string(63, 'a') + std::string(40, 'b');
  for (const std::string& text : {std::string("Short beacon"), longText}) {
    TransmitStation s;
    s.platform.typeKeys("{Enter}");
    StoreRecord(s.app.lists.latest[0], "N0CALL    011200 @011200/" + text, kLatestWidth);
    const int r = s.app.screen.textRows;
    s.platform.display().locate(r, 1);
    s.platform.display().print(std::string(80, 'x'), false);
    EnterBeaconText(s.app);
    std::string row;
    for (int c = 1; c <= 72; ++c) row += static_cast<char>(s.platform.framebuffer().charAt(r, c));
    EXPECT_EQ(row, Fit(Mid(s.app.lists.latest[0], 81), 72)) << text;
  }
}

TEST(BeaconTextCommand, EmptyAnswerChangesNothing) {
  TransmitStation s;
  s.platform.typeKeys("{Enter}");
  std::string before = s.app.lists.latest[0];
  Single due = s.app.tnc.tx.beaconDue;
  EnterBeaconText(s.app);
  EXPECT_EQ(s.app.lists.latest[0], before);
  EXPECT_EQ(s.app.tnc.tx.beaconDue, due);
  EXPECT_EQ(s.app.lists.allCount, 0);
}

// Too small a device period is raised to 5 s, or to 1 s for DF, and a GPS transmit period of 4 to
// 10 s. With GPS or weather the position period is half the transmit period without the fraction:
// 120 gives 60 and 33 gives 16. The DF case sets 30.
TEST(PosRate, SetsTheDevicePeriodsWithTheirLimits) {
  struct Case {
    const char* name;
    const char* keys;
    bool gps, wx;
    int df;
    Single period, txPeriod, positionPeriod;
  } cases[] = {
      {"GPS", "20{Enter}120{Enter}", true, false, 0, 20, 120, 60},
      {"GPS too fast", "2{Enter}4{Enter}", true, false, 0, 5, 10, 5},
      {"DF", "0{Enter}{Enter}", false, false, 99, 1, 600, 30},
      {"weather", "3{Enter}33{Enter}", false, true, 0, 5, 33, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TransmitStation s;
    s.app.settings.gps = c.gps;
    s.app.settings.wxStation = c.wx;
    s.app.settings.dfFlag = c.df;
    s.platform.typeKeys(c.keys);
    PosRateDialog(s.app);
    EXPECT_EQ(s.app.settings.devicePeriod, c.period);
    EXPECT_EQ(s.app.settings.deviceTxPeriod, c.txPeriod);
    EXPECT_EQ(s.app.settings.positionPeriod, c.positionPeriod);
  }
}

TEST(TransmitScheduler, ControlCharactersOfTheOwnRecordsNeverReachTheTnc) {
  TransmitStation s;
  // The literals are split after \x03 because "C" and "A" are hexadecimal digits and would be read
  // as part of the escape.
  StoreRecord(s.app.lists.plist[0],
              "N0\x03"
              "CALL   011200 @011200/3859.50N/07701.50W-000/000x\x03y",
              kPListWidth);
  StoreRecord(s.app.lists.latest[0],
              "N0\x03"
              "CALL   011200 @011200/beacon\x03text",
              kLatestWidth);
  s.run(30);
  EXPECT_EQ(s.port->sentAt("MYCALL N0 CALL\r").size(), 1u);
  EXPECT_EQ(s.port->sentAt("@011200/beacon text").size(), 1u);
  for (const std::string& w : s.port->writes) {
    // A write of just 0x03 is the program's own control to the TNC; the check is for one inside a
    // longer write.
    if (w == "\x03") continue;
    EXPECT_EQ(w.find('\x03'), std::string::npos) << w;
  }
}

}  // namespace
}  // namespace toka
