// Start-up as a user sees it: the demo home, the first-run dialog and its
// saved configuration, and a home without its map list.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "system/SystemRun.h"

namespace toka {
namespace {

using test::Lines;
using test::RunToka;
using test::ScratchHome;
using test::Section;

std::string Padded(std::string s, std::size_t width) {
  s.resize(width, ' ');
  return s;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SystemStartup, DemoHomeStartsWithTheOwnEntriesInPlace) {
  ScratchHome h;
  ASSERT_EQ(RunToka("--home " + h.home() + " --clock '06-15-2024 09:30:00' --run-for 20" +
                    " --state-dump " + h.file("s.txt") + " --text-dump " + h.file("t.txt")),
            0);
  std::string dump = h.read("s.txt");
  // The receipt stamp of the own record is the time of start; the rest is
  // the configuration's line as written.
  EXPECT_EQ(Section(dump, "PLIST"),
            "[PLIST] count=0\n0|" +
                Padded("N0CALL    150930 @011200/3859.50N/07701.50W-000/000Demo station", 80) +
                "|mark=0 next=0 interval=0\n");
  EXPECT_EQ(Section(dump, "LATEST"),
            "[LATEST] count=0\n0|" +
                Padded("N0CALL    011200 @011200/toka 6.7 demo station near Washington DC", 120) +
                "|\n");
  EXPECT_TRUE(Has(dump, "own_call=\"N0CALL   \""));
  EXPECT_TRUE(Has(dump, "lat=39 lon=77 range=64 "));
  std::string screen = h.read("t.txt");
  EXPECT_TRUE(Has(screen, " Rng  64 Miles")) << screen;
  EXPECT_TRUE(Has(screen, "N0CALL")) << screen;
  EXPECT_TRUE(Has(screen, "Washington")) << screen;
  EXPECT_TRUE(Has(screen, "Track Memory is 0 % full.")) << screen;
}

struct FirstRun {
  const char* keys;
  // Lines 1, 2, 4, 5, 6, 9, 10 and 19 of the configuration written.
  std::vector<std::string> lines;
};

TEST(SystemStartup, FirstRunDialogWritesTheConfigurationTheNextRunReads) {
  const FirstRun cases[] = {
      {"W1AW{Enter}1{Enter}9600{Enter}VHF{Enter}KAM{Enter}L{Enter}-5{Enter}N{Enter}",
       {"W1AW      011200 @011200/0000.00N/00000.00W/NewUser",
        "W1AW      011200 @011200/TOKA 6.7 on line.", "COM1:,TNC", " 0 ,-1 ", "-1 ,9600, 0 ",
        "RELAY", ", 0 ", "-5 , 0 ,-1 "}},
      // Too short a call, HF (no digipeaters), AEA, a UTC clock and an
      // out-of-range zone, which is refused.
      {"AB{Enter}2{Enter}1200{Enter}HF{Enter}AEA{Enter}Z{Enter}12{Enter}N{Enter}",
       {"NOCALL    011200 @011200z0000.00N/00000.00W/NewUser",
        "NOCALL    011200 @011200zTOKA 6.7 on line.", "COM2:,TNC", "-1 , 0 ", "-1 ,1200, 0 ",
        "NONE", ",-1 ", "-5 ,-1 ,-1 "}},
      // No TNC: its baud, band and type are not asked.
      {"{Enter}N{Enter}L{Enter}-8{Enter}{Enter}",
       {"NOCALL    011200 @011200/0000.00N/00000.00W/NewUser",
        "NOCALL    011200 @011200/TOKA 6.7 on line.", "NONE,TNC", " 0 , 0 ", " 0 ,9600, 0 ",
        "RELAY", ", 0 ", "-8 , 0 ,-1 "}},
  };
  for (const FirstRun& c : cases) {
    SCOPED_TRACE(c.keys);
    ScratchHome h({"MAPLIST.TOK", "MAPS"});
    std::string ports = " --port COM1=null --port COM2=null";
    ASSERT_EQ(RunToka("--home " + h.home() + ports + " --run-for 20 --keys '{text " +
                      h.file("ask.txt") + "}" + c.keys + "' --text-dump " + h.file("t1.txt")),
              0);
    EXPECT_TRUE(Has(h.read("ask.txt"), " Enter your  CALLSIGN or USERID ?"));
    EXPECT_TRUE(
        Has(h.read("t1.txt"),
            "** MAP is defaulted to Lat/Long/Rng given on 1st 3 lines of MAPLIST.tok file **"));

    std::string config = h.read("home/CFIG66a.TOK");
    std::vector<std::string> lines = Lines(config);
    ASSERT_EQ(lines.size(), 44u);
    EXPECT_EQ(std::count(config.begin(), config.end(), '\n'), 44);
    EXPECT_EQ(std::count(config.begin(), config.end(), '\r'), 44);
    const int numbers[] = {1, 2, 4, 5, 6, 9, 10, 19};
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(lines[numbers[i] - 1], c.lines[i]) << "line " << numbers[i];
    EXPECT_EQ(lines[6], " 0 , 0 , 8192 ");  // no map centre yet

    // The second run reads the file without asking and leaves it alone.
    ASSERT_EQ(RunToka("--home " + h.home() + ports + " --run-for 5 --state-dump " +
                      h.file("s2.txt") + " --text-dump " + h.file("t2.txt")),
              0);
    std::string call = c.lines[0].substr(0, 9);
    EXPECT_TRUE(Has(h.read("s2.txt"), "own_call=\"" + call + "\""));
    EXPECT_TRUE(Has(Section(h.read("s2.txt"), "PLIST"), "0|" + c.lines[0].substr(0, 10)));
    EXPECT_FALSE(Has(h.read("t2.txt"), "CALLSIGN"));
    EXPECT_FALSE(Has(h.read("t2.txt"), "MAP is defaulted"));
    EXPECT_EQ(h.read("home/CFIG66a.TOK"), config);
  }
}

TEST(SystemStartup, MissingMapListStopsOnlyWithoutAMapCentre) {
  struct Case {
    const char* centreLine;
    int status;
    const char* shown;
  };
  const Case cases[] = {
      {" 0 , 0 , 64 ", 1, "Can't run without MAPLIST.TOK file!"},
      {" 39 , 77 , 64 ", 0, "FILE NOT FOUND"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.centreLine);
    ScratchHome h({"CFIG66a.TOK"});
    h.setLine("CFIG66a.TOK", 7, c.centreLine);
    int status = RunToka(
        "--home " + h.home() + " --port COM1=null --run-for 5 --text-dump " + h.file("t.txt"),
        h.file("err.txt"));
    EXPECT_EQ(status == 0, c.status == 0) << status;
    EXPECT_TRUE(Has(h.read("t.txt"), c.shown)) << h.read("t.txt");
    // A stop says why on stderr too, where it outlives a closed window.
    EXPECT_EQ(Has(h.read("err.txt"), "toka: Can't run without MAPLIST.TOK file!\n"), c.status != 0)
        << h.read("err.txt");
  }
}

TEST(SystemStartup, MissingOrEmptyHomeIsMadeAndTheFirstRunSetsUpTheStation) {
  namespace fs = std::filesystem;
  const char* const homes[] = {"empty", "new/home"};
  for (const char* name : homes) {
    SCOPED_TRACE(name);
    test::TempDir dir;
    fs::create_directories(dir.path() / "empty");
    const std::string home = dir.file(name);
    const std::string data = std::string(TOKA_SOURCE_DIR) + "/data";
    ASSERT_EQ(RunToka("--home " + home + " --port COM1=sim:" + data + "/DEMO/TRAFFIC.TXT" +
                          " --run-for 60 --state-dump " + dir.file("s.txt") + " --tx-log " +
                          dir.file("tx.txt") + " --keys '{text " + dir.file("ask.txt") + "}" +
                          "W1AW{Enter}1{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}'",
                      dir.file("err.txt")),
              0)
        << dir.read("err.txt");
    // The demo station's configuration was left behind: the first run asks.
    EXPECT_TRUE(Has(dir.read("ask.txt"), " Enter your  CALLSIGN or USERID ?"));
    EXPECT_EQ(dir.read(std::string(name) + "/CFIG66a.TOK").substr(0, 4), "W1AW");
    EXPECT_EQ(dir.read(std::string(name) + "/RESTORE.TNC"), ReadFile(data + "/RESTORE.TNC"));
    // A running station: the TNC set up for the new call, traffic heard.
    std::string dump = dir.read("s.txt");
    EXPECT_TRUE(Has(dump, "own_call=\"W1AW     \"")) << dump;
    EXPECT_TRUE(Has(test::TxStream(dir.read("tx.txt")), "MYCALL W1AW<CR>"));
    EXPECT_FALSE(Has(Section(dump, "PLIST"), "count=0")) << Section(dump, "PLIST");
    EXPECT_TRUE(Has(dump, "fatal=0"));
  }
}

}  // namespace
}  // namespace toka
