// Work of the object and P-List commands that the list screens start.
// ScreenHandoffsPending.cpp holds do-nothing stand-ins until that code
// exists; whoever builds one replaces its stand-in there.
#pragma once

namespace toka {

struct App;

// The hooked-station display of P-List entry `index` (rows R-3..R).
void ShowHookedStation(App& app, int index);
// Shows P-List entry `index` on the map, centred on it, and hooks it (the
// Show commands of the POSITIONS and L-list menus).
void ShowAndHookStation(App& app, int index);
// Enter on the POSITIONS screen: the P-List command menu for the entry
// under the hook cursor.
void PListCommand(App& app);

}  // namespace toka
