/*
 * Drives the one-key menu prompt, the typed-line prompt and its long-answer variant with scripted
 * keys, then compares the returned text with what the screen shows. A Station takes the key
 * script, runs on a simulated clock and gives access to the application, its text rows and the
 * boxes drawn. Each case builds a new Station, so no keys, cursor position or last command carry
 * over to the next.
 */
#include <gtest/gtest.h>

#include "control/App.h"
#include "control/Prompt.h"
#include "core/Text.h"
#include "support/Station.h"

namespace toka {
namespace {

using testing::Station;
using testing::StationSetup;

const std::string kMenu = "SETUP:  GPS..., Modes..., Other..., POSrate, SAVE, TNC";

TEST(PromptKey, NormalisesTheKeyAndRemembersIt) {
  struct Case {
    std::string script, answer;
  } cases[] = {
      {"b", "B"}, {"X", "X"}, {"{Home}", "S"}, {"{Enter}", ""}, {"?", "?"},
  };
  for (const auto& c : cases) {
    Station s(c.script);
    // A stale command is planted first, so an Enter that answers with an empty string must also be
    // seen to erase it.
    s.app.cmd.lastCommand = "old";
    EXPECT_EQ(PromptKey(s.app, kMenu), c.answer) << c.script;
    EXPECT_EQ(s.app.cmd.lastCommand, c.answer) << c.script;
    EXPECT_EQ(s.Row(25), std::string(80, ' ')) << "the row is cleared afterwards";
  }
}

TEST(PromptKey, ShowsTheMenuOnTheBottomRowInAYellowBox) {
  for (int rows : {25, 43}) {
    Station s("{Enter}");
    if (rows == 43) s.Use43Rows();
    PromptKey(s.app, kMenu);
    std::string shown = " " + kMenu + " ? _";
    EXPECT_TRUE(s.SawRow(shown + std::string(80 - shown.size(), ' '))) << rows;
    int h = static_cast<int>(s.app.screen.rowHeight);
    // With 43 rows of height 8 the box runs from y 336 to 343, the pixel rows of the last text
    // line.
    EXPECT_TRUE(s.SawFramed(0, (rows - 1) * h, 639, rows * h - 1, 14)) << rows;
  }
  Station s("{Enter}");
  PromptKey(s.app, std::string(100, 'M'));
  EXPECT_TRUE(s.SawRow(" " + std::string(79, 'M'))) << "cut to 80 columns";
}

TEST(PromptKey, GivesNoAnswerAfterTwentySecondsEvenAcrossMidnight) {
  // The second start puts midnight ten seconds into the wait, where the time of day falls back to
  // 0; the total must still come to about 20 seconds.
  for (std::string start : {"12-14-2026 10:00:00", "12-14-2026 23:59:50"}) {
    Station s(StationSetup{.clock = start});
    s.app.cmd.lastCommand = "M";
    EXPECT_EQ(PromptKey(s.app, kMenu), "");
    EXPECT_EQ(s.app.cmd.lastCommand, "");
    EXPECT_GE(s.Elapsed(), 20.0) << start;
    EXPECT_LT(s.Elapsed(), 21.0) << start;
  }
}

TEST(InputLine, ReadsATypedLineWithBackspaceEditing) {
  struct Case {
    std::string script, line;
  } cases[] = {
      {"AB{Bksp}C{Enter}", "AC"},   {"{Bksp}{Bksp}x{Enter}", "x"},
      {"{F1}{Esc}W5{Enter}", "W5"}, {"{Enter}", ""},
      {"a b,c{Enter}", "a b,c"},
  };
  // Backspace on an empty line does nothing, and F1 and Escape add no character, so {F1}{Esc}W5
  // reads as W5.
  for (const auto& c : cases) {
    Station s(c.script);
    EXPECT_EQ(InputLine(s.app, "Speed in WPM"), c.line) << c.script;
    std::string row = s.Row(23);
    EXPECT_EQ(RTrim(row), RTrim(" Speed in WPM" + c.line)) << "echoed on row TextRows-2";
  }
}

TEST(InputLine, UsesABoxedRowTwoAboveTheBottomAndStaysOnIt) {
  Station s(std::string(120, 'z') + "{Enter}");
  s.Use43Rows();
  Display& d = s.platform.display();
  // Filling row 41 with # first makes the blanking visible: column 80, index 79 in the string,
  // must keep its mark.
  d.locate(41, 1);
  d.print(std::string(80, '#'), false);
  std::string line = InputLine(s.app, "Q? ");
  EXPECT_TRUE(s.Framed(0, 40 * 8, 639, 41 * 8 - 1, 14));
  EXPECT_EQ(s.Row(41).substr(0, 4), " Q? ");
  EXPECT_EQ(s.Row(41)[79], '#') << "only 79 columns are blanked";
  EXPECT_FALSE(line.empty());
  EXPECT_LE(line.size() + 4, 80u) << "the typed line stays on its row";
  EXPECT_EQ(s.Row(42), std::string(80, ' '));
}

std::string Repeat(const std::string& key, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += key;
  return r;
}

// Device paths run past the row: the whole answer is kept (up to its limit),
// the row shows the end being typed, and Backspace edits from the end.
TEST(ReadLongTypedLine, KeepsAnswersLongerThanTheRowAndShowsTheirEnd) {
  // 62 characters long, so the 60-character tail drops the leading "/d", and 60 Backspaces leave
  // just those two.
  const std::string path = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
  const std::string z100(100, 'z');
  struct Case {
    std::string script, line, shown;
  } cases[] = {
      {"tcp:localhost:8759{Enter}", "tcp:localhost:8759", "tcp:localhost:8759"},
      {path + "{Enter}", path, path.substr(path.size() - 60)},
      {path + Repeat("~", 20) + Repeat("{Bksp}", 20) + "{Enter}", path,
       path.substr(path.size() - 60)},
      {path + Repeat("{Bksp}", 60) + "{Enter}", path.substr(0, path.size() - 60),
       path.substr(0, path.size() - 60)},
      {"ab{Bksp}c{F1}{Enter}", "ac", "ac"},
      {std::string(300, 'z') + "{Enter}", z100, z100.substr(0, 60)},
  };
  for (const auto& c : cases) {
    Station s(c.script);
    PromptBox(s.app);
    // The label ends at column 18 of row 23, so a 60-character tail fills columns 19 to 78.
    s.platform.display().print("Device for COM1: ", false);
    EXPECT_EQ(ReadLongTypedLine(s.app, 100), c.line) << c.script;
    EXPECT_EQ(RTrim(s.Row(23)), RTrim(" Device for COM1: " + c.shown)) << c.script;
  }
}

}  // namespace
}  // namespace toka
