// The program from start-up to quit.
#include "control/Program.h"

#include "control/App.h"
#include "control/Control.h"

namespace toka {

int RunProgram(App& app) {
  if (!Startup(app)) return app.loop.exitStatus;
  MainLoop(app);
  return app.loop.exitStatus;
}

}  // namespace toka
