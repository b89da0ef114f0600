// The full-screen list pages.
#pragma once

#include <string>

namespace toka {

struct App;

void ShowAllList(App& app, bool header);
void ShowHeardLog(App& app);
void ShowLatest(App& app);
void ShowPositions(App& app);
// DIGIPEATERS, or the DX mail list in DX-cluster mode.
void ShowDigipeaters(App& app);
void ShowBulletins(App& app);
void ShowOnlyFrom(App& app, int latestIndex);
void ShowView(App& app, bool dump);
void OrderLists(App& app);
// Enter on an "LS" screen.
void HookedLListCommand(App& app);
// PgUp/PgDn/Home on a list screen (step -16, +16, 0); false when the
// current screen is not a paged list.
bool ListPaging(App& app, int step);
// Up/Down on an "LS" or "POSITS" screen.
void MoveHookCursor(App& app, int rows);
// Refused for entry 0.
void DeleteLatestEntry(App& app, int index);

}  // namespace toka
