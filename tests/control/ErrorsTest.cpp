// The general error handler's table and its fatal path.
#include <gtest/gtest.h>

#include "control/App.h"
#include "control/Control.h"
#include "platform/headless/HeadlessPlatform.h"

namespace toka {
namespace {

std::string Row(HeadlessPlatform& p, int row) {
  std::string text;
  for (int c = 1; c <= 80; ++c) text += static_cast<char>(p.display().charAt(row, c));
  return text;
}

// Counts from the creation of the platform, so a test that wants a fresh count needs a fresh
// platform.
int Tones(HeadlessPlatform& p) {
  return static_cast<int>(p.soundLog().events().size());
}

TEST(Errors, ReactionsOfTheTable) {
  struct Case {
    int code;
    std::string tag;
    bool gps;
    bool beepsOff;
    ErrorAction action;
    std::string shown;  // at row 1, column 52
    int tones;
    std::string tagAfter;
  };
  // Code 69 depends on the tag: with TNCcomms it continues and the tag is cleared, without it the
  // answer is Retry, and with gps set its text is left out. Code 53 leaves a foreign tag as it
  // was. Code 64 runs with the beeps off, so it shows its text but sounds nothing, and 62 does the
  // reverse.
  const Case cases[] = {
      {57, "", false, false, ErrorAction::Retry, "  I/O-glitch-", 0, ""},
      {69, "TNCcomms", false, false, ErrorAction::Continue, " Comm-buffer-overflow", 0, ""},
      {69, "", false, false, ErrorAction::Retry, " Comm-buffer-overflow", 0, ""},
      {69, "TNCcomms", true, false, ErrorAction::Continue, "", 0, ""},
      {53, "x", false, false, ErrorAction::Continue, "BAKS-NotFound", 2, "x"},
      {52, "", false, false, ErrorAction::Continue, "BAKS-Bad#", 2, ""},
      {64, "", false, true, ErrorAction::Continue, "BAKS-BadName", 0, ""},
      {62, "", false, false, ErrorAction::Continue, "", 2, ""},
      {76, "", false, false, ErrorAction::Continue, "ERROR! Check your TOKA SUBDIRECTORIES", 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    HeadlessPlatform p;
    App app(p);
    // The shown texts for 53, 52 and 64 begin with this name.
    app.err.fileContext = "BAKS";
    app.err.errorTag = c.tag;
    app.settings.gps = c.gps;
    app.settings.beepsOff = c.beepsOff;
    EXPECT_EQ(RaiseError(app, c.code), c.action);
    EXPECT_EQ(app.err.lastError, c.code);
    EXPECT_EQ(app.err.errorTag, c.tagAfter);
    EXPECT_FALSE(app.err.fatal);
    // Index 51 is column 52, which leaves 80 - 51 = 29 characters. The 37 characters expected for
    // code 76 are therefore compared as "ERROR! Check your TOKA SUBDIR".
    std::string shown = Row(p, 1).substr(51);
    // Texts stop at column 80.
    EXPECT_EQ(shown.substr(0, c.shown.size()), c.shown.substr(0, 29));
    // The comparison above holds for any row when the expected text is empty, so a missing text
    // needs its own check.
    if (c.shown.empty()) {
      EXPECT_EQ(shown.substr(0, 3), "   ");
    }
    // An assertion that stops the test, because the events are indexed below.
    ASSERT_EQ(Tones(p), c.tones);
    if (c.tones == 2) {
      EXPECT_EQ(p.soundLog().events()[0].hertz, 800);
      EXPECT_EQ(p.soundLog().events()[1].hertz, 400);
      EXPECT_EQ(p.soundLog().events()[1].ticks, 3);
    }
  }
}

// The name has 23 characters. With "-NotFound" it makes 32, and after the 13 of "  I/O-glitch-" it
// makes 36, both more than the 29 columns left. Row 2 must stay blank, or the text has wrapped.
TEST(Errors, ALongNoticeIsCutAtTheEndOfTheTopRow) {
  const std::string name = "\\TOKA\\HSTS\\TK141030.HST";
  const std::string blank(80, ' ');
  for (int code : {76, 53, 0}) {
    SCOPED_TRACE(code);
    HeadlessPlatform p;
    App app(p);
    app.err.fileContext = name;
    // Code 0 is never raised; it selects the direct call to ReportFileFailure.
    if (code != 0) {
      RaiseError(app, code);
    } else {
      ReportFileFailure(app, name);  // "  I/O-glitch-" and the name after it
    }
    EXPECT_NE(Row(p, 1).substr(51), std::string(29, ' '));
    EXPECT_EQ(Row(p, 2), blank);
  }
}

TEST(Errors, FatalPathDumpsAndWaitsForEnter) {
  struct Case {
    int code;
    bool dump;
    std::string first;  // what precedes the "***" line
  };
  // Code 7 prints the memory notice in place of the variable dump, so the checks below expect
  // exactly one of the two.
  const Case cases[] = {{99, true, ""}, {2, true, "SYNTAX-error"}, {7, false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    HeadlessPlatform::Options o;
    // The wait for Enter is fed from here; without the Enter the script would hold nothing to end
    // it.
    o.keys = "ab{Enter}";
    HeadlessPlatform p(o);
    App app(p);
    app.err.errorTag = "TNCcomms";
    app.lists.currentPList = 4;
    EXPECT_EQ(RaiseError(app, c.code), ErrorAction::Fatal);
    EXPECT_TRUE(app.err.fatal);
    EXPECT_EQ(app.err.fatalCode, c.code);
    EXPECT_NE(app.loop.exitStatus, 0);
    std::string t = p.framebuffer().textDump();
    if (!c.first.empty()) {
      EXPECT_NE(t.find(c.first), std::string::npos);
    }
    EXPECT_NE(t.find("\n***\n"), std::string::npos) << t;
    // Comparing with c.dump tests presence for 99 and 2, and absence for 7.
    EXPECT_EQ(t.find("LM,PM:") != std::string::npos, c.dump);
    EXPECT_EQ(t.find("ES$ TNCcomms") != std::string::npos, c.dump);
    EXPECT_EQ(t.find("OUT OF MEMORY!  TRY ELIMINATING SOME TSR's...") != std::string::npos,
              !c.dump);
    std::string oops = "OOOPS! ERR number  " + std::to_string(c.code) + "   Hit ENTER to return";
    EXPECT_NE(t.find(oops), std::string::npos) << t;
    // The same message, without the screen's prompt, for stderr.
    const std::string& stop = app.err.stopMessage;
    EXPECT_EQ(stop.find("ES$ TNCcomms\n") != std::string::npos, c.dump) << stop;
    EXPECT_TRUE(stop.ends_with("OOOPS! ERR number " + std::to_string(c.code) + "\n")) << stop;
  }
}

}  // namespace
}  // namespace toka
