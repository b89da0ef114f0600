// ARNAV bursts: the packet that starts one and the record lines after it
// on the TNC port become a time-stamped report (and a waypoint report).
#include <gtest/gtest.h>

#include "decode/MonitorLine.h"
#include "tnc/TncTestSupport.h"

namespace toka {
namespace {

using Station = testing::PortStation;

// The packet that starts a burst: the control character and a few blanks
// (the header parse wants more than 3 characters after the ":").
const std::string kStart = "N0ABC>GPS:\x02";
const std::string kBlank = "   ";

void Burst(Station& s, const std::string& records) {
  s.app.settings.arnav = true;
  s.app.lists.plist[0] = Fit("N0CALL-9", 80);
  s.app.lists.positionStamp = "@141530/";
  s.tnc->arrive(records);
}

TEST(Arnav, BurstBecomesATimeStampedReport) {
  struct Case {
    const char* name;
    std::string first, records, info, next;
  } cases[] = {
      {"A, B, C, D and @b records", "", "AN 38 5412\rBW 077 0256\rC054\rD012\r@b 01234\r",
       "@141530/3854.12N/07702.56W'054/012/A=001234/ARNAV data", ""},
      {"latitude in the first packet, course with a dash", "AS 33 5201",
       "BE 151 1234\rC-1-\rD000\rX ignored\r", "@141530/3352.01S/15112.34E'000/000/ARNAV data", ""},
      {"waypoint record", "", "AN 38 5412\rBW 077 0256\rWHOME  N 38 5500 W 077 0300\r",
       "@141530/3854.12N/07702.56W'//ARNAV data", "HOME >TOKA:!3855.00N/07703.00WoWayPoint"},
      {"no A or B record", "", "C054\rD012\r", "@141530/0000.00N/'054/012/ARNAV data", ""},
  };
  for (const auto& c : cases) {
    Station s;
    Burst(s, c.records);
    HandleMonitorLine(s.app, kStart + (c.first.empty() ? kBlank : c.first));
    EXPECT_EQ(Mid(s.app.dec.workLine, 11), c.info) << c.name;
    EXPECT_EQ(s.app.dec.nextLine, c.next) << c.name;
    EXPECT_EQ(s.tnc->waiting(), 0) << c.name;
    EXPECT_TRUE(s.app.tnc.partial.empty()) << c.name;
  }
}

TEST(Arnav, ReportIsStoredAndTheWaypointFollows) {
  Station s;
  Burst(s, "AN 38 5412\rBW 077 0256\rC054\rD012\rWHOME  N 38 5500 W 077 0300\r");
  DecodeLineAndPlot(s.app, kStart + kBlank);
  ASSERT_EQ(s.app.lists.plistCount, 2);
  const std::string& plane = s.app.lists.plist[1];
  EXPECT_EQ(Left(plane, 10), "N0ABC     ");
  EXPECT_EQ(Mid(plane, 26, 18), "3854.12N/07702.56W");
  EXPECT_EQ(At(plane, 44), '\'');
  EXPECT_EQ(Mid(plane, 45, 7), "054/012");
  const std::string& waypoint = s.app.lists.plist[2];
  EXPECT_EQ(Left(waypoint, 10), "HOME      ");
  EXPECT_EQ(Mid(waypoint, 26, 18), "3855.00N/07703.00W");
  EXPECT_EQ(At(waypoint, 44), 'o');
}

TEST(Arnav, OffUnlessSwitchedOn) {
  Station s;
  Burst(s, "AN 38 5412\r");
  s.app.settings.arnav = false;
  HandleMonitorLine(s.app, kStart + kBlank);
  EXPECT_EQ(s.app.dec.workLine, kStart + kBlank);
  EXPECT_GT(s.tnc->waiting(), 0);
}

}  // namespace
}  // namespace toka
