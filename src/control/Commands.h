// The keyboard command dispatcher and the status lines.
#pragma once

namespace toka {

struct App;

// Reads at most one key and runs its command (one main-loop step).
void Dispatch(App& app);
void DrawStatusLine(App& app);
void DrawControlsLine(App& app);
// The top-row notices refreshed by the housekeeping.
void TopRowNotices(App& app);

}  // namespace toka
