// Writing text on the text grid at fixed places, with and without a frame.
#pragma once

#include <string_view>

namespace toka {

struct App;

// The pixel row just below the first rows text rows: the top of row rows + 1.
int RowPixel(const App& app, int rows);
// Writes text at a text row and column without a line end.
void PrintAt(App& app, int row, int column, std::string_view text);
// Outline box around len text cells from (row, column).
void BoxCells(App& app, int row, int column, int len, int colour);
// PrintAt, then BoxCells around what was written (cut at column 80).
void FramedText(App& app, int row, int column, std::string_view text, int colour);

}  // namespace toka
