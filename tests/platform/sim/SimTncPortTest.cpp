/*
 * Checks the serial port in front of the simulated TNC: what is written reaches the TNC, and its
 * answers and traffic collect in a buffer of limited size as the clock moves. The tests step a
 * hand-driven clock between writing and reading, so arrival times are exact and no real time
 * passes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/sim/SimTncPort.h"

namespace toka {
namespace {

// Time moves only through sleep, and rnd is constant, so runs repeat exactly. The start at noon
// keeps these short tests away from midnight.
class StepClock : public Clock {
 public:
  double timer() override { return now; }
  std::string date() override { return "01-15-2024"; }
  std::string time() override { return "12:00:00"; }
  bool setTime(const std::string&) override { return false; }
  double rnd() override { return 0.5; }
  void randomize(double) override {}
  void sleep(double seconds) override { now += seconds; }
  double now = 43200;
};

// Without echoes of its own packets, the port delivers just answers and scripted traffic, which
// can be compared byte for byte.
SimTncOptions Quiet() {
  SimTncOptions o;
  o.echoChance = 0;
  return o;
}

TEST(SimTncPort, DeliversTheTncsBytesAsTheClockAdvances) {
  StepClock clock;
  SimTncPort port(clock, Quiet(), 2048);
  port.write("\3");
  EXPECT_EQ(port.waiting(), 0);  // the TNC takes a moment to answer
  clock.sleep(0.05);
  EXPECT_EQ(port.waiting(), 4);
  EXPECT_EQ(port.read(2), "cm");
  EXPECT_EQ(port.readAll(), "d:");
  EXPECT_EQ(port.read(10), "");
  port.write("Echo off\r");
  clock.sleep(0.5);
  // The command is still echoed because echo goes off only once the line is complete.
  EXPECT_EQ(port.readAll(), "Echo off\r\nECHO was ON\r\ncmd:");
  EXPECT_FALSE(port.takeOverflow());
}

TEST(SimTncPort, LosesBytesBeyondAFullBufferAndReportsItOnce) {
  StepClock clock;
  SimTncPort port(clock, Quiet(), 64);
  std::vector<TrafficLine> lines;
  // The first line is 31 characters plus CR LF, so ten lines far exceed the 64 bytes. The buffer
  // keeps the oldest bytes and drops the later ones.
  for (int i = 0; i < 10; ++i)
    lines.push_back({1.0 + i * 0.1, "W3ABC>TOKA:status text number " + std::to_string(i)});
  port.tnc().setTraffic(lines, 1000);
  clock.sleep(10);  // nobody reads meanwhile
  EXPECT_EQ(port.waiting(), 64);
  EXPECT_TRUE(port.takeOverflow());
  EXPECT_FALSE(port.takeOverflow());
  EXPECT_EQ(port.readAll().substr(0, 31), "W3ABC>TOKA:status text number 0");
  // Room again: later bytes arrive whole.
  port.write("\3");
  clock.sleep(1);
  EXPECT_EQ(port.readAll(), "cmd:");
  EXPECT_FALSE(port.takeOverflow());
}

TEST(SimTncPort, PlaysATrafficFileAndKeepsModemLines) {
  std::string file = std::string(TOKA_BINARY_DIR) + "/simtnc-port-test.txt";
  {
    std::ofstream out(file, std::ios::binary);
    out << "@2 W3ABC>TOKA,WIDE*:>Monitoring\r\n";
  }
  StepClock clock;
  auto port = MakeSimTncPort(clock, file, 2048);
  // The file can go at once because the traffic was read when the port was made. Its absence also
  // serves the missing-file case below.
  std::remove(file.c_str());
  clock.sleep(1.9);
  EXPECT_EQ(port->waiting(), 0);
  clock.sleep(1);
  EXPECT_EQ(port->readAll(), "W3ABC>TOKA,WIDE*:>Monitoring\r\n");
  EXPECT_TRUE(port->dtr());
  port->setDtr(false);
  port->setRts(false);
  EXPECT_FALSE(port->dtr());
  EXPECT_FALSE(port->rts());

  // A missing file leaves a TNC that hears nothing.
  auto none = MakeSimTncPort(clock, file, 2048);
  clock.sleep(60);
  EXPECT_EQ(none->waiting(), 0);
  SimTncPort direct(clock, Quiet(), 2048);
  EXPECT_FALSE(direct.loadTraffic(file));
}

}  // namespace
}  // namespace toka
