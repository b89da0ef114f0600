/*
 * Sets the codes 33 to 125 out in twelve columns 50 pixels apart, each code a little lower than
 * the one before, under a title and inside a frame.
 */
#include "map/symbols/SymbolChart.h"

#include <cmath>

namespace toka {

ChartSpot SymbolChartSpot(int code, double verticalFactor) {
  const double k = verticalFactor;
  ChartSpot spot;
  // Code 41 lands at x 585 and code 42 wraps round to x 35.
  spot.x = ((50 * code - 1500) % 600) + 35;
  spot.y = static_cast<int>(std::lround(14 * k + k * (3 * code - 90)));
  return spot;
}

void SymbolChart(Display& display, const SymbolContext& ctx) {
  constexpr int kYellow = 14;
  constexpr int kWhite = 15;
  display.cls();
  display.locate(1, 1);
  display.print("ASCII ORDER OF ", false);
  display.locate(2, 1);
  display.print("TOKA  SYMBOLS: ", false);
  for (int n = 33; n <= 125; ++n) {
    const ChartSpot spot = SymbolChartSpot(n, ctx.verticalFactor);
    PaintSymbolMark(display, ctx, static_cast<char>(n), spot.x, spot.y, kYellow);
  }
  display.box(0, 0, 639, static_cast<int>(std::lround(334 * ctx.verticalFactor)), kWhite, false);
}

}  // namespace toka
