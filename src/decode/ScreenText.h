// Text the decoders put on the screen: a framed notice on a text row and
// the bottom-row echo of the packet tag.
#pragma once

#include <string_view>

namespace toka {

struct App;

// Writes text at a text row and column without a line end.
void PrintAt(App& app, int row, int column, std::string_view text);
// Outline box around len text cells from (row, column).
void BoxCells(App& app, int row, int column, int len, int colour);
// PrintAt, then BoxCells around what was written.
void FramedText(App& app, int row, int column, std::string_view text, int colour);

// Writes text on the bottom text row from column c (blanking the row first
// when c > 2), cut to 80 - c characters; nothing while the VIEW screen is
// showing, a station is hooked or an outline drawing is on the map.
void BottomRowEcho(App& app, int column, std::string_view text);

}  // namespace toka
