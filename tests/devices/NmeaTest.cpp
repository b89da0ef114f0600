// The GPS decoder on sentences from the own receiver (device port and the
// shared TNC port) and from other stations' packets.
#include <gtest/gtest.h>

#include "control/CommandHandoffs.h"
#include "control/Hooks.h"
#include "control/MainLoopSteps.h"
#include "core/Position.h"
#include "decode/Handoffs.h"
#include "decode/MonitorLine.h"
#include "devices/Nmea.h"
#include "devices/NmeaTestSupport.h"
#include "tnc/Tnc.h"
#include "tnc/TncHandoffs.h"
#include "tnc/TncTestSupport.h"

namespace toka {
namespace {

using testing::CommentOf;
using testing::CourseSpeedOf;
using testing::PositionOf;
using testing::Sentence;
using Station = testing::PortStation;

// The numbers show that digits are cut, not rounded: 07702.5678 must come out as 07702.56, where
// rounding would give 07702.57. The altitude 123.4 times 3.1 is 382.54 and becomes A=000382.
const std::string kGga =
    Sentence("GPGGA,123519,3854.1234,N,07702.5678,W,1,08,0.9,123.4,M,46.9,M,,");
// Padded to ten characters, the width of the call field at the start of a record, so it can be
// compared with Left(record, 10) directly.
const std::string kOwn = "N0CALL-9  ";

// Selects entry 0 before decoding, so that the fix is filed under the own station: a GGA or GLL
// then leaves pendingPlotIndex at 0. The result is the decoder's own answer on whether the line
// counted as a fix.
bool Own(Station& s, const std::string& line) {
  s.app.lists.currentPList = 0;
  return DecodeNmeaFix(s.app, line, kOwn);
}

// Each own sentence alone: what the pending fix (GGA, GLL) or the own
// record (RMC) then holds.
TEST(NmeaDecode, OwnSentencesIntoRecords) {
  struct Case {
    const char* name;
    std::string line;
    // Decides which record is read back. GGA and GLL carry no course or speed, so their fix waits
    // in workRecord for a VTG; an RMC has both and goes straight to plist[0].
    bool pending;  // a pending fix was made (else the own record is checked)
    // Course comes before speed in a record, the reverse of the RMC order: speed 000.5 and course
    // 054.7 give 054/000. An empty course next to a speed reads 000, but without a speed both
    // halves are NUL.
    std::string position, courseSpeed, comment;
    // Left empty where the packet tag is of no interest; the check below is then skipped.
    std::string tag = "";
  } cases[] = {
      {"GGA is cut to hundredths, altitude in metres x 3.1", kGga, true, "3854.12N/07702.56W",
       "GGA/NUL", "/TOKA/GGA FIX/A=000382"},
      {"GN talker like GP; no fix quality 1, feet kept",
       Sentence("GNGGA,000941.00,4404.13387,N,12118.85628,W,2,12,1.01,1144.8,F,-21.4,M,,"), true,
       "4404.13N/12118.85W", "GGA/NUL", "/TOKA/Last gps fix/A=001144"},
      {"GGA that ends after the fix quality", Sentence("GPGGA,123519,3854.1234,S,07702.5678,E,1"),
       true, "3854.12S/07702.56E", "GGA/NUL", "/TOKA/PACCOMM 3.1 GGA"},
      {"GLL", Sentence("GPGLL,4916.45,N,12311.12,W,225444,A"), true, "4916.45N/12311.12W",
       "GLL/NUL", "/TOKA/Last NMEA fix"},
      {"LORAN GLL", Sentence("LCGLL,4001.74,N,07409.43,W"), true, "4001.74N/07409.43W", "GLL/NUL",
       "/TOKA/Last LORAN fix", "LOR:"},
      {"RMC is recorded at once",
       Sentence("GPRMC,225446,A,4916.45,N,12311.12,W,000.5,054.7,191194,,"), false,
       "4916.45N/12311.12W", "054/000", "/TOKA/RMC Fix"},
      {"RMC of today: short numbers, no course while standing still",
       Sentence("GNRMC,000941.00,A,4404.13387,N,12118.85628,W,12.029,,100117,,,A"), false,
       "4404.13N/12118.85W", "000/012", "/TOKA/RMC Fix"},
      {"RMC without a speed", Sentence("GNRMC,000941.00,A,4404.13387,N,12118.85628,W,,,100117"),
       false, "4404.13N/12118.85W", "NUL/NUL", "/TOKA/RMC Fix"},
      {"sentence without a checksum", "$GPGLL,4916.45,N,12311.12,W,225444,A", true,
       "4916.45N/12311.12W", "GLL/NUL", "/TOKA/Last NMEA fix"},
  };
  for (const auto& c : cases) {
    Station s;
    Own(s, c.line);
    const std::string& record = c.pending ? s.app.lists.workRecord : s.app.lists.plist[0];
    EXPECT_EQ(Left(record, 10), kOwn) << c.name;
    EXPECT_EQ(PositionOf(record), c.position) << c.name;
    EXPECT_EQ(CourseSpeedOf(record), c.courseSpeed) << c.name;
    EXPECT_EQ(CommentOf(record), c.comment) << c.name;
    // Fields are found by column, so a record must keep its full 80 characters whatever the
    // sentence left out.
    EXPECT_EQ(record.size(), 80u) << c.name;
    // The index names the list entry whose fix is waiting; 0 is the own station, so "nothing
    // waiting" has to be -1.
    EXPECT_EQ(s.app.loop.pendingPlotIndex, c.pending ? 0 : -1) << c.name;
    if (!c.tag.empty()) {
      EXPECT_EQ(s.app.lists.packetTag, c.tag) << c.name;
    }
  }
}

// Sentences that must leave the station where it was.
TEST(NmeaDecode, BadSentencesMakeNoRecord) {
  std::string corrupted = kGga;
  // Index 20 is the second decimal of the latitude, so 3854.1234 turns into 3854.1934. That is
  // still a believable position, and the checksum alone gives the error away.
  corrupted[20] = '9';  // one digit changed on the line, checksum kept
  // Replaces the two checksum digits after the "*" and leaves the body intact, so the refusal can
  // come from nothing but the checksum.
  std::string badSum = kGga.substr(0, kGga.size() - 2) + "ZZ";
  struct Case {
    const char* name;
    std::string line;
  } cases[] = {
      {"RMC status V", Sentence("GPRMC,214350,V,4023.8600,N,00339.1630,W,10.8,0.0,140605,2.5,W,S")},
      {"wrong checksum", corrupted},
      {"checksum that is not hex", badSum},
      {"checksum cut off", kGga.substr(0, kGga.size() - 1)},
      {"GGA without a position", Sentence("GPGGA,053229.438,,,,,0,00,,,M,0.0,M,,0000")},
      {"GGA without a time", Sentence("GPGGA,,,,,,0,00,99.99,,,,,,")},
      {"unknown sentence", Sentence("GPGSV,4,1,16,02,05,307,,03,21,174,29")},
      {"proprietary sentence", Sentence("PGRME,15.0,M,22.5,M,27.0,M")},
      {"not a sentence", "GPGGA,123519,3854.1234,N,07702.5678,W"},
      {"binary", std::string("\xb5\x62\x01\x07\x5c\x00$\x00\xff\x10", 10)},
      {"empty", ""},
  };
  // A refused line must leave no trace: the decoder returns false, the own record stays the same
  // to the last character, and neither the index nor the time of a pending plot is set, so no
  // later plot can pick up half a fix.
  for (const auto& c : cases) {
    Station s;
    const std::string before = s.app.lists.plist[0];
    EXPECT_FALSE(Own(s, c.line)) << c.name;
    EXPECT_EQ(s.app.lists.plist[0], before) << c.name;
    EXPECT_EQ(s.app.loop.pendingPlotIndex, -1) << c.name;
    EXPECT_EQ(s.app.loop.pendingPlotTime, 0) << c.name;
  }
}

// The GGA supplies the position and the VTG the course and speed. From
// 054.7,T,034.4,M,012.3,N,022.8,K the true course and the knots are taken and cut to 054/012; the
// magnetic course and the km/h are not used. A missing speed gives VTG/ERR, but the position is
// still recorded.
TEST(NmeaDecode, VtgWithinThreeSecondsCompletesTheFix) {
  const std::string vtg = Sentence("GPVTG,054.7,T,034.4,M,012.3,N,022.8,K");
  const std::string vtgToday = Sentence("GNVTG,54.7,T,,M,12.3,N,22.8,K,A");
  struct Case {
    const char* name;
    std::string vtg;
    double after;
    std::string courseSpeed;  // "" : the VTG came too late
  } cases[] = {
      {"VTG 1 s after the GGA", vtg, 1, "054/012"},
      {"VTG of today: no magnetic course, no leading zeros", vtgToday, 1, "054/012"},
      {"VTG without a course while standing still", Sentence("GNVTG,,T,,M,0.029,N,0.053,K,A"), 1,
       "000/000"},
      {"VTG without a speed", Sentence("GNVTG,054.7,T,,M,,N,,K,N"), 1, "VTG/ERR"},
      {"VTG cut short", Sentence("GPVTG,054.7,T"), 1, "VTG/ERR"},
      {"VTG 3.5 s after the GGA", vtg, 3.5, ""},
  };
  for (const auto& c : cases) {
    Station s;
    Own(s, kGga);
    // Moves the station's clock on between the two sentences, since the decoder judges the VTG by
    // the time that has passed since the fix: 1 s is accepted, 3.5 s is not.
    s.platform.clock().sleep(c.after);
    const bool fix = Own(s, c.vtg);
    // Holds for the late VTG too, so the return value does not tell whether the fix was completed;
    // the pending index and the own record do.
    EXPECT_TRUE(fix) << c.name;  // a VTG after a decoded sentence
    if (c.courseSpeed.empty()) {
      EXPECT_EQ(s.app.loop.pendingPlotIndex, 0) << c.name;  // still waiting for its plot
      // The position field is still blank because the GGA has so far reached workRecord and not
      // the list.
      EXPECT_EQ(PositionOf(s.app.lists.plist[0]), Space(18)) << c.name;
    } else {
      // Completing the fix also clears the pending index; otherwise the deferred plot would later
      // file the same fix a second time.
      EXPECT_EQ(s.app.loop.pendingPlotIndex, -1) << c.name;
      EXPECT_EQ(PositionOf(s.app.lists.plist[0]), "3854.12N/07702.56W") << c.name;
      EXPECT_EQ(CourseSpeedOf(s.app.lists.plist[0]), c.courseSpeed) << c.name;
    }
  }
}

TEST(NmeaDecode, FixWithoutVtgIsPlottedAfterTwoSeconds) {
  Station s;
  Own(s, kGga);
  // The due time is counted from the moment the fix was made, so the two checks at 1.9 s and 2.1 s
  // bracket the two-second limit without moving the clock.
  const Single made = s.app.loop.pendingPlotTime;
  EXPECT_FALSE(DeferredPlotDue(s.app, made + 1.9f));
  ASSERT_TRUE(DeferredPlotDue(s.app, made + 2.1f));
  RunDeferredPlot(s.app);
  EXPECT_EQ(PositionOf(s.app.lists.plist[0]), "3854.12N/07702.56W");
  // With no VTG the placeholder set by the GGA stays in the course and speed columns.
  EXPECT_EQ(CourseSpeedOf(s.app.lists.plist[0]), "GGA/NUL");
}

// K1ABC takes entry 1 and W1AW entry 2. Deleting entry 1 moves W1AW down while its fix still
// waits, so a plot that kept to index 2 would write past the end of a list that now holds one
// station.
TEST(NmeaDecode, DeferredPlotFollowsItsStationWhenTheListMoves) {
  Station s;
  DecodeLineAndPlot(s.app, "K1ABC>GPS:!3854.12N/07702.56W-first");
  DecodeLineAndPlot(s.app, "W1AW>GPS:" + kGga);
  ASSERT_EQ(s.app.loop.pendingPlotIndex, 2);
  ASSERT_TRUE(DeletePListEntry(s.app.lists, 1));  // W1AW moves to entry 1
  RunDeferredPlot(s.app);
  EXPECT_EQ(s.app.lists.plistCount, 1);
  EXPECT_EQ(Left(s.app.lists.plist[1], 10), "W1AW      ");
  EXPECT_EQ(CommentOf(s.app.lists.plist[1]), "/raw*/GGA FIX/A=000382");
}

// One workRecord serves for the waiting fix, so the GGA has to be filed in the list before the GLL
// may overwrite it. Afterwards index 0 stands for the GLL, which waits in its turn.
TEST(NmeaDecode, NextFixPlotsTheOneThatGotNoVtg) {
  Station s;
  Own(s, kGga);
  Own(s, Sentence("GPGLL,4916.45,N,12311.12,W,225444,A"));
  EXPECT_EQ(PositionOf(s.app.lists.plist[0]), "3854.12N/07702.56W");
  EXPECT_EQ(PositionOf(s.app.lists.workRecord), "4916.45N/12311.12W");
  EXPECT_EQ(s.app.loop.pendingPlotIndex, 0);
}

// The sentence gives a time but no day, so the day comes from the receipt stamp. In zone -5, 02:12
// UTC is 21:12 of the day before, so local day 31 becomes 01 in the stamp; with the clock on UTC
// it stays 31.
TEST(NmeaDecode, TimeStampsAndClockLock) {
  struct Case {
    const char* name;
    std::string receipt;
    bool utc;
    Single zone;
    std::string time;
  } cases[] = {
      {"same day", "151200 ", false, -5, "@151235z"},
      {"UTC hour 02 is tomorrow for zone -5", "311200 ", false, -5, "@010212z"},
      {"tomorrow inside the month", "141200 ", false, -5, "@150212z"},
      {"UTC clock: no day change", "311200 ", true, -5, "@310212z"},
  };
  for (const auto& c : cases) {
    Station s;
    s.app.lists.receiptStamp = c.receipt;
    s.app.settings.utcClock = c.utc;
    s.app.settings.timeZone = c.zone;
    // Takes hour and minute out of the expected stamp, 1235 from @151235z, so the sentence and the
    // expectation cannot drift apart.
    const std::string hhmm = Mid(c.time, 4, 4);
    Own(s, Sentence("GPGGA," + hhmm + "56,3854.1234,N,07702.5678,W,1,08,0.9,123.4,M,46.9,M,,"));
    // Columns 11 to 25 hold the seven characters of the receipt stamp followed by the eight of the
    // fix time.
    EXPECT_EQ(Mid(s.app.lists.workRecord, 11, 15), c.receipt + c.time) << c.name;
  }
  // Timesync: the clock keeps its hour and takes the minutes and seconds, once,
  // from the own receiver; another station's GPS packet leaves it alone.
  Station s;
  WaitGpsTimeSync(s.app);
  EXPECT_TRUE(TimesyncWaiting(s.app));
  DecodeLineAndPlot(s.app,
                    "W1AW>GPS:" + Sentence("GPRMC,084700,A,4916.45,N,12311.12,W,0,0,191194,,"));
  // Had the other station's 084700 been used, the clock would show 12:47; the request also stays
  // armed for the own receiver.
  EXPECT_EQ(Left(s.platform.clock().time(), 5), "12:00");
  EXPECT_TRUE(TimesyncWaiting(s.app));
  Own(s, Sentence("GPRMC,083456,A,4916.45,N,12311.12,W,000.5,054.7,191194,,"));
  // From 083456 the clock takes 34:56 and keeps its own hour 12, so the time zone plays no part.
  EXPECT_EQ(s.platform.clock().time(), "12:34:56");
  EXPECT_FALSE(TimesyncWaiting(s.app));
  // A second lock would set the clock back to 12:00:00; the minutes stay at 34 because the first
  // one used up the request.
  Own(s, Sentence("GPRMC,080000,A,4916.45,N,12311.12,W,000.5,054.7,191194,,"));
  EXPECT_EQ(Left(s.platform.clock().time(), 5), "12:34");
}

// Other stations: raw GPS packets, the bare GGA body and the VTG line that
// follows a station's report.
TEST(NmeaDecode, SentencesInPackets) {
  Station s;
  s.app.lists.plist[0] = Fit("N0CALL-9", 80);
  DecodeLineAndPlot(s.app, "W1AW>GPS,WIDE2-1:" + kGga);
  ASSERT_EQ(s.app.lists.plistCount, 1);
  const std::string& pending = s.app.lists.workRecord;
  EXPECT_EQ(Left(pending, 10), "W1AW      ");
  EXPECT_EQ(PositionOf(pending), "3854.12N/07702.56W");
  EXPECT_EQ(CommentOf(pending), "/raw*/GGA FIX/A=000382");
  EXPECT_EQ(s.app.loop.pendingPlotIndex, 1);
  // The VTG line that follows carries no call sign, so this remembered entry is what ties it to
  // W1AW.
  EXPECT_EQ(LastNmeaStation(s.app), 1);

  // The VTG on a line of its own completes it, for any talker.
  HandleMonitorLine(s.app, Sentence("GNVTG,054.7,T,,M,012.3,N,022.8,K"));
  EXPECT_EQ(s.app.lists.packetTag, "VTG:");
  PlotGpsRequests(s.app);
  EXPECT_EQ(CourseSpeedOf(s.app.lists.plist[1]), "054/012");
  EXPECT_EQ(PositionOf(s.app.lists.plist[1]), "3854.12N/07702.56W");

  // A bare GGA body becomes a GGA from that station.
  DecodeLineAndPlot(s.app, "K1ABC>GPS:123456.00,3854.1234,N,07702.5678,W,1,08,0.9,12.0,M,,,,");
  ASSERT_EQ(s.app.lists.plistCount, 2);
  EXPECT_EQ(Left(s.app.lists.workRecord, 10), "K1ABC     ");
  EXPECT_EQ(PositionOf(s.app.lists.workRecord), "3854.12N/07702.56W");
  // Hour and minute come from 123456.00. This test sets no receipt stamp, and the day reads 00.
  EXPECT_EQ(Mid(s.app.lists.workRecord, 18, 8), "@001234z");
}

// Recognition goes by where the commas and hemisphere letters stand. A field that is too long,
// such as the 13 digits before the first comma, or a letter X for the latitude, leaves the line as
// it was.
TEST(NmeaDecode, BareGgaRecognition) {
  struct Case {
    const char* name;
    std::string info;
    bool converted;
  } cases[] = {
      {"time with decimals", "123456.00,3854.1234,N,07702.5678,W,1", true},
      {"time without decimals, short position", "123456,3854.12,S,07702.56,E,1", true},
      {"no hemisphere after the latitude", "123456.00,3854.1234,X,07702.5678,W,1", false},
      {"longitude comma too far", "123456.00,3854.1234,N,0770299992.5678,W,1", false},
      {"first comma too late", "1234567890123,3854.12,N,07702.56,W", false},
      {"a beacon text with a comma", "Hello, world, N, W,", false},
  };
  for (const auto& c : cases) {
    Station s;
    std::string line = "K1ABC>APRS:" + c.info;
    // 11 is the position of the ":" in "K1ABC>APRS:", counted from 1; the missing "$GPGGA," goes
    // in right after it.
    ConvertGgaFormat(s.app, line, 11);
    EXPECT_EQ(line == "K1ABC>APRS:$GPGGA," + c.info, c.converted) << c.name << ": " << line;
  }
}

TEST(NmeaDecode, PositionCorrectionFromTheSurveyedPosition) {
  Station s;
  s.app.settings.posCorrection = true;
  // The surveyed 54.15' less the decoded 54.12' is 0.03', or 0.0005 degrees. West longitudes are
  // positive here, so 77 stands for 077 W.
  s.app.settings.refLat = S(38 + 54.15 / 60);  // the own fix reads 0.03' too far south
  s.app.settings.refLon = S(77 + 2.56 / 60);
  Own(s, kGga);
  EXPECT_NEAR(s.app.dev.latCorrection, 0.0005, 0.0001);
  EXPECT_NEAR(s.app.dev.lonCorrection, 0, 0.0001);
  EXPECT_EQ(PositionOf(s.app.lists.workRecord), "3854.12N/07702.56W");  // own fix as decoded
  DecodeLineAndPlot(s.app, "W1AW>GPS:" + Sentence("GPGLL,4916.45,N,12311.12,W,225444,A"));
  const RecordPosition corrected = ReadPosition(s.app.lists.workRecord);
  // The correction of 0.03' turns 16.45' into 16.48'. The tolerance of 0.0002 degrees is about a
  // hundredth of a minute, the record's resolution, and too small for an uncorrected latitude to
  // pass.
  EXPECT_NEAR(corrected.lat, 49 + 16.48 / 60, 0.0002);
  EXPECT_NEAR(corrected.lon, 123 + 11.12 / 60, 0.0002);

  // An error above 0.02 degrees is no correction.
  Station far;
  far.app.settings.posCorrection = true;
  // About 1.1 degrees away from the decoded 38 54.12', far beyond the limit, so the correction
  // stays at zero.
  far.app.settings.refLat = 40;
  far.app.settings.refLon = 77;
  Own(far, kGga);
  EXPECT_EQ(far.app.dev.latCorrection, 0);
}

TEST(NmeaDecode, SharedPortGoesBackToTheTncAfterAFix) {
  Station s;
  s.app.settings.hsp = true;
  s.tnc->setDtr(false);  // switched to the GPS
  // Starts the GPS window now, so that a switch back to the TNC can come from the completed fix
  // and not from the window running out.
  s.app.tnc.hspSwitchTime = s.now();
  DecodeNmea(s.app, kGga, kOwn);
  EXPECT_FALSE(s.tnc->dtr());  // no good fix yet, window not over
  DecodeNmea(s.app, Sentence("GPVTG,054.7,T,034.4,M,012.3,N,022.8,K"), kOwn);
  EXPECT_TRUE(s.tnc->dtr());
  EXPECT_TRUE(s.tnc->rts());
  PlotGpsRequests(s.app);
  EXPECT_EQ(CourseSpeedOf(s.app.lists.plist[0]), "054/012");
}

}  // namespace
}  // namespace toka
