// Captures of real receivers fed to the device port at about 4800 baud: the
// own station follows their fixes, cut to hundredths of a minute; the binary
// capture moves nothing and the program runs on.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "control/Control.h"
#include "devices/NmeaTestSupport.h"
#include "tnc/TncTestSupport.h"

namespace toka {
namespace {

using testing::PositionOf;
using Station = testing::PortStation;

std::string ReadCapture(const std::string& name) {
  std::ifstream in(std::string(TOKA_SOURCE_DIR) + "/tests/devices/captures/" + name,
                   std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Feeds the capture as it stands, 80 bytes every 0.17 s, and runs the main
// loop until it is all read; returns every position the own record took.
std::set<std::string> Replay(Station& s, const std::string& capture) {
  s.app.settings.gps = true;
  s.app.settings.devicePeriod = 2;
  constexpr std::size_t kChunk = 80;
  constexpr double kChunkSeconds = 0.17;
  double at = 0;
  for (std::size_t i = 0; i < capture.size(); i += kChunk, at += kChunkSeconds)
    s.device->arrive(capture.substr(i, kChunk), at);
  std::set<std::string> seen;
  const double end = s.platform.elapsed() + at + 10;
  while (s.platform.elapsed() < end) {
    MainLoopPass(s.app);
    seen.insert(PositionOf(s.app.lists.plist[0]));
  }
  return seen;
}

TEST(Captures, OwnStationFollowsEachReceiver) {
  struct Case {
    const char* file;
    std::set<std::string> fixes;  // every fix in the capture, cut to hundredths
  } cases[] = {
      {"ublox-8.log",
       {"4404.13N/12118.86W", "4404.13N/12118.85W", "4404.14N/12118.85W", "4404.14N/12118.86W"}},
      {"bu353-glonass.log", {"5541.19N/03737.29E", "5541.19N/03737.28E"}},
      {"beidou-gb.log", {"3114.87N/12135.24E", "3114.88N/12135.24E"}},
      {"sirfstarv-nmea.log", {"4404.13N/12118.85W"}},
      {"garmin-geko201.log",
       {"4023.86N/00339.16W", "4023.87N/00339.16W", "4023.88N/00339.16W", "4023.89N/00339.16W",
        "4023.90N/00339.16W", "4023.91N/00339.16W", "4023.92N/00339.16W", "4023.93N/00339.16W",
        "4023.94N/00339.16W", "4023.95N/00339.16W", "4023.96N/00339.16W"}},
  };
  for (const auto& c : cases) {
    Station s;
    const std::string capture = ReadCapture(c.file);
    ASSERT_FALSE(capture.empty()) << c.file;
    std::set<std::string> seen = Replay(s, capture);
    seen.erase(Space(18));  // before the first fix
    EXPECT_FALSE(seen.empty()) << c.file;
    for (const std::string& p : seen) EXPECT_TRUE(c.fixes.count(p)) << c.file << ": " << p;
    EXPECT_EQ(Left(s.app.lists.plist[0], 10), "N0CALL-9  ") << c.file;
  }
}

TEST(Captures, BinaryReceiverOutputMovesNothing) {
  Station s;
  const std::string before = s.app.lists.plist[0];
  const long long passes = s.app.loop.passes;
  Replay(s, ReadCapture("bu303-moving.log"));
  EXPECT_EQ(s.app.lists.plist[0], before);
  EXPECT_EQ(s.app.loop.pendingPlotIndex, -1);
  EXPECT_FALSE(s.app.err.fatal);
  EXPECT_GT(s.app.loop.passes, passes);
  EXPECT_LT(s.device->waiting(), 41);  // read and dropped, not left to pile up
}

// A receiver that sends nothing decodable (binary, or the wrong baud rate)
// is still read only once per device period, and the housekeeping that
// follows each read keeps its 5 s.
TEST(Captures, UndecodableOutputIsReadOncePerDevicePeriod) {
  Station s;
  s.app.settings.gps = true;
  s.app.settings.devicePeriod = 30;
  const std::string capture = ReadCapture("bu303-moving.log");
  double at = 0;
  for (int round = 0; round < 2; ++round)
    for (std::size_t i = 0; i < capture.size(); i += 80, at += 0.17)
      s.device->arrive(capture.substr(i, 80), at);
  int housekeeping = 0;
  Single last = s.app.loop.lastHousekeeping;
  const double end = s.platform.elapsed() + at;
  while (s.platform.elapsed() < end) {
    MainLoopPass(s.app);
    if (s.app.loop.lastHousekeeping != last) ++housekeeping;
    last = s.app.loop.lastHousekeeping;
  }
  EXPECT_LE(housekeeping, static_cast<int>(at / 5) + 2) << "over " << at << " s";
}

}  // namespace
}  // namespace toka
