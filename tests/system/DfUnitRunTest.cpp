// The program with a simulated DF unit on its device port: the bearing is
// read, shown and sent in the own position report.
#include <gtest/gtest.h>

#include "system/SystemRun.h"

namespace toka {
namespace {

using test::RunToka;
using test::ScratchHome;

TEST(SystemDf, ASimulatedUnitGivesALiveBearingThatIsSent) {
  const std::pair<const char*, const char*> units[] = {{"vrnda", "-1 , 0 "},
                                                       {"doppler", " 99 , 0 "}};
  for (auto [unit, flagLine] : units) {
    ScratchHome h;
    h.setLine("CFIG66a.TOK", 11, " 0 ,COM2:");
    h.setLine("CFIG66a.TOK", 12, " 0 , 0 ,2400");
    h.setLine("CFIG66a.TOK", 14, flagLine);
    h.setLine("CFIG66a.TOK", 15, " 2 , 60 ");
    ASSERT_EQ(
        RunToka("--home " + h.home() + " --port COM1=sim --port COM2=simdf:" + unit +
                ",135 --clock '06-01-2024 12:00:00' --run-for 150 --text-dump " + h.file("t.txt") +
                " --state-dump " + h.file("s.txt") + " --tx-log " + h.file("tx.txt")),
        0)
        << unit;
    // The readings scatter by 10 degrees around 135: their mean is within
    // a degree or two, eight hits.
    auto near135 = [](const std::string& s, const std::string& before) {
      const size_t at = s.find(before);
      if (at == std::string::npos) return false;
      const int b = std::stoi(s.substr(at + before.size(), 3));
      return b >= 132 && b <= 138 && s.substr(at + before.size() + 3, 2) == "/8";
    };
    const std::string text = h.read("t.txt");
    EXPECT_TRUE(near135(text, "DF Bearing/Hits-Quality = ")) << unit << text;
    const std::string plist = test::Section(h.read("s.txt"), "PLIST");
    EXPECT_TRUE(near135(plist, "W\\000/000/")) << unit << plist;
    const std::string sent = test::TxStream(h.read("tx.txt"));
    EXPECT_TRUE(near135(sent, "W\\000/000/")) << unit << sent;
  }
}

}  // namespace
}  // namespace toka
