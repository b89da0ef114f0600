// Stand-ins until the transmit scheduler keeps its due times.
#include "control/App.h"
#include "devices/WxHandoffs.h"

namespace toka {

void SetPositionDue(App&, Single) {}
void SetBeaconDue(App&, Single) {}

}  // namespace toka
