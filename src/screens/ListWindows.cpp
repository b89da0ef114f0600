// The page window a Find leaves for the list screens, the first-shown
// indices other subsystems read, and Right/Left repeating the last step.
#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Keys.h"
#include "decode/Handoffs.h"
#include "screens/ListScreens.h"

namespace toka {

namespace {

constexpr int kHelpStep = 3;  // entries per Up or Down on the help list

// Find results the screens act on: 1 LATEST, 2 HEARD LOG, 3 DIGIPEATERS,
// 4 POSITIONS.
int LatestFindResult(const std::string& mode) {
  if (mode == "LSH") return 2;
  if (mode == "LSD") return 3;
  return 1;
}

}  // namespace

void SetPositionsWindow(App& app, int first, int hookRow) {
  ScreensState& s = app.scr;
  s.firstP = first;
  s.hookRow = hookRow;
  s.findResult = 4;
}

void SetLatestWindow(App& app, int first, int hookRow) {
  ScreensState& s = app.scr;
  s.firstL = first;
  s.hookRow = hookRow;
  s.findResult = LatestFindResult(app.screen.screenMode);
}

int LatestFirstShown(App& app) {
  return app.scr.firstL;
}

int PositionsFirstShown(App& app) {
  return app.scr.firstP;
}

void NoteListStep(App& app, int step) {
  if (step != 0) app.scr.lastListStep = step > 0 ? 1 : -1;
}

void RepeatListStep(App& app) {
  const int step = app.scr.lastListStep;
  if (step == 0) return;
  if (IsHookList(app.screen.screenMode))
    MoveHookCursor(app, step);
  else if (HelpListShown(app))
    ScrollHelpList(app, step * kHelpStep);
}

}  // namespace toka
