// Hand-offs whose code has not landed yet: they do nothing (or give the
// answer of an idle subsystem) until it does.
#include "control/App.h"
#include "decode/Handoffs.h"
#include "map/Stations.h"

namespace toka {

bool MapOutlineDrawing(App&) {
  return false;
}
int LatestFirstShown(App&) {
  return 0;
}
int PositionsFirstShown(App&) {
  return 0;
}

}  // namespace toka
