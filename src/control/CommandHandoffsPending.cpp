// Stand-ins for the commands and values of parts not built yet.
#include "control/App.h"
#include "control/CommandHandoffs.h"

namespace toka {

void EraseToMessage(App&) {}
void KillFromMessage(App&) {}
void ShowMailScreen(App&) {}
void SendMessageDialog(App&) {}
void TrafficCommand(App&) {}
void KillStation(App&, int) {}
void MoveStationToCursor(App&, int) {}
void AddObjectAtCursor(App&) {}
void ShowLatestInfoRows(App&, int, int) {}
bool HookNextWxStation(App&) {
  return false;
}
void RepeatListStep(App&) {}
void SetPositionsWindow(App&, int, int) {}
void SetLatestWindow(App&, int, int) {}
void DrawPositionsFrame(App&) {}
void ShowTelemetry(App&) {}
void ShowDxCalls(App&) {}
void SelectDxSpotFilter(App&) {}
void WxAlarmSettings(App&) {}
void EnterOwnWeather(App&) {}
void LoadNwsSites(App&) {}
void LoadNwsData(App&, const std::string&) {}
bool TimesyncWaiting(const App&) {
  return false;
}

}  // namespace toka
