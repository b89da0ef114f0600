#include "map/stations/StationDisplay.h"

#include "control/App.h"
#include "map/stations/StationLinks.h"

namespace toka {

SymbolContext SymbolCtx(App& app) {
  SymbolContext ctx;
  ctx.verticalFactor = app.screen.verticalScale;
  ctx.range = ViewRange(app);
  ctx.tint = TintSwitch(app);
  return ctx;
}

void PrintAt(App& app, int row, int column, std::string_view text) {
  if (row < 1 || row > app.screen.textRows || column < 1 || column > 80) return;
  Display& d = app.plat.display();
  d.locate(row, column);
  d.print(Left(text, 81 - column), false);
}

void BoxRows(App& app, int first, int last, int colour) {
  const double h = app.screen.rowHeight;
  app.plat.display().box(0, static_cast<int>((first - 1) * h), 639, static_cast<int>(last * h) - 1,
                         colour, false);
}

MapPageScope::MapPageScope(App& app) : app_(app) {
  if (!app.screen.twoPages) return;
  Display& d = app.plat.display();
  active_ = d.activePage();
  switched_ = d.setPages(1, d.visiblePage());
}

MapPageScope::~MapPageScope() {
  if (!switched_) return;
  Display& d = app_.plat.display();
  d.setPages(active_, d.visiblePage());
}

}  // namespace toka
