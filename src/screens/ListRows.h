// Row writers shared by the list screens and the hooked commands.
#pragma once

namespace toka {

struct App;

// Entry rows from index `from` to the last shown, at the cursor.
void WriteLatestRows(App& app, int from);
void WriteDigipeaterRows(App& app, int from);

}  // namespace toka
