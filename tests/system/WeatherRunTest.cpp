// The demo station with the simulated weather station on COM2 and the
// weather-service files through the WX menu, run as the program.
#include <gtest/gtest.h>

#include "system/SystemRun.h"

namespace toka {
namespace {

using test::RunToka;
using test::ScratchHome;

std::string Args(const ScratchHome& h, const std::string& rest) {
  return "--home " + h.home() + " --port COM1=sim --clock '06-01-2024 12:00:00' " + rest;
}

std::string OwnRecord(const std::string& dump) {
  const std::string plist = test::Section(dump, "PLIST");
  const std::size_t at = plist.find("\n0|");
  return at == std::string::npos ? "" : plist.substr(at + 3, 80);
}

TEST(SystemWeather, TheSimulatedStationFillsTheOwnRecord) {
  // The demo's weather configuration: the station on COM2, rain gauge in
  // hundredths, device period 20 s, device transmit period 60 s.
  ScratchHome h;
  ASSERT_EQ(RunToka(Args(h, "/WX --port COM2=wxsim --run-for 150 --state-dump " + h.file("s.txt") +
                                " --tx-log " + h.file("tx.txt"))),
            0);
  const std::string own = OwnRecord(h.read("s.txt"));
  ASSERT_EQ(own.size(), 80u) << h.read("s.txt");
  EXPECT_EQ(own.substr(25, 18), "3859.50N/07701.50W");
  EXPECT_EQ(own.substr(43, 5), "_360/");
  EXPECT_NE(own.find("/T0"), std::string::npos) << own;
  EXPECT_NE(own.find("/R00/U-II(auto)"), std::string::npos) << own;

  // The weather goes out inside the own position report on the device
  // transmit period, which the transmit scheduler sends.
  const std::string sent = test::TxStream(h.read("tx.txt"));
  EXPECT_NE(sent.find("3859.50N/07701.50W_360/"), std::string::npos) << sent;
  EXPECT_NE(sent.find("/U-II(auto)<CR>"), std::string::npos) << sent;
}

TEST(SystemWeather, ServiceStationsAndObservationsThroughTheWxMenu) {
  ScratchHome h;
  ASSERT_EQ(RunToka(Args(h, "--keys 'WG{wait 2}WL{Enter}{wait 2}' --run-for 30 --state-dump " +
                                h.file("s.txt"))),
            0);
  const std::string plist = test::Section(h.read("s.txt"), "PLIST");
  EXPECT_NE(plist.find("|KBWI      "), std::string::npos) << plist;
  EXPECT_NE(plist.find("/07640.  W_270/012/T068/D052/B992/NWS data"), std::string::npos) << plist;
  EXPECT_NE(plist.find("W_NWS Wx garbled..."), std::string::npos) << plist;
}

}  // namespace
}  // namespace toka
