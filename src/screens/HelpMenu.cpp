// The HELPs menu on F1 and "?".
#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Commands.h"
#include "control/LoopHandoffs.h"
#include "control/Prompt.h"
#include "files/Files.h"
#include "map/symbols/SymbolChart.h"
#include "screens/Help.h"
#include "screens/ListFrame.h"

namespace toka {

namespace {

const char* const kReadmeIntro[] = {
    "The following TXT files are available in the TOKA\\README directory.  You may",
    "select any of these files to review and use the PageDOWN and the DOWN arrow",
    "keys to scan through the file.  Although you can scan forward at will, you",
    "cannot scan backward but one full page.",
    "",
};

// Lists the README directory and pages the chosen file. The answer is trimmed and upper-cased
// first, so "end" leaves as well as "END", and so does an empty line.
void ReadmeFiles(App& app) {
  Display& d = app.plat.display();
  ClearListScreen(app);
  for (const char* line : kReadmeIntro) d.print(line, true);
  ListFilesOnScreen(app, "README\\*.*");
  d.print("", true);
  const std::string name = UCase(Trim(InputLine(app, "Enter filename (or END)")));
  if (name != "END" && !name.empty()) ViewTextFile(app, name, true);
}

// The chart gets its scale, range and tint through the context, which therefore has to be filled
// before the call.
void SymbolsChart(App& app) {
  ClearListScreen(app);
  SymbolContext ctx;
  ctx.verticalFactor = app.screen.verticalScale;
  ctx.range = app.settings.mapRange;
  ctx.tint = app.map.features.tint;
  SymbolChart(app.plat.display(), ctx);
  // ListPaging matches no list to this mode, so it returns false while the chart is the current
  // screen.
  app.screen.screenMode = "SYMBOLS";
}

}  // namespace

void ShowReadmeList(App& app) {
  // One key picks one branch; a key that matches none falls through and leaves the screen mode and
  // lists as they were.
  const std::string key = PromptKey(app, "HELPs:  Digi, Files, Help, Logo, NEW, On-screen, Symbols");
  if (key == "D") {
    app.screen.screenMode = "VIA";
    // The false argument makes the pager look in SYSTEM instead of README; the controls line is
    // drawn once the pager has returned.
    ViewTextFile(app, "UNPROTO.sys", false);
    DrawControlsLine(app);
  } else if (key == "H") {
    CommandSummary(app);
  } else if (key == "L") {
    ShowTitleScreen(app);
  } else if (key == "O") {
    // Position 0 would hide the index, so the menu passes 1.
    ShowOnScreenHelp(app, 1);
  } else if (key == "N") {
    SimplifiedHelp(app);
    ViewTextFile(app, "SUMMARY.sys", false);
  } else if (key == "S") {
    SymbolsChart(app);
  } else if (key == "F") {
    ReadmeFiles(app);
  }
}

}  // namespace toka
