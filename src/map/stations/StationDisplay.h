// Small drawing helpers shared by the station drawing files.
#pragma once

#include <string_view>

#include "map/symbols/SymbolPainter.h"

namespace toka {

struct App;

// The painter's view of the map: vertical factor, range and tint.
SymbolContext SymbolCtx(App& app);
// Text at a row and column without a line end; nothing outside the grid.
void PrintAt(App& app, int row, int column, std::string_view text);
// An outline box around text rows first..last (whole width).
void BoxRows(App& app, int first, int last, int colour);
// Draws on the map page (page 1 with two pages) while the shown page stays.
class MapPageScope {
 public:
  explicit MapPageScope(App& app);
  ~MapPageScope();
  MapPageScope(const MapPageScope&) = delete;
  MapPageScope& operator=(const MapPageScope&) = delete;

 private:
  App& app_;
  int active_ = 0;
  bool switched_ = false;
};

}  // namespace toka
