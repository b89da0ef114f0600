// Stand-ins for the commands and values of parts not built yet.
#include "control/App.h"
#include "control/CommandHandoffs.h"

namespace toka {

void RepeatListStep(App&) {}
void SetPositionsWindow(App&, int, int) {}
void SetLatestWindow(App&, int, int) {}
void DrawPositionsFrame(App&) {}

}  // namespace toka
