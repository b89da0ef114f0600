#include <gtest/gtest.h>

#include "decode/MonitorLine.h"
#include "devices/NmeaTestSupport.h"
#include "support/TempDir.h"
#include "tnc/Tnc.h"
#include "tnc/TncTestSupport.h"

namespace toka {
namespace {

using Station = testing::PortStation;

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

const std::string kHome = std::string(1, '\0') + "G";
const std::string kPgDn = std::string(1, '\0') + "Q";

TEST(MouseReport, DecodesMovementAndButtons) {
  struct Case {
    const char* name;
    std::string mode;
    std::string bytes;
    int dx, dy;
    std::string command;
  } cases[] = {
      {"x high bits make -65", "MAP", Bytes({193, 255, 128}), -65, 0, ""},
      {"small move right and down", "MAP", Bytes({192, 133, 138}), 5, 10, ""},
      {"y high bits make -2", "MAP", Bytes({204, 128, 190}), 0, -2, ""},
      {"left click is Enter and moves nothing", "MAP", Bytes({224, 140, 140}), 0, 0, "\r"},
      {"right click off the map is Home", "VIEW", Bytes({208, 129, 128}), 0, 0, kHome},
      {"right click on the map sets no command", "MAP", Bytes({208, 133, 128}), 5, 0, ""},
      {"stray bytes before a report are skipped", "MAP", Bytes({130, 131, 192, 131, 128}), 3, 0,
       ""},
      {"the last report wins", "MAP", Bytes({192, 129, 129, 192, 135, 128}), 7, 0, ""},
  };
  for (const auto& c : cases) {
    Station s;
    s.app.screen.screenMode = c.mode;
    s.device->arrive(c.bytes);
    MouseReport r = ReadMouseReport(s.app);
    EXPECT_EQ(r.dx, c.dx) << c.name;
    EXPECT_EQ(r.dy, c.dy) << c.name;
    EXPECT_EQ(r.command, c.command) << c.name;
  }
}

TEST(MouseReport, BytesAfterAClickAreDiscardedOnTheNextCall) {
  Station s;
  s.app.screen.screenMode = "MAP";
  s.device->arrive(Bytes({224, 128, 128}));
  ReadMouseReports(s.app);
  EXPECT_EQ(s.app.cmd.command, "\r");
  s.app.cmd.command.clear();
  s.device->arrive(Bytes({192, 128, 128, 192, 140, 128}));  // the release and a move
  MouseReport r = ReadMouseReport(s.app);
  EXPECT_EQ(r.dx, 0);
  EXPECT_EQ(r.command, "");
  EXPECT_EQ(s.device->waiting(), 0);
  s.device->arrive(Bytes({192, 140, 128}));  // then reports count again
  EXPECT_EQ(ReadMouseReport(s.app).dx, 12);
}

TEST(MouseReport, RightClickOnAListPagesDown) {
  for (const char* mode : {"POSITS", "LSTAT"}) {
    Station s;
    s.app.screen.screenMode = mode;
    s.device->arrive(Bytes({208, 128, 128}));
    ReadMouseReports(s.app);
    EXPECT_EQ(s.app.cmd.command, kPgDn) << mode;
  }
}

TEST(HspStep, LendsThePortToTheGpsForTwoSecondsAtMost) {
  Station s;
  s.app.settings.devicePeriod = 30;
  s.app.loop.lastDeviceService = S(s.now());
  HspStep(s.app);
  EXPECT_TRUE(s.tnc->dtr());  // the period has not run yet
  s.platform.clock().sleep(31);
  HspStep(s.app);
  EXPECT_FALSE(s.tnc->dtr());
  s.platform.clock().sleep(1.5);
  HspStep(s.app);
  EXPECT_FALSE(s.tnc->dtr());
  s.platform.clock().sleep(0.6);
  s.tnc->setRts(false);
  HspStep(s.app);
  EXPECT_TRUE(s.tnc->dtr());
  EXPECT_TRUE(s.tnc->rts());
  EXPECT_NEAR(s.app.loop.lastDeviceService, s.now(), 1e-2);
}

TEST(HspStep, AFixEndsTheWindowEarlyAndFlushes) {
  Station s;
  s.tnc->setDtr(false);
  s.app.tnc.hspSwitchTime = s.now();
  s.app.tnc.partial = "$GPGGA,12";
  s.tnc->arrive("3456,4\r");
  EndHspWindow(s.app, true);
  EXPECT_TRUE(s.tnc->dtr());
  EXPECT_EQ(s.app.tnc.partial, "");
  EXPECT_EQ(s.tnc->waiting(), 0);
  EXPECT_EQ(s.platform.framebuffer().charAt(1, 61), 'G');  // " Got good NMEA fix..."
}

TEST(NmeaFix, SkipsStaleBytesAndStopsWhenFewRemain) {
  Station s;
  std::string sentence = "$GPRMC,120000,A,3854.00,N,07702.00,W,0.0,0.0,010624,,*00\r\n";
  std::string data;
  while (data.size() < 700) data += sentence;
  s.device->arrive(data);
  ReadNmeaFix(s.app);
  EXPECT_LT(s.device->waiting(), 40);
  EXPECT_EQ(s.app.lists.currentPList, 0);
}

// A receiver sends a burst every second while the device period runs; the
// 1024-byte buffer fills within two seconds. The read must find a fix of the
// last seconds, not one from just after the previous read.
TEST(NmeaFix, ALongDevicePeriodStillReadsARecentFix) {
  test::TempDir home;
  std::string lines;
  for (int t = 1; t <= 20; ++t) {
    const std::string mm = ZeroPad(t, 2);
    lines += "@" + std::to_string(t) + " $GPRMC,1200" + mm + ",A,38" + mm +
             ".00,N,07702.00,W,0.0,0.0,010624,,\n";
    for (int i = 0; i < 3; ++i)
      lines += "@" + std::to_string(t) + " $GPGSV,3,1,09,01,19,319,41,02,17,093,40,04,09,049\n";
  }
  home.write("gps.txt", lines);
  HeadlessPlatform::Options o;
  o.home = home.path().string();
  o.ports["COM2"] = "lines:" + home.file("gps.txt");
  HeadlessPlatform platform(o);
  App app(platform);
  app.settings.gps = true;
  app.settings.devicePort = "COM2:";
  app.lists.plist[0] = std::string("N0CALL-9  ") + std::string(70, ' ');
  OpenPorts(app);
  ASSERT_TRUE(app.tnc.devicePort);
  for (int i = 0; i < 41; ++i) {
    platform.clock().sleep(0.5);
    app.tnc.devicePort->waiting();  // every main-loop pass looks at the port
  }
  ReadNmeaFix(app);
  const int minute = static_cast<int>(Val(Mid(app.lists.plist[0], 28, 2)));
  EXPECT_GE(minute, 17) << app.lists.plist[0];
}

// A read ends early only on a fix of its own: a GGA that ended the last read,
// or another station's GPS packet, must not let the first VTG of this read
// count as a good fix before the new position was read.
TEST(NmeaFix, AGoodFixIsAFixOfThisRead) {
  using testing::CourseSpeedOf;
  using testing::PositionOf;
  using testing::Sentence;
  const std::string vtg = Sentence("GPVTG,054.7,T,034.4,M,012.3,N,022.8,K") + "\r\n";
  const std::string oldGga =
      Sentence("GPGGA,120000,3854.1234,N,07702.5678,W,1,08,0.9,12.0,M,46.9,M,,") + "\r\n";
  const std::string newGga =
      Sentence("GPGGA,120040,3855.0000,N,07702.5678,W,1,08,0.9,12.0,M,46.9,M,,") + "\r\n";
  const std::string packet =
      "W1AW>GPS:" + Sentence("GPRMC,120030,A,4916.45,N,12311.12,W,0,0,191194,,");
  for (bool byPacket : {false, true}) {
    Station s;
    s.app.lists.plistCount = 0;
    if (byPacket) {
      DecodeLineAndPlot(s.app, packet);
    } else {
      s.device->arrive(oldGga);
      ReadNmeaFix(s.app);  // one GGA, then too few bytes: no fix yet
    }
    s.platform.clock().sleep(35);
    s.device->arrive(vtg + newGga + vtg + vtg);
    ReadNmeaFix(s.app);
    EXPECT_EQ(PositionOf(s.app.lists.plist[0]), "3855.00N/07702.56W") << byPacket;
    EXPECT_EQ(CourseSpeedOf(s.app.lists.plist[0]), "054/012") << byPacket;
  }
}

}  // namespace
}  // namespace toka
