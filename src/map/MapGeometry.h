// Screen geometry the map painters share: text-row pixels, boxes around
// rows, and the symbol painter's view of the map.
#pragma once

#include "control/App.h"
#include "control/TextOut.h"
#include "map/symbols/SymbolPainter.h"

namespace toka {

inline Single VerticalFactor(const App& app) {
  return S(app.screen.verticalScale);
}

// First and last pixel row of text row r (1-based).
inline int RowTop(const App& app, int r) {
  return static_cast<int>((r - 1) * app.screen.rowHeight);
}
inline int RowBottom(const App& app, int r) {
  return static_cast<int>(r * app.screen.rowHeight) - 1;
}

// An outline box across the screen around text rows first..last.
inline void BoxRows(App& app, int first, int last, int colour) {
  app.plat.display().box(0, RowTop(app, first), 639, RowBottom(app, last), colour, false);
}

inline SymbolContext MapSymbolContext(const App& app) {
  SymbolContext ctx;
  ctx.verticalFactor = app.screen.verticalScale;
  ctx.range = app.settings.mapRange;
  ctx.tint = app.map.features.tint;
  return ctx;
}

}  // namespace toka
