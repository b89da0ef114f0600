// Stand-ins for work whose owning code has not landed yet.
#include "control/App.h"
#include "tnc/TncHandoffs.h"

namespace toka {

bool DecodeNmeaFix(App&, const std::string&, const std::string&) {
  return false;
}
void ClearGpsPlotRequests(App&) {}
void PlotGpsRequests(App&) {}

}  // namespace toka
