/*
 * Switches drawing to page 1 on construction and restores the saved active page on destruction, if
 * the switch succeeded.
 */
#include "map/stations/StationDisplay.h"

#include "control/App.h"

namespace toka {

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
