// Work of other parts of the program that the map calls. Until their code
// lands, MapHandoffsPending.cpp holds do-nothing stand-ins; whoever builds
// one of these removes its stand-in there.
#pragma once

namespace toka {

struct App;

// The direction-finding or heard-stations plot requested by the PLOTS menu
// (app.map.dfPlot); drawn by ShowMap after the cursor.
void DrawDfPlot(App& app);
// The first-run position prompt, when it is due.
void FirstRunPositionPrompt(App& app);
// Redraws the marks of pending messages when the map page is shown again.
void DrawMessageMarks(App& app);

}  // namespace toka
