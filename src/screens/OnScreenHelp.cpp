// The on-screen help index: three lines of a 36-line list in the map's
// top-left corner, scrolled by Up and Down while it is shown.
#include <array>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/LoopHandoffs.h"
#include "map/MapView.h"
#include "screens/Help.h"

namespace toka {

namespace {

// Keeps one number, helpPosition, as the whole state of the help index: 0 means off, anything else
// is the 1-based first line shown. Scrolling, switching off and showing all go through
// ShowOnScreenHelp, which wraps the position, stores it and then draws.
constexpr int kBoxColour = 12;
constexpr int kLastStart = 31;  // the last position that shows three lines
constexpr int kWrapAbove = 33;

constexpr std::array<const char*, 36> kHelpLines = {
    " ON SCREEN HELP", "  use up/down  ", " arrows to see ", " A ALL BCNS/DX ",
    " B BULLETINS ",   " C CONTROLS   ", " D DIGI's/DXmsg", " E Erase MsgsTO",
    " F FILES Menu ",  " G Goto me/trak", " H Heard log  ", " I INPUT MENU",
    " J Just 1 type",  " K Kill MsgsFM", " L LATEST list", " M MAP Menu",
    " N Next WX stn",  " O OPS Menu   ", " P POSITIONS  ", " Q Quit   ",
    " R Read Mail  ",  " S Send Traffic", " T Traffic list", " U Unproto Via",
    " V VIEW packets", " W WX Menu    ", " X XMT now",     " @B Alter BText",
    " @S Alter SETUP", " @T TELEMETRY  ", "TAB shows setup", " F1 Help menu",
    " F9 map all stn", "HOME map to cur", "END map to cfig", "+- selects next",
};

}  // namespace

void ShowOnScreenHelp(App& app, int position) {
  // RepeatListStep moves by 3, so starting from 1 the positions run 1, 4, ... 31. Down from 31
  // gives 34, which wraps to 1; Up from 1 gives -2, which wraps to 31.
  if (position < 0) position = kLastStart;
  if (position > kWrapAbove) position = 1;
  app.scr.helpPosition = position;
  // Position 0 draws no help lines; PlotCur is called instead.
  if (position == 0) {
    PlotCur(app);
    return;
  }
  if (position > kLastStart) return;
  Display& d = app.plat.display();
  for (int i = 0; i < 3; ++i) {
    d.locate(1 + i, 1);
    d.print(Fit(kHelpLines[position - 1 + i], 16), false);
  }
  d.box(0, 0, 123, static_cast<int>(3 * app.screen.rowHeight), kBoxColour, false);
}

bool HelpListShown(const App& app) {
  return app.scr.helpPosition != 0;
}

void ScrollHelpList(App& app, int entries) {
  ShowOnScreenHelp(app, app.scr.helpPosition + entries);
}

void HelpListOff(App& app) {
  // The test spares a PlotCur call when the list is already off.
  if (app.scr.helpPosition != 0) ShowOnScreenHelp(app, 0);
}

}  // namespace toka
