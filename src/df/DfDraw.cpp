// DF bearing lines and the DF signal-strength plot.
#include <algorithm>
#include <cmath>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "df/DfPlots.h"
#include "map/MapHandoffs.h"
#include "map/MapView.h"
#include "map/Stations.h"
#include "map/stations/StationHandoffs.h"

namespace toka {

namespace {

// The three plot commands store a selection and a flag and ask for the map; DrawDfPlot reads that
// selection and draws the stations level by level. Bearing lines are separate: each is worked out
// from the bearing and quality columns of one record.
constexpr int kBearingColour = 14;

void RequestDfPlot(App& app, char selection) {
  app.df.plotSelection = selection;
  app.map.dfPlot = true;
  app.map.view.redrawMode = 1;
  ShowMap(app);
}

void DrawLevel(App& app, int level) {
  StationLists& l = app.lists;
  // Level 10 stands for the digit 0, a signal not heard.
  const char digit = level == 10 ? '0' : static_cast<char>('0' + level);
  // The count is used as the last index, so it is held to the last slot; entry 0, the own station,
  // is included.
  const int last = std::min(l.plistCount, kPListSlots - 1);
  for (int i = 0; i <= last; ++i) {
    const std::string& r = l.plist[i];
    if (Mid(r, 45, 3) != "DFS" || At(r, 48) != digit) continue;
    DrwUnit(app, 0, r, l.plistMark[i], app.map.selection, level, 0);
  }
}

}  // namespace

// The line style of a DF report's quality digits: solid from 8 on, else a
// dash pattern with 2Q pixels drawn; 0 draws nothing.
std::uint16_t DfLinePattern(int nrq) {
  // Only the last two digits count: 905 gives 5 and so ten set bits, 0x3FF.
  const int q = nrq - 100 * (nrq / 100);
  // Must come before the shift, which would exceed the integer's width for large values.
  if (q >= 8) return 0xFFFF;
  if (q <= 0) return 0;
  return static_cast<std::uint16_t>((1u << (2 * q)) - 1);
}

void DrawDfBearingLine(App& app, const std::string& record, Single x, Single y) {
  const double bearing = Val(Mid(record, 53, 3));
  // Three columns can still spell a number such as 9e9.
  const double nrqValue = Val(Mid(record, 57, 3));
  // Written as negations so that NaN is refused too. Bearing 0 means no bearing; north has to be
  // given as 360.
  if (!(bearing > 0) || !(nrqValue >= 1)) return;
  const int nrq = static_cast<int>(std::min(nrqValue, 999.0));
  const std::uint16_t pattern = DfLinePattern(nrq);
  if (pattern == 0) return;
  const MapView& v = app.map.view;
  // Four times the map range, but at most 512 miles.
  const double length = std::min(4.0 * app.settings.mapRange, 512.0);
  // Turns a compass bearing into an angle counted from east: 90 becomes 0, so the line runs due
  // east.
  const double a = (90 - bearing) / 57.3;
  const double cosLat = v.cosLat != 0 ? v.cosLat : 1;
  const double north = std::sin(a) * length / 60;
  const double east = std::cos(a) * length / (60 * cosLat);
  const double ex = x + east * v.pixelsPerDegree * v.xFactor;
  const double ey = y - north * v.pixelsPerDegree * app.screen.verticalScale;
  auto px = [](double p) {
    // Clamped before rounding, since an end far off the map need not fit an int.
    return static_cast<int>(std::lround(std::clamp(p, -32000.0, 32000.0)));
  };
  app.plat.display().line(px(x), px(y), px(ex), px(ey), kBearingColour, pattern);
}

void DrawDfPlot(App& app) {
  app.map.plotMode = 2;
  const char sel = app.df.plotSelection;
  // H draws levels 1 to 9, N only level 10 and D both. Stronger signals are drawn over weaker
  // ones, and those not heard come last.
  if (sel != 'N')
    for (int level = 1; level <= 9; ++level) DrawLevel(app, level);
  if (sel != 'H') DrawLevel(app, 10);
  // In mode 3 DrawCoverageCircle skips DFS records, so their circles come only from the levels
  // above.
  app.map.plotMode = 3;
}

void DfPlot(App& app) {
  RequestDfPlot(app, 'D');
}
void HeardPlot(App& app) {
  RequestDfPlot(app, 'H');
}
void NotHeardPlot(App& app) {
  RequestDfPlot(app, 'N');
}

}  // namespace toka
