// What the station transmits on its own, read from the --tx-log of
// headless runs with the simulated TNC: the growing periods, X, transmit
// off, the GATE warning, queries and the midnight reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "system/SystemRun.h"

namespace toka {
namespace {

using test::Lines;
using test::RunToka;
using test::ScratchHome;

const std::string kBeacon = "@011200/toka 6.7 demo station near Washington DC";
// The demo station's position without its time digits.
const std::string kPosition = "3859.50N/07701.50W-000/000Demo station";

struct Write {
  double at;
  std::string bytes;
};

std::vector<Write> Writes(const std::string& log) {
  std::vector<Write> out;
  for (const std::string& line : Lines(log)) {
    std::size_t at = line.find(" COM1 ");
    if (at != std::string::npos) out.push_back({std::stod(line), line.substr(at + 6)});
  }
  return out;
}

bool IsPosition(const std::string& bytes) {
  return bytes.size() == 8 + kPosition.size() && bytes.substr(8) == kPosition;
}

std::vector<double> BeaconTimes(const std::vector<Write>& w) {
  std::vector<double> t;
  for (const Write& x : w)
    if (x.bytes == kBeacon) t.push_back(x.at);
  return t;
}

std::vector<double> PositionTimes(const std::vector<Write>& w) {
  std::vector<double> t;
  for (const Write& x : w)
    if (IsPosition(x.bytes)) t.push_back(x.at);
  return t;
}

std::vector<double> Gaps(const std::vector<double>& t) {
  std::vector<double> g;
  for (std::size_t i = 1; i < t.size(); ++i) g.push_back(t[i] - t[i - 1]);
  return g;
}

// A run of the demo home with the simulated TNC; returns the writes. A bare
// "sim" plays no traffic here (the home's demo traffic would bring queries
// and digipeats into the timing under test).
std::vector<Write> RunDemo(ScratchHome& h, const std::string& given) {
  std::string args = given;
  const std::string bare = "--port COM1=sim ";
  if (const size_t at = args.find(bare); at != std::string::npos) {
    h.write("quiet.txt", "");
    args.replace(at, bare.size(), "--port COM1=sim:" + h.file("quiet.txt") + " ");
  }
  EXPECT_EQ(RunToka("--home " + h.home() + " --tx-log " + h.file("tx.txt") + " " + args), 0);
  return Writes(h.read("tx.txt"));
}

TEST(SystemTransmit, BeaconPeriodsGrowAndEachFollowsItsTncCheck) {
  ScratchHome h;
  std::vector<Write> w = RunDemo(h, "--port COM1=sim --run-for 2400");
  std::vector<double> beacons = BeaconTimes(w);
  ASSERT_GE(beacons.size(), 5u);
  std::vector<double> gaps = Gaps(beacons);
  // Housekeeping runs every 5 s, so each gap shows within 5 s of its period.
  EXPECT_NEAR(gaps[0], 244, 3);
  EXPECT_NEAR(gaps[1], 488, 3);
  EXPECT_NEAR(gaps[2], 752, 3);
  EXPECT_NEAR(gaps[3], 752, 3);
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (w[i].bytes != kBeacon) continue;
    ASSERT_GE(i, 4u);
    EXPECT_EQ(w[i - 1].bytes, "conv<CR>");
    std::size_t d = w[i - 2].bytes.rfind("BT /", 0) == 0 ? i - 3 : i - 2;  // a queued beacon text
    EXPECT_EQ(w[d].bytes, "D<CR>");
    EXPECT_EQ(w[d - 1].bytes, "MYCALL N0CALL<CR>");
    EXPECT_EQ(w[i + 1].bytes, "<CR>");
  }
}

TEST(SystemTransmit, UnchangedPositionGoesOutAtGrowingPeriods) {
  ScratchHome h;
  std::vector<double> t = PositionTimes(RunDemo(h, "--port COM1=sim --run-for 2100"));
  ASSERT_GE(t.size(), 8u);
  std::vector<double> gaps = Gaps(t);
  const double periods[] = {8, 18, 38, 78, 158, 318, 638, 750};
  for (std::size_t i = 0; i < gaps.size() && i < 8; ++i) {
    EXPECT_GE(gaps[i], periods[i]) << i;
    EXPECT_LE(gaps[i], periods[i] + 5.5) << i;
  }
  // The first report is the changed one: its text is queued for the TNC's
  // own beacon and sent at the next TNC check.
  std::string sent = test::TxStream(h.read("tx.txt"));
  EXPECT_NE(sent.find("D<CR>BT /011200/" + kPosition + "<CR>conv<CR>" + kBeacon),
            std::string::npos);
}

TEST(SystemTransmit, XSendsAtOnceAndLeavesTheScheduleAlone) {
  ScratchHome plain, pressed;
  std::vector<Write> a = RunDemo(plain, "--port COM1=sim --run-for 400");
  std::vector<Write> b = RunDemo(pressed, "--port COM1=sim --run-for 400 --keys '{wait 50}X'");
  std::vector<double> beaconsA = BeaconTimes(a), beaconsB = BeaconTimes(b);
  std::vector<double> posA = PositionTimes(a), posB = PositionTimes(b);
  ASSERT_EQ(beaconsA.size(), 2u);
  ASSERT_EQ(beaconsB.size(), 3u);
  ASSERT_EQ(posB.size(), posA.size() + 1);
  EXPECT_NEAR(beaconsB[1], 50, 2);
  // The X report comes in between the scheduled ones, which keep their times.
  std::size_t x = 0;
  while (x < posB.size() && posB[x] < 49) ++x;
  EXPECT_NEAR(posB[x], 51, 2);
  posB.erase(posB.begin() + static_cast<long>(x));
  for (std::size_t i = 0; i < posA.size(); ++i) EXPECT_NEAR(posB[i], posA[i], 2.5) << i;
  EXPECT_NEAR(beaconsB[2], beaconsA[1], 2.5);
}

TEST(SystemTransmit, NothingGoesOutWithTransmitOffUntilX) {
  ScratchHome h;
  std::vector<Write> w = RunDemo(h, "--port COM1=sim --run-for 400 --keys 'CX{wait 100}X'");
  std::vector<double> beacons = BeaconTimes(w), positions = PositionTimes(w);
  ASSERT_EQ(beacons.size(), 1u);
  ASSERT_EQ(positions.size(), 1u);
  EXPECT_NEAR(beacons[0], 100, 2);
  EXPECT_NEAR(positions[0], 101, 2);
  // After the initialisation only the X transmission reaches the TNC.
  for (const Write& x : w)
    if (x.at > 1 && x.at < 99) ADD_FAILURE() << x.at << " " << x.bytes;
}

TEST(SystemTransmit, GateInAVhfPathIsWarnedOfBeforeSending) {
  struct Case {
    const char* path;
    const char* band;  // configuration line 10: reserved text, HF flag
    bool warned;
  } cases[] = {
      {"RELAY,GATE", ", 0 ", true},
      {"RELAY,WIDE", ", 0 ", false},
      {"GATE", ",-1 ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ScratchHome h;
    h.setLine("CFIG66a.TOK", 9, c.path);
    h.setLine("CFIG66a.TOK", 10, c.band);
    std::vector<Write> w = RunDemo(
        h, "--port COM1=sim --run-for 20 --keys '{wait 6.5}{text " + h.file("screen.txt") + "}'");
    EXPECT_EQ(BeaconTimes(w).size(), 1u);
    std::string screen = h.read("screen.txt");
    EXPECT_EQ(screen.find(" You have GATE included in your VHF path!  Every") != std::string::npos,
              c.warned)
        << screen;
    EXPECT_EQ(screen.find(" onto VHF.  The net will choke if VHFers use it.") != std::string::npos,
              c.warned);
  }
}

TEST(SystemTransmit, ZeroLatitudeIsNeverSent) {
  ScratchHome h;
  h.setLine("CFIG66a.TOK", 1, "N0CALL    011200 @011200/0000.00N/00000.00W/NewUser");
  std::vector<Write> w = RunDemo(h, "--port COM1=sim --run-for 600");
  EXPECT_EQ(BeaconTimes(w).size(), 2u);
  for (const Write& x : w) EXPECT_EQ(x.bytes.find("0000.00"), std::string::npos) << x.bytes;
}

TEST(SystemTransmit, QueriesBringThePositionForward) {
  struct Case {
    const char* info;
    bool answered;
  } cases[] = {
      {"?TOKA?", true},
      // 3 degrees of latitude south: outside a radius of 100, inside 300.
      // The June clock signs the query longitude east-positive.
      {"?TOKA? 35.99,-77.03, 100", false},
      {"?TOKA? 35.99,-77.03, 300", true},
      {"?TOKA? 38.99, 77.03, 300", false},  // 77 degrees east
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.info);
    ScratchHome h;
    h.write("traffic.txt", std::string("@170 W1ABC>TOKA:") + c.info + "\n");
    // Reports at about 5, 15, 35, 75, 155 s, then 315 s unless answered.
    std::vector<double> t =
        PositionTimes(RunDemo(h, "--port COM1=sim:" + h.file("traffic.txt") + " --run-for 300"));
    std::vector<double> after;
    for (double x : t)
      if (x > 160) after.push_back(x);
    if (!c.answered) {
      EXPECT_TRUE(after.empty()) << after[0];
      continue;
    }
    ASSERT_EQ(after.size(), 1u);
    // Heard at 170 s: 4 to 63 s later, within the next 5 s housekeeping.
    EXPECT_GE(after[0], 174);
    EXPECT_LE(after[0], 239);
  }
}

TEST(SystemTransmit, FirstBeaconAfterMidnightWithinTheBeaconPeriod) {
  ScratchHome h;
  // Beacons at about 23:30:05, 23:34:10, 23:42:20 and 23:54:50; the next
  // would be due at 00:07:20, a time the clock after midnight never passes.
  std::vector<double> b =
      BeaconTimes(RunDemo(h, "--port COM1=sim --clock '06-01-2024 23:30:00' --run-for 3000"));
  double midnight = 1800;
  std::vector<double> after;
  for (double x : b)
    if (x > midnight) after.push_back(x);
  ASSERT_FALSE(after.empty());
  // From 0:00 the beacon period (750 s) runs again.
  EXPECT_GT(after[0], midnight + 700);
  EXPECT_LE(after[0], midnight + 756);
}

TEST(SystemTransmit, TopRowCountsDownToTheNextReports) {
  ScratchHome h;
  RunDemo(h, "--port COM1=sim --run-for 70 --keys '{wait 60}{text " + h.file("screen.txt") + "}'");
  std::string top = Lines(h.read("screen.txt")).at(0);
  // At about 56 s: the beacon is due at 248 s, the position at 74 s.
  EXPECT_EQ(top.substr(59, 13), " ToGo:B3m P17") << top;
}

}  // namespace
}  // namespace toka
