// Stand-ins for the commands and values of parts not built yet.
#include "control/App.h"
#include "control/CommandHandoffs.h"

namespace toka {

// Nothing has been sent yet, so no digipeat check is due.
TransmitTimes TransmitStatus(const App& app) {
  TransmitTimes t;
  t.lastTransmit = static_cast<Single>(app.plat.clock().timer());
  t.lastDigipeatHeard = t.lastTransmit;
  return t;
}
void SetLastTransmitTime(App&, Single) {}
void ShowTransmitNotice(App&) {}
std::string QueuedQueryText(const App&) {
  return "?TOKA?";
}
void ConverseMode(App&) {}
void TransmitNowCommand(App&) {}
void NetconCommand(App&) {}
void EnterBeaconText(App&) {}
void EraseToMessage(App&) {}
void KillFromMessage(App&) {}
void ShowMailScreen(App&) {}
void SendMessageDialog(App&) {}
void TrafficCommand(App&) {}
void KillStation(App&, int) {}
void MoveStationToCursor(App&, int) {}
void AddObjectAtCursor(App&) {}
void ShowLatestInfoRows(App&, int, int) {}
bool AskPosition(App&, const std::string&) {
  return false;
}
void DrawGridSquare(App&, const std::string&) {}
void CapGridPlot(App&) {}
void DfPlot(App&) {}
void FadePointPlot(App&) {}
void GridSquarePlot(App&) {}
void HeardPlot(App&) {}
void NotHeardPlot(App&) {}
void PhgPlot(App&) {}
void RangeRingsPlot(App&) {}
void RepeatListStep(App&) {}
void SetPositionsWindow(App&, int, int) {}
void SetLatestWindow(App&, int, int) {}
void DrawPositionsFrame(App&) {}
void ShowTelemetry(App&) {}
void ShowDxCalls(App&) {}
void SelectDxSpotFilter(App&) {}
void QueryDialog(App&) {}
void FadePointEntry(App&) {}
void DfEntry(App&) {}
void PhgEntry(App&) {}
bool TimesyncWaiting(const App&) {
  return false;
}

}  // namespace toka
