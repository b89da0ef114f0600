// Stand-ins for loop steps whose owning code does not exist yet.
#include "control/App.h"
#include "control/LoopHandoffs.h"

namespace toka {

// Until the title screen exists: the program's name on the top row.
void ShowTitleScreen(App& app) {
  app.plat.display().locate(1, 1);
  app.plat.display().print(" toka " + app.screen.version, false);
}
void ScheduleFirstBeacons(App&, Single) {}
void StreetsOutput(App&) {}
void ReadWxStation(App&) {}
void ReadDfUnit(App&) {}
void PositionListUpdate(App&, const std::string&) {}
void NetconStep(App&) {}
void ExpireDfBearing(App&) {}
void TimeTick(App&) {}
void TransmitScheduler(App&) {}
void ChannelLoadSample(App&) {}
void HelpListOff(App&) {}

}  // namespace toka
