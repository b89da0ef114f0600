// Through the program: the HELPs menu on F1, the help texts it shows, and a
// Morse identification in the sound log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "system/SystemRun.h"

namespace toka {
namespace {

using test::ScratchHome;

// Every help text and document the program shows is in the default home,
// and no line is wider than the 80-column screen.
TEST(SystemHelp, EveryHelpTextIsThereAndFitsTheScreen) {
  const std::filesystem::path data = std::filesystem::path(TOKA_SOURCE_DIR) / "data";
  for (const char* name : {"SYSTEM/UNPROTO.sys", "SYSTEM/WIDE.sys", "SYSTEM/SUMMARY.sys",
                           "SYSTEM/HELPNEW.sys"})
    EXPECT_TRUE(std::filesystem::is_regular_file(data / name)) << name;
  int documents = 0;
  for (const auto& dir : {data / "SYSTEM", data / "README"})
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".sys" && ext != ".TXT") continue;
      documents += ext == ".TXT";
      std::ifstream in(entry.path());
      std::string line;
      int n = 0;
      while (std::getline(in, line)) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        EXPECT_LE(line.size(), 80u) << entry.path() << " line " << n;
      }
    }
  EXPECT_GE(documents, 1);
}

// A text's first line stays on the top row after the pager is done, where
// the notices are written from column 52 on: it must end a blank before them.
TEST(SystemHelp, TheFirstLineOfEveryTextEndsBeforeTheTopRowNotices) {
  const std::filesystem::path data = std::filesystem::path(TOKA_SOURCE_DIR) / "data";
  for (const auto& dir : {data / "SYSTEM", data / "README"})
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".sys" && ext != ".TXT") continue;
      std::ifstream in(entry.path());
      std::string line;
      std::getline(in, line);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      EXPECT_LE(line.size(), 50u) << entry.path();
    }
  // U shows UNPROTO.sys before its prompt; the page stays with the notices.
  ScratchHome h;
  const std::string keys = "{wait 3}U{wait 1}{Enter}{wait 6}{text " + h.file("t.txt") + "}";
  ASSERT_EQ(test::RunToka("--home " + h.home() + " --port COM1=sim --run-for 20 --keys '" + keys +
                          "'"),
            0);
  const std::string text = h.read("t.txt");
  const std::string top = text.substr(0, text.find('\n'));
  EXPECT_NE(top.find("THE UNPROTO (DIGIPEATER) PATH At "), std::string::npos) << top;
}

TEST(SystemHelp, EachHelpsChoiceShowsItsText) {
  struct Case {
    const char* key;
    const char* shows;
  } cases[] = {
      {"D", "THE UNPROTO (DIGIPEATER) PATH"},
      {"H", " DISPLAY SCREENS:    OTHER COMMANDS:       SPECIAL FUNCTIONS:"},
      {"L", "*** WARNING!   NOT TO BE USED AS AN AID TO NAVIGATION! ***"},
      {"O", " ON SCREEN HELP"},
      {"N", "SIMPLIFIED HELP FOR NEW USERS"},
      {"S", "ASCII ORDER OF"},
      {"F", "KEYS.TXT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ScratchHome h;
    const std::string keys = std::string("{wait 3}{F1}") + c.key + "{wait 1}{text " +
                             h.file("t.txt") + "}";
    ASSERT_EQ(test::RunToka("--home " + h.home() + " --port COM1=null --run-for 20 --keys '" +
                            keys + "'"),
              0);
    const std::string text = h.read("t.txt");
    EXPECT_NE(text.find(c.shows), std::string::npos) << text;
  }
}

TEST(SystemHelp, TheReadmePromptViewsTheDocumentAsked) {
  ScratchHome h;
  const std::string keys = "{wait 3}{F1}Fkeys{Enter}{wait 1}{text " + h.file("t.txt") + "}";
  ASSERT_EQ(test::RunToka("--home " + h.home() + " --port COM1=null --run-for 20 --keys '" +
                          keys + "'"),
            0);
  EXPECT_NE(h.read("t.txt").find("toka keys"), std::string::npos) << h.read("t.txt");
}

// "test de N0CALL" at 20 words per minute: a unit of 0.75 clock ticks.
TEST(SystemHelp, AMorseIdentificationHasTheRightElementLengths) {
  ScratchHome h;
  ASSERT_EQ(test::RunToka("--home " + h.home() +
                          " --port COM1=null --run-for 30 --keys '{wait 3}CWS20{Enter}{wait 1}CWT'"
                          " --sound-log " +
                          h.file("sound.txt")),
            0);
  std::string sent;
  for (const std::string& line : test::Lines(h.read("sound.txt"))) {
    double at = 0, hz = 0, ticks = 0;
    if (std::sscanf(line.c_str(), "%lf %lf %lf", &at, &hz, &ticks) != 3 ||
        (hz != 800 && hz != 20000))
      continue;
    const double units = ticks / 0.75;
    if (hz == 800) sent += units == 1 ? "." : units == 3 ? "-" : "?";
    else sent += units == 1 ? "" : units == 3 ? " " : "?";
  }
  // Elements 1 unit apart (no mark), letters 3 more (one blank), and a word
  // space three blank elements of 3 + 1 units (three blanks) and 3 more.
  EXPECT_EQ(sent, "- . ... -     -.. .     -. ----- -.-. .- .-.. .-.. ");
}

}  // namespace
}  // namespace toka
