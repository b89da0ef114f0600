// Monitor lines of every kind played into the TNC port; the station lists
// in the state dump are compared with records worked out by hand.
#include <gtest/gtest.h>

#include "system/SystemRun.h"

namespace toka {
namespace {

using test::ReadFixture;
using test::Section;

std::string Padded(std::string s, std::size_t width) {
  s.resize(width, ' ');
  return s;
}

TEST(SystemDecode, MonitorLinesBuildTheExpectedLists) {
  test::ScratchHome h;
  // The classic report forms only (monitor.expected keeps W4OVL's overlay
  // report as text); the later forms are the next test.
  h.write("home/toka.ini", "todays_forms off\n");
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

// The records of a list section without their index and W4OVL's.
std::vector<std::string> RecordsWithout(const std::string& section, const std::string& call) {
  std::vector<std::string> out;
  for (const std::string& line : test::Lines(section)) {
    const std::size_t bar = line.find('|');
    if (line.empty() || line[0] == '[' || bar == std::string::npos) continue;
    if (line.compare(bar + 1, call.size(), call) != 0) out.push_back(line.substr(bar + 1));
  }
  return out;
}

// With the later forms (the default), the same lines give the same lists
// but for W4OVL, whose overlay report is now a position.
TEST(SystemDecode, TodaysFormsChangeOnlyTheOverlayReport) {
  test::ScratchHome h;
  ASSERT_EQ(test::RunToka("--home " + h.home() + " --run-for 45 --port COM1=lines:" +
                          test::FixturePath("monitor.txt") + " --state-dump " + h.file("s.txt")),
            0);
  const std::string dump = h.read("s.txt");
  const std::string expected = ReadFixture("monitor.expected");
  EXPECT_NE(Section(dump, "SETTINGS").find(" todays_forms=-1"), std::string::npos);
  const std::string w4ovl = "W4OVL     011200 @011150z3900.00NS07700.00W#000/000/Overlay digi";
  for (const char* name : {"PLIST", "TRACK"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(RecordsWithout(Section(dump, name), "W4OVL "),
              RecordsWithout(Section(expected, name), "W4OVL "));
    EXPECT_NE(Section(dump, name).find("|" + w4ovl), std::string::npos);
  }
  for (const char* name : {"LATEST", "RAWHDR", "HEARD", "ALL"}) {
    std::string section = Section(expected, name);
    const std::string text = "@011150z3900.00NS07700.00W#Overlay digi";
    const std::size_t at = section.find("W4OVL     011200 " + text);
    if (at != std::string::npos)
      section.replace(at + 17, text.size(), Padded("@011150/Overlay digi", text.size()));
    EXPECT_EQ(Section(dump, name), section) << "section " << name;
  }
}

// "todays_forms off" in toka.ini reaches the program and its state dump.
TEST(SystemDecode, TodaysFormsSwitchFromTokaIni) {
  test::ScratchHome h;
  h.write("home/toka.ini", "todays_forms off\n");
  h.write("lines.txt", "@1 K1AB>TOKA:=3930.00N/07715.00W-Home\n");
  ASSERT_EQ(test::RunToka("--home " + h.home() + " --run-for 5 --port COM1=lines:" +
                          h.file("lines.txt") + " --state-dump " + h.file("s.txt")),
            0);
  const std::string dump = h.read("s.txt");
  EXPECT_NE(Section(dump, "SETTINGS").find(" todays_forms=0"), std::string::npos);
  EXPECT_EQ(Section(dump, "PLIST").find("K1AB"), std::string::npos);
  EXPECT_NE(Section(dump, "LATEST").find("K1AB      011200 =3930.00N/07715.00W-Home"),
            std::string::npos);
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
