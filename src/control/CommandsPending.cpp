// Keyboard commands and status lines not built yet.
#include "control/App.h"
#include "control/Commands.h"

namespace toka {

void Dispatch(App&) {}
void DrawStatusLine(App&) {}
void DrawControlsLine(App&) {}
void TopRowNotices(App&) {}

}  // namespace toka
