// The pieces every list screen is built from: the cleared page with its
// title band, texts at fixed places, entry rows and the page window.
#pragma once

#include <string_view>

#include "control/TextOut.h"

namespace toka {

struct App;

// Pixel height of one text row.
double RowHeight(const App& app);
// Pixel y of a multiple of the row height, as drawn.
int RowY(const App& app, double rows);

// Clears the list page (page 0 when the map has its own page).
void ClearListScreen(App& app);
// Clears the screen, sets the screen mode and fills the title band.
void OpenListScreen(App& app, std::string_view mode, int bandColour);
// In 43-row mode, the outline that closes the list in the upper half.
void CloseListScreen(App& app, int colour);
// One entry row at the cursor, ending the line.
void PrintRow(App& app, std::string_view text);
// An outline box around text row `row` over the pixel columns x1..x2.
void BoxRow(App& app, int row, int x1, int x2, int colour);

// Rows 2, 4 and 5 of a list screen: the title at a column, the column
// header and the rule (either may be empty).
void PrintHeads(App& app, int titleColumn, std::string_view title, std::string_view header,
                std::string_view rule);

}  // namespace toka
