#include <gtest/gtest.h>

#include "PromptTestPlatform.h"
#include "control/App.h"
#include "control/Prompt.h"
#include "core/Text.h"

namespace toka {
namespace {

using testing::PromptTestPlatform;

const std::string kMenu = "SETUP:  GPS..., Modes..., Other..., POSrate, SAVE, TNC";

TEST(PromptKey, NormalisesTheKeyAndRemembersIt) {
  struct Case {
    std::string script, answer;
  } cases[] = {
      {"b", "B"}, {"X", "X"}, {"{Home}", "S"}, {"{Enter}", ""}, {"?", "?"},
  };
  for (const auto& c : cases) {
    PromptTestPlatform p;
    App app(p);
    app.cmd.lastCommand = "old";
    p.keys.Add(c.script);
    EXPECT_EQ(PromptKey(app, kMenu), c.answer) << c.script;
    EXPECT_EQ(app.cmd.lastCommand, c.answer) << c.script;
    EXPECT_EQ(p.screen.Row(25), std::string(80, ' ')) << "the row is cleared afterwards";
  }
}

TEST(PromptKey, ShowsTheMenuOnTheBottomRowInAYellowBox) {
  for (int rows : {25, 43}) {
    PromptTestPlatform p;
    App app(p);
    app.screen.textRows = rows;
    app.screen.rowHeight = rows == 43 ? 8 : 14;
    p.keys.Add("{Enter}");
    PromptKey(app, kMenu);
    std::string shown = " " + kMenu + " ? _";
    EXPECT_TRUE(p.screen.Printed(shown + std::string(80 - shown.size(), ' ')));
    int h = static_cast<int>(app.screen.rowHeight);
    EXPECT_TRUE(p.screen.Boxed((rows - 1) * h, rows * h - 1, 14)) << rows;
  }
  PromptTestPlatform p;
  App app(p);
  p.keys.Add("{Enter}");
  PromptKey(app, std::string(100, 'M'));
  EXPECT_TRUE(p.screen.Printed(" " + std::string(79, 'M'))) << "cut to 80 columns";
}

TEST(PromptKey, GivesNoAnswerAfterTwentySecondsEvenAcrossMidnight) {
  for (double start : {36000.0, 86390.0}) {
    PromptTestPlatform p;
    App app(p);
    p.clock_.now = start;
    app.cmd.lastCommand = "M";
    EXPECT_EQ(PromptKey(app, kMenu), "");
    EXPECT_EQ(app.cmd.lastCommand, "");
    EXPECT_GE(p.idled, 20.0) << start;
    EXPECT_LT(p.idled, 21.0) << start;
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
  for (const auto& c : cases) {
    PromptTestPlatform p;
    App app(p);
    p.keys.Add(c.script);
    EXPECT_EQ(InputLine(app, "Speed in WPM"), c.line) << c.script;
    std::string row = p.screen.Row(23);
    EXPECT_EQ(RTrim(row), RTrim(" Speed in WPM" + c.line)) << "echoed on row TextRows-2";
  }
}

TEST(InputLine, UsesABoxedRowTwoAboveTheBottomAndStaysOnIt) {
  PromptTestPlatform p;
  App app(p);
  app.screen.textRows = 43;
  app.screen.rowHeight = 8;
  p.screen.locate(41, 1);
  p.screen.print(std::string(80, '#'), false);
  p.keys.Add(std::string(120, 'z') + "{Enter}");
  std::string line = InputLine(app, "Q? ");
  EXPECT_TRUE(p.screen.Boxed(40 * 8, 41 * 8 - 1, 14));
  EXPECT_EQ(p.screen.Row(41).substr(0, 4), " Q? ");
  EXPECT_EQ(p.screen.Row(41)[79], '#') << "only 79 columns are blanked";
  EXPECT_FALSE(line.empty());
  EXPECT_LE(line.size() + 4, 80u) << "the typed line stays on its row";
  EXPECT_EQ(p.screen.Row(42), std::string(80, ' '));
}

}  // namespace
}  // namespace toka
