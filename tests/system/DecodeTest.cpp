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
  // Transmit off (CONTROLS X): the TNC check before a beacon would read
  // away the lines that arrive meanwhile.
  ASSERT_EQ(test::RunToka("--home " + h.home() + " --run-for 45 --keys CX --port COM1=lines:" +
                          test::FixturePath("monitor.txt") + " --state-dump " + h.file("s.txt")),
            0);
  std::string dump = h.read("s.txt");
  std::string expected = ReadFixture("monitor.expected");
  for (const char* name : {"PLIST", "LATEST", "RAWHDR", "HEARD", "ALL", "TRACK"}) {
    ASSERT_FALSE(Section(expected, name).empty()) << name;
    EXPECT_EQ(Section(dump, name), Section(expected, name)) << "section " << name;
  }
}

std::string Padded(std::string s, std::size_t width) {
  s.resize(width, ' ');
  return s;
}

// A new HEARD LOG hour slot opens when the hour changes, also at midnight,
// and the receipt stamps follow the clock into the next day.
TEST(SystemDecode, HourSlotsAndStampsFollowTheClock) {
  struct Case {
    const char* clock;
    const char* before;  // stamp of the first packet
    const char* after;   // stamp of the two packets 90 s on
    const char* firstHour;
    const char* nextHour;
  };
  const Case cases[] = {
      {"06-01-2024 12:59:00", "011259", "011300", "12", "13"},
      {"06-01-2024 23:59:00", "012359", "020000", "23", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clock);
    test::ScratchHome h;
    h.write("lines.txt",
            "@2 W1ABC>TOKA:>first hour\n@90 W1ABC>TOKA:>second hour\n@95 K2DEF>TOKA:>hello\n");
    ASSERT_EQ(test::RunToka("--home " + h.home() + " --clock '" + c.clock +
                            "' --run-for 100 --port COM1=lines:" + h.file("lines.txt") +
                            " --state-dump " + h.file("s.txt")),
              0);
    std::string dump = h.read("s.txt");
    std::string after = std::string(c.after) + " ";
    EXPECT_EQ(Section(dump, "HEARD"), std::string("[HEARD] slots=2\n1|") + c.firstHour +
                                          "|1 0\n2|" + c.nextHour + "|1 1\n");
    EXPECT_EQ(Section(dump, "ALL"),
              "[ALL] count=3\n1|" +
                  Padded("W1ABC     " + std::string(c.before) + " >first hour", 120) + "|\n2|" +
                  Padded("W1ABC     " + after + ">second hour", 120) + "|\n3|" +
                  Padded("K2DEF     " + after + ">hello", 120) + "|\n");
  }
}

}  // namespace
}  // namespace toka
