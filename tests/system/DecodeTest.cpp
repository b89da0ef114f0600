// Monitor lines of every kind played into the TNC port; the station lists
// in the state dump are compared with records worked out by hand.
#include <gtest/gtest.h>

#include "system/SystemRun.h"

namespace toka {
namespace {

using test::ReadFixture;
using test::Section;

TEST(SystemDecode, MonitorLinesBuildTheExpectedLists) {
  test::ScratchHome h;
  // monitor.txt: timed lines within the first minute, so every receipt
  // stamp reads 011200 (1 June, 12:00, the default clock).
  ASSERT_EQ(test::RunToka("--home " + h.home() + " --run-for 45 --port COM1=lines:" +
                          test::FixturePath("monitor.txt") + " --state-dump " + h.file("s.txt")),
            0);
  std::string dump = h.read("s.txt");
  std::string expected = ReadFixture("monitor.expected");
  for (const char* name : {"PLIST", "LATEST", "RAWHDR", "HEARD", "ALL", "TRACK"}) {
    ASSERT_FALSE(Section(expected, name).empty()) << name;
    EXPECT_EQ(Section(dump, name), Section(expected, name)) << "section " << name;
  }
}

}  // namespace
}  // namespace toka
