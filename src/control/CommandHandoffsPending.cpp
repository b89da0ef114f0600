// Stand-ins for the commands and values of parts not built yet.
#include "control/App.h"
#include "control/CommandHandoffs.h"

namespace toka {

bool AskPosition(App&, const std::string&) {
  return true;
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
void FadePointEntry(App&) {}
void DfEntry(App&) {}
void PhgEntry(App&) {}

}  // namespace toka
