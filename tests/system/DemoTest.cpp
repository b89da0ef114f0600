// The demo station with the simulated TNC playing the demo traffic: the
// same run twice gives the same picture and state, the traffic fills the
// lists, and the list screens show their titles.
#include <gtest/gtest.h>

#include <sstream>

#include "system/SystemRun.h"

namespace toka {
namespace {

using test::Lines;
using test::RunToka;
using test::ScratchHome;

std::string DemoArgs(const ScratchHome& h) {
  return "--home " + h.home() + " --port COM1=sim:" + h.home() +
         "/DEMO/TRAFFIC.TXT --clock '06-01-2024 12:00:00'";
}

int CountOf(const std::string& dump, const std::string& section) {
  std::istringstream in(test::Section(dump, section));
  std::string head;
  std::getline(in, head);
  std::size_t eq = head.find("count=");
  return eq == std::string::npos ? -1 : std::stoi(head.substr(eq + 6));
}

TEST(SystemDemo, SameRunTwiceGivesTheSamePictureAndState) {
  ScratchHome first;
  ScratchHome second;
  for (const ScratchHome* h : {&first, &second}) {
    ASSERT_EQ(RunToka(DemoArgs(*h) + " --run-for 120 --screenshot " + h->file("a.png") +
                      " --state-dump " + h->file("s.txt")),
              0);
  }
  std::string png = first.read("a.png");
  ASSERT_EQ(png.substr(0, 4), "\x89PNG");
  EXPECT_TRUE(png == second.read("a.png")) << "screenshots differ";
  std::string dump = first.read("s.txt");
  EXPECT_EQ(dump, second.read("s.txt"));

  // Two minutes of traffic: stations with positions, texts, headers.
  EXPECT_GE(CountOf(dump, "PLIST"), 12) << dump;
  EXPECT_GE(CountOf(dump, "LATEST"), 12);
  EXPECT_GE(CountOf(dump, "ALL"), 12);
  EXPECT_NE(dump.find("|WA3EQZ    "), std::string::npos);
}

TEST(SystemDemo, ListScreensShowTheirTitles) {
  struct Screen {
    const char* key;
    int row;
    int column;
    const char* text;
  };
  const Screen screens[] = {
      {"P", 2, 3, " POSITIONS  (80 yard Pos filter is on)  "},
      {"P", 2, 54, " Hook with cursr & Enter "},
      {"P", 4, 1, "UNIT      RECVED ENTERED   LAT      LONG    CSE SPD Comments "},
      {"P", 6, 1, "N0CALL    "},
      {"L", 2, 5, " LATEST BCNS time of latest receipt "},
      {"L", 4, 1,
       "UNIT      RECVED BEACON  TEXT               (Use > key to see full length lines)"},
      {"L", 7, 1, "WA3EQZ    011200 @011200/QTH near the river"},
      {"H", 2, 5, " HEARD LOG (per hour for last 24 hrs) "},
      {"H", 2, 60, " Use F1 for HELP "},
      {"A", 2, 4, " ALL BEACONS, SHOWN AT TIME OF FIRST RECEIPT "},
      {"A", 4, 1, "STATION   RECVED BEACON TEXT"},
      {"D", 2, 5, " DIGIPEATERS USED (raw packet headers) "},
      {"D", 4, 1, "*FROM     >TO..,DIGI-1,DIGI-2*,DIGI-3....:   (* shows last digi heard by you)"},
      {"D", 7, 1, "*WA3EQZ   >TOKA,WA3FL-3*:"},
      {"V", 25, 1,
       " VIEW MODE!  Colors show results of TOKA parsing.  CANCEL WITH ANY OTHER SCREEN."},
      {"V", 24, 1, " KA2YH-1>BEACON:!3905.79N/07727.75W#RELAY,WIDE digi"},
  };
  ScratchHome h;
  // A minute of traffic, then each screen with the text grid written after it.
  std::string keys = "{wait 60}";
  for (const char* key : {"P", "L", "H", "A", "D", "V"})
    keys += std::string(key) + "{text " + h.file(std::string(key) + ".txt") + "}";
  ASSERT_EQ(RunToka(DemoArgs(h) + " --keys '" + keys + "'"), 0);
  for (const Screen& s : screens) {
    SCOPED_TRACE(std::string(s.key) + " row " + std::to_string(s.row));
    std::vector<std::string> rows = Lines(h.read(std::string(s.key) + ".txt"));
    ASSERT_GE(static_cast<int>(rows.size()), s.row);
    std::string row = rows[s.row - 1];
    row.resize(80, ' ');  // the text dump drops trailing blanks
    EXPECT_EQ(row.substr(s.column - 1, std::string(s.text).size()), s.text) << row;
  }
  // The VIEW screen lists the received lines above its banner, oldest first.
  std::string view = h.read("V.txt");
  EXPECT_NE(view.find(" *** LAST 12 packets in VIEW BUFFER:"), std::string::npos) << view;
  EXPECT_LT(view.find(" WA3EQZ>TOKA:@011200/3929.39N"), view.find(" KA2YH-1>ID:")) << view;
}

}  // namespace
}  // namespace toka
