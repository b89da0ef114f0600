// Start-up and main-loop operations not built yet.
#include "control/App.h"
#include "control/Control.h"

namespace toka {

// Every code gives Continue, so a caller neither repeats the operation nor unwinds.
ErrorAction RaiseError(App& app, int code) {
  app.err.lastError = code;
  return ErrorAction::Continue;
}
void Pause(App& app, Single seconds) { app.plat.clock().sleep(seconds); }
// No baud factor is applied: the wait and the returned value both equal the argument.
Single PauseScaled(App& app, Single seconds) {
  app.plat.clock().sleep(seconds);
  return seconds;
}
void Startup(App&) {}
void MainLoopPass(App&) {}
void Housekeeping(App&) {}
void ToggleTextRows(App&) {}
void ComputeScreenLayout(App&) {}

}  // namespace toka
