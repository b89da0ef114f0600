// Stand-ins for work owned elsewhere: they do nothing until their code lands.
#include "control/App.h"
#include "map/stations/StationHandoffs.h"

namespace toka {

void RewritePositionsLine(App&, int, const std::string&) {}
void ClearFirstAlarmDisplay(App&) {}

}  // namespace toka
