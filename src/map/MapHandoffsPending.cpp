// Stand-ins for work whose owning code does not exist yet.
#include "control/App.h"
#include "map/MapHandoffs.h"

namespace toka {

void FirstRunPositionPrompt(App&) {}

}  // namespace toka
