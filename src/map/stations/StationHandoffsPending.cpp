// Stand-ins for work owned elsewhere: they do nothing until their code lands.
#include "control/App.h"
#include "map/stations/StationHandoffs.h"

namespace toka {

int CheckWeatherAlarms(App&, std::string_view) {
  return 0;
}
void RewritePositionsLine(App&, int, const std::string&) {}
void MarkDeviceServiced(App&) {}
void ClearFirstAlarmDisplay(App&) {}

}  // namespace toka
