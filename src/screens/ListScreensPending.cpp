// List screens not built yet: these do nothing until their code lands.
#include "control/App.h"
#include "screens/ListScreens.h"

namespace toka {

void ShowAllList(App&, bool) {}
void ShowHeardLog(App&) {}
void ShowLatest(App&) {}
void ShowPositions(App&) {}
void ShowDigipeaters(App&) {}
void ShowBulletins(App&) {}
void ShowOnlyFrom(App&, int) {}
void ShowView(App&, bool) {}
void OrderLists(App&) {}
void HookedLListCommand(App&) {}
bool ListPaging(App&, int) { return false; }
void MoveHookCursor(App&, int) {}
void DeleteLatestEntry(App&, int) {}

}  // namespace toka
