// Flood fill for symbol pictures that never floods the map: the region is
// explored first and filled only when it stays near the symbol.
#pragma once

#include "platform/Platform.h"

namespace toka {

// Fills from (x, y) in fill up to border, like Display::paint, when every
// pixel of the region lies within reach of (cx, cy) on both axes (the
// screen edge counts as a border). Returns false, drawing nothing, when the
// region is larger: the outline has a gap.
bool BoundedFill(Display& display, int x, int y, int fill, int border, int cx, int cy, int reach);

// The same, always by reading the pixels around the point first and then
// flood-filling with Display::paint: what BoundedFill does on a display
// that does not offer Display::paintNear.
bool BoundedFillTwoPass(Display& display, int x, int y, int fill, int border, int cx, int cy,
                        int reach);

}  // namespace toka
