// Symbol pictures worked out once and drawn again from kept pixels.
#pragma once

#include "map/symbols/SymbolPainter.h"

namespace toka {

// What PaintSymbolAnywhere of code centred on (x, y) draws, from pixels kept
// from an earlier painting of the same code in the same mode. Lines, boxes,
// circles and glyphs set the same pixels wherever the picture stands, in the
// colour argument or in their own colour; fills read the screen and are run
// in their place between the kept pixels. Returns false, drawing nothing,
// when the picture cannot be kept: area objects, the shapes that follow the
// range or the text grid, the turned aircraft, a picture that reads the
// screen otherwise, a display that cannot make a blank copy of itself, or
// a picture not wholly on the page.
bool PaintKeptSymbol(Display& display, const SymbolContext& ctx, char code, double x, double y,
                     int colour);

}  // namespace toka
