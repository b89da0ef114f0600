// The PLOTS menu in a headless run of the demo station: what each overlay
// leaves on the screen.
#include <gtest/gtest.h>

#include <cstdio>

#include "system/SystemRun.h"

namespace toka {
namespace {

using test::RunToka;
using test::ScratchHome;

std::string RunWithKeys(const ScratchHome& h, const std::string& keys) {
  EXPECT_EQ(RunToka("--home " + h.home() + " --port COM1=null --clock '06-01-2024 12:00:00'" +
                    " --run-for 30 --keys '{wait 5}" + keys + "' --text-dump " + h.file("t.txt")),
            0);
  return h.read("t.txt");
}

TEST(SystemPlots, OverlaysLeaveTheirReadouts) {
  const std::pair<const char*, const char*> cases[] = {
      {"MPR", " B/R 000 0 mi"},    // range rings, the cursor on the centre
      {"MPG", " Grid-SQ FM19ma"},  // grid squares: 39 N, 77 W
      {"MPC", "  92   93   94"},   // cells of the Washington chart
  };
  for (auto [keys, text] : cases) {
    ScratchHome h;
    const std::string dump = RunWithKeys(h, keys);
    EXPECT_NE(dump.find(text), std::string::npos) << keys << "\n" << dump;
  }
}

TEST(SystemPlots, AMissingCapTableIsReported) {
  ScratchHome h;
  std::remove(h.file("home/SYSTEM/CAPGRID.dat").c_str());
  ASSERT_EQ(RunToka("--home " + h.home() + " --port COM1=null --clock '06-01-2024 12:00:00'" +
                    " --run-for 30 --keys '{wait 5}MPC' --text-dump " + h.file("t.txt") +
                    " --state-dump " + h.file("s.txt")),
            0);
  EXPECT_NE(h.read("s.txt").find("SYSTEM\\CAPGRID.dat"), std::string::npos);
  const std::string dump = h.read("t.txt");
  EXPECT_NE(dump.find(" Rng  64 Miles"), std::string::npos) << "the map is still there";
}

}  // namespace
}  // namespace toka
