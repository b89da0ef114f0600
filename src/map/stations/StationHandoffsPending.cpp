// Stand-ins for work owned elsewhere: they do nothing until their code lands.
#include "control/App.h"
#include "map/stations/StationHandoffs.h"

namespace toka {

void DrawDfBearingLine(App&, const std::string&, Single, Single) {}
void DrawCoverageCircle(App&, const std::string&, Single, Single, int, int) {}
void RewritePositionsLine(App&, int, const std::string&) {}
void ClearFirstAlarmDisplay(App&) {}

}  // namespace toka
