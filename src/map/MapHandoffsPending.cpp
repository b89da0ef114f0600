// Stand-ins for work whose owning code does not exist yet.
#include "control/App.h"
#include "map/MapHandoffs.h"

namespace toka {

void DrawDfPlot(App&) {}
void FirstRunPositionPrompt(App&) {}

}  // namespace toka
