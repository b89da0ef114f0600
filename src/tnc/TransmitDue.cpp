// The weather code brings the own position report (which carries the own
// weather) or the beacon forward.
#include "control/App.h"
#include "devices/WxHandoffs.h"

namespace toka {

void SetPositionDue(App& app, Single when) {
  app.tnc.tx.positionDue = when;
}

void SetBeaconDue(App& app, Single when) {
  app.tnc.tx.beaconDue = when;
}

}  // namespace toka
