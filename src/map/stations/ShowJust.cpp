// The SHOW JUST menu's settings of the station display.
#include "control/App.h"
#include "control/CommandHandoffs.h"

namespace toka {

void SetShowAll(App& app, bool on) {
  app.map.showAll = on;
}

void SetShowSelection(App& app, const std::string& selection) {
  app.map.selection = selection;
}

}  // namespace toka
