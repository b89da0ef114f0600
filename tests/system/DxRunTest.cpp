// Through the program in DX-cluster mode: spots from the air kept once and
// placed by the prefix table of the default home. Transmit is switched off
// (C X) so that no TNC check before a beacon takes lines meant for the
// decoder.
#include <gtest/gtest.h>

#include "system/SystemRun.h"

namespace toka {
namespace {

using test::ScratchHome;
using test::Section;

TEST(SystemDx, SpotsAreKeptOnceAndPlacedByPrefix) {
  ScratchHome h;
  const std::string spot = "DX de W3LPL:     14025.0  JA1ABC       cq up 2";
  h.write("lines.txt", "@5 K1TTT>DX:" + spot + "\n@6 K1TTT>DX:" + spot +
                           "\n@7 K1TTT>DX:To ALL de K1TTT: net at 2000z\n");
  ASSERT_EQ(test::RunToka("--home " + h.home() + " --run-for 20 --keys 'CXCD' --port COM1=lines:" +
                          h.file("lines.txt") + " --state-dump " + h.file("s.txt")),
            0);
  const std::string dump = h.read("s.txt");
  const std::string all = Section(dump, "ALL");
  EXPECT_NE(all.find("[ALL] count=2"), std::string::npos) << all;
  const std::string plist = Section(dump, "PLIST");
  const size_t at = plist.find("|JA1ABC    ");
  ASSERT_NE(at, std::string::npos) << plist;
  EXPECT_EQ(plist.substr(at + 18, 8), "*ByCall/") << plist;
  const int lat = std::stoi(plist.substr(at + 26, 2));
  EXPECT_GE(lat, 35) << "Japan's latitude, give or take 2 degrees";
  EXPECT_LE(lat, 39);
}

}  // namespace
}  // namespace toka
