// The chart page that shows every symbol code in ASCII order.
#pragma once

#include "map/symbols/SymbolPainter.h"
#include "platform/Platform.h"

namespace toka {

// Where the chart puts code n (33..125).
struct ChartSpot {
  int x = 0;
  int y = 0;
};
ChartSpot SymbolChartSpot(int code, double verticalFactor);

// Clears the screen and draws the chart.
void SymbolChart(Display& display, const SymbolContext& ctx);

}  // namespace toka
