// Object and P-List commands not built yet: these do nothing until their code lands.
#include "control/App.h"
#include "screens/ScreenHandoffs.h"

namespace toka {

void ShowHookedStation(App&, int) {}
void PListCommand(App&) {}

}  // namespace toka
