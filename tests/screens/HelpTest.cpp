// The text pager, the on-screen help and the Morse sender.
#include <gtest/gtest.h>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "decode/Handoffs.h"
#include "screens/Help.h"
#include "support/Station.h"

namespace toka {
namespace {

using testing::Station;

std::string NumberedLines(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

// A file that fits the first page, even exactly, ends the view at once.
TEST(Pager, AShortFileIsShownWholeAndTheViewEndsAtOnce) {
  // 10 is well below a page and 23 fills it exactly. The second would show a pager that waits for
  // a key although nothing is left.
  for (int lines : {10, 23}) {
    Station s;
    s.WriteHome("\\README\\SHORT.TXT", NumberedLines(lines));
    const double before = s.Elapsed();
    // The name is given in lower case without an extension; the pager must still find SHORT.TXT in
    // README.
    ViewTextFile(s.app, "short", true);
    EXPECT_EQ(RTrim(s.Row(1)), "line 1") << lines;
    EXPECT_EQ(RTrim(s.Row(lines)), "line " + std::to_string(lines)) << lines;
    EXPECT_LT(s.Elapsed() - before, 1) << lines << ": no wait for keys";
    EXPECT_EQ(RTrim(s.Row(s.app.screen.textRows)), "") << "the bottom row is blanked";
  }
}

TEST(Pager, PagesOnKeysAndGivesUpWhenNoneCome) {
  struct Case {
    const char* keys;
    const char* lastShown;  // the last line printed
  } cases[] = {
      {"", "line 23"},                              // 75 s without a key
      {"{wait 1}{PgDn}", "line 46"},                // one more page
      {"{wait 1}{Down}{wait 1}{Down}", "line 25"},  // a line each
      {"{wait 1}{Enter}{wait 1} ", "line 60"},      // two pages: the end of the file
      {"{wait 1}Q{wait 1}{PgDn}", "line 23"},       // Q stops; the PgDn stays unread
  };
  for (const Case& c : cases) {
    Station s(c.keys);
    s.WriteHome("\\README\\LONG.TXT", NumberedLines(60));
    ViewTextFile(s.app, "LONG.TXT", true);
    bool seen = false;
    // Paging moves the text, so the expected last line may be on any row.
    for (int r = 1; r <= s.app.screen.textRows; ++r) seen = seen || RTrim(s.Row(r)) == c.lastShown;
    EXPECT_TRUE(seen) << c.keys;
    const std::string next = "line " + std::to_string(std::stoi(c.lastShown + 5) + 1);
    EXPECT_FALSE(s.SawText(next + " ")) << c.keys;
  }
}

TEST(Pager, AMissingFileIsReported) {
  Station s;
  ViewTextFile(s.app, "NOPE", true);
  // With no README directory the error is 76. Once a file has been written there, only NOPE.TXT
  // itself is missing and the error is 53, with the path kept for the message.
  EXPECT_EQ(s.app.err.lastError, 76);
  s.WriteHome("\\README\\OTHER.TXT", "x\r\n");
  ViewTextFile(s.app, "NOPE", true);
  EXPECT_EQ(s.app.err.lastError, 53);
  EXPECT_EQ(s.app.err.fileContext, "README\\NOPE.TXT");
}

TEST(OnScreenHelp, ShowsThreeSlotsAndWrapsAtTheEnds) {
  struct Case {
    int from, step;
    const char* first;  // text of row 1, or "" when hidden
  } cases[] = {
      {0, 1, " ON SCREEN HELP"},
      {28, 3, "TAB shows setup"},  // slots 31, 32, 33
      {31, 3, " ON SCREEN HELP"},  // 34 wraps to 1
      {1, -3, "TAB shows setup"},  // below 1: 31
  };
  for (const Case& c : cases) {
    Station s;
    s.app.scr.helpPosition = c.from;
    ScrollHelpList(s.app, c.step);
    EXPECT_EQ(RTrim(s.Row(1)), RTrim(c.first)) << c.from << " " << c.step;
    EXPECT_TRUE(HelpListShown(s.app));
  }
}

TEST(Morse, CodesAndTheSpeedGiveTheToneLengths) {
  EXPECT_EQ(MorseCode('a'), ".-");
  EXPECT_EQ(MorseCode('?'), "..--..");
  EXPECT_EQ(MorseCode('/'), "-..-.");
  // A character without a code yields an empty string and is sent as nothing at all.
  EXPECT_EQ(MorseCode('-'), "");
  EXPECT_EQ(MorseCode(':'), "");

  struct Case {
    int wpm;
    // The unit is 15 / speed: 30 words a minute give 0.5 and 20 give 0.75. At 3 the result would
    // be 5, but it is limited to 3.
    double unit;  // clock ticks
  } cases[] = {{15, 1}, {30, 0.5}, {3, 3}, {20, 0.75}};
  for (const Case& c : cases) {
    Station s;
    s.app.screen.morseSpeed = c.wpm;
    SendMorse(s.app, "e:");
    const auto& e = s.platform.soundLog().events();
    ASSERT_EQ(e.size(), 3u) << c.wpm;  // dot, element gap, letter gap; ":" silent
    EXPECT_DOUBLE_EQ(e[0].ticks, c.unit);
    EXPECT_EQ(e[0].hertz, 800);
    EXPECT_DOUBLE_EQ(e[1].ticks, c.unit);
    // The gap is logged as a tone of 20000 Hz, so it takes its time like a dot but is practically
    // inaudible.
    EXPECT_EQ(e[1].hertz, 20000);
    EXPECT_DOUBLE_EQ(e[2].ticks, 3 * c.unit);
  }
}

TEST(Morse, AnnouncementsSoundOnlyWhileMorseOutputIsOn) {
  Station s;
  AnnounceInMorse(s.app, "W1ABC     141030 hello");
  EXPECT_TRUE(s.platform.soundLog().events().empty());
  SetMorseOutput(s.app, true);
  // The same announcement as before; only the switch differs, so the sound can come from nothing
  // else.
  AnnounceInMorse(s.app, "W1ABC     141030 hello");
  EXPECT_FALSE(s.platform.soundLog().events().empty());
  EXPECT_TRUE(s.SawText("Paused - Sending CW"));
}

}  // namespace
}  // namespace toka
