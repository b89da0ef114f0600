// What commands ask of the loop: quit, the Fade timer and the map redraw.
#include "control/App.h"
#include "control/CommandHandoffs.h"

namespace toka {

void NoteFadeOff(App& app) {
  app.loop.fadeOffTime = static_cast<Single>(app.plat.clock().timer());
}

void RequestQuit(App& app) {
  app.loop.quit = true;
}

void MarkMapForRedraw(App& app) {
  app.screen.mapRedrawNeeded = true;
}

}  // namespace toka
