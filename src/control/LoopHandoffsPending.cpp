// Stand-ins for loop steps whose owning code does not exist yet.
#include "control/App.h"
#include "control/LoopHandoffs.h"

namespace toka {

void PositionListUpdate(App&, const std::string&) {}

}  // namespace toka
