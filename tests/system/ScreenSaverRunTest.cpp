// The screen saver as a user meets it: the blank screen, then any key.
#include <gtest/gtest.h>

#include "system/SystemRun.h"

namespace toka {
namespace {

using test::RunToka;
using test::ScratchHome;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(SystemScreenSaver, AnyKeyBringsTheMapBack) {
  // Keys that draw nothing of their own on the map, and one that shows a list.
  struct Case {
    std::string key, shown;
    bool statusLine;
  } cases[] = {
      {"{Tab}", "Washington", true}, {"{Up}", "Washington", true}, {"A", "ALL BEACONS", false}};
  for (const Case& c : cases) {
    ScratchHome h;
    h.setLine("CFIG66a.TOK", 20, " 0 ,-1 ");  // screen saver on
    std::string saved = h.file("saved.txt"), woken = h.file("woken.txt");
    ASSERT_EQ(RunToka("--home " + h.home() + " --port COM1=null --keys '{wait 310}{text " + saved +
                      "}" + c.key + "{wait 1}{text " + woken + "}' --run-for 315"),
              0);
    ASSERT_TRUE(Has(h.read("saved.txt"), "ScrnSaved...")) << c.key;
    std::string screen = h.read("woken.txt");
    EXPECT_FALSE(Has(screen, "ScrnSaved...")) << c.key;
    EXPECT_TRUE(Has(screen, c.shown)) << c.key;
    EXPECT_EQ(Has(screen, "| SCRNSVR"), c.statusLine) << c.key;
  }
}

}  // namespace
}  // namespace toka
