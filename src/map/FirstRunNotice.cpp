// The map-default notice on every map drawn during the first run: the
// start-up notice is drawn over by the first map, so the map repeats it until
// the program is started again with the settings the first run saved.
#include "control/App.h"
#include "control/Control.h"
#include "map/MapHandoffs.h"

namespace toka {

void FirstRunPositionPrompt(App& app) {
  if (app.settings.firstRun) ShowMapDefaultNotice(app);
}

}  // namespace toka
