// Placing the hook cursor after a hookable screen is drawn.
#pragma once

namespace toka {

struct App;

inline constexpr double kHookXWide = 131;   // LATEST and POSITIONS
inline constexpr double kHookXNarrow = 76;  // HEARD LOG and DIGIPEATERS

// Puts the cursor at its first place (x, 4.5 rows); after a Find with a
// list result it marks the found row, puts the cursor on it and runs the
// hooked command for that entry.
void PlaceHookCursor(App& app, double x);

}  // namespace toka
