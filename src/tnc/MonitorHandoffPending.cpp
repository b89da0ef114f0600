// Stand-ins until the monitor-line decoder lands.
#include "control/App.h"
#include "tnc/MonitorHandoff.h"

namespace toka {

void HandleMonitorLine(App&, const std::string&) {}
void PlotDecodedStation(App&) {}
std::string TakeSecondLine(App&) { return {}; }

}  // namespace toka
