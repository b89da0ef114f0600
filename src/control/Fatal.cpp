// The fatal path of the general error handler: a diagnostic dump of the
// work values, the error number and a wait for Enter before the run ends.
#include <string>

#include "control/App.h"
#include "control/Control.h"

namespace toka {

namespace {

constexpr double kEnterPoll = 0.05;
constexpr int kFatalStatus = 1;

std::string Numbers(std::initializer_list<double> values) {
  std::string out;
  for (double v : values) out += NumText(v);
  return out;
}

void Line(Display& d, std::string_view text) {
  d.print(text, true);
}

// A line of the message, shown and kept for stderr.
void Line(App& app, const std::string& text) {
  Line(app.plat.display(), text);
  app.err.stopMessage += text + "\n";
}

void DiagnosticDump(App& app, int column, int row) {
  const StationLists& l = app.lists;
  Line(app, "LM,PM:" + Numbers({double(l.currentLatest), double(l.currentPList)}));
  // The list counts are what the program's loops run over.
  Line(app, "a,I,J,K,fdx,LDx:" +
                Numbers({double(l.plistCount), double(l.latestCount), double(l.allCount),
                         double(l.trackCount), double(l.heardSlots), double(l.incomingCount)}));
  // The text cell the program was writing at, and its pixel corner.
  Line(app, "X,Y,X1,Y1" + Numbers({double(column), double(row), (column - 1) * 8.0,
                                   (row - 1) * app.screen.rowHeight}));
  Line(app, "A$ " + app.err.lastText);
  Line(app, "c$ " + app.err.scratch);
  Line(app, "ES$ " + std::string(app.err.errorTag));
}

void WaitForEnter(App& app) {
  while (!app.plat.stopRequested()) {
    std::string key = app.plat.keyboard().inkey();
    if (key == "\r" || key == "\n") return;
    if (key.empty()) app.plat.idle(kEnterPoll);
  }
}

}  // namespace

void FatalError(App& app, int code) {
  Display& d = app.plat.display();
  int column = d.cursorColumn();
  int row = d.cursorRow();
  // The run ends whatever happens during the wait below.
  app.err.fatal = true;
  app.err.fatalCode = code;
  app.loop.exitStatus = kFatalStatus;

  Line(d, "");
  Line(d, "***");
  app.err.stopMessage.clear();
  if (code == kErrOutOfMemory)
    Line(app, "OUT OF MEMORY!  TRY ELIMINATING SOME TSR's...");
  else
    DiagnosticDump(app, column, row);
  Line(d, "OOOPS! ERR number " + NumText(code) + "  Hit ENTER to return to DOS");
  app.err.stopMessage += "OOOPS! ERR number " + std::to_string(code) + "\n";
  WaitForEnter(app);
}

}  // namespace toka
