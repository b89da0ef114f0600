// Stand-ins for loop steps whose owning code does not exist yet.
#include "control/App.h"
#include "control/LoopHandoffs.h"

namespace toka {

void ScheduleFirstBeacons(App&, Single) {}
void StreetsOutput(App&) {}
void ReadDfUnit(App&) {}
void PositionListUpdate(App&, const std::string&) {}
void DxClusterStep(App&) {}
void NetconStep(App&) {}
void ExpireDfBearing(App&) {}
void TimeTick(App&) {}
void TransmitScheduler(App&) {}
void ChannelLoadSample(App&) {}

}  // namespace toka
