// Work of other parts of the program that the map redraw calls.
#pragma once

namespace toka {

struct App;

// The direction-finding or heard-stations plot requested by the PLOTS menu
// (app.map.dfPlot); drawn by ShowMap after the cursor.
void DrawDfPlot(App& app);
// The first run's map-default notice, while the first run lasts.
void FirstRunPositionPrompt(App& app);
// Redraws the marks of pending messages when the map page is shown again.
void DrawMessageMarks(App& app);

}  // namespace toka
