// The CAP grid: named charts cut into numbered quarter-degree cells, and
// the eighth-degree lines at close ranges.
#include <algorithm>
#include <cmath>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "files/FileErrors.h"
#include "map/MapView.h"
#include "map/TextAtPoint.h"
#include "map/overlays/Overlays.h"

namespace toka {

namespace {

constexpr int kGridColour = 13;
constexpr int kChartColour = 14;
constexpr int kChartWidth = 24;
constexpr double kFar = 9999;
// Bounds both line loops at 2880 eighth-degree steps, a full 360 degrees, for a view whose
// coordinates never reach kFar.
constexpr int kMaxSteps = 8 * 360;
constexpr std::uint16_t kDotted = 4369;
const char* const kChartFile = "SYSTEM\\CAPGRID.dat";

// The clamp comes before the rounding so that a far off-screen coordinate still fits an int.
int Px(double v) {
  return static_cast<int>(std::lround(std::clamp(v, -32000.0, 32000.0)));
}

// A chart is held by its north-west corner and its size in quarter-degree cells. Longitude counts
// positive to the west, so the east edge is the smaller number: west 75 with 8 columns gives east
// 73.
struct Chart {
  std::string name;
  double north = 0, west = 0;
  int columns = 0, rows = 0;
  double South() const { return north - rows * 0.25; }
  double East() const { return west - columns * 0.25; }
};

// Cuts an entry by fixed 1-based columns: name 1-6, north 8-12, west 14-18, columns 20-21, rows
// 23-24. A blank entry becomes a chart of no size at 0, 0, which can never contain the cursor.
Chart ReadChart(const std::string& e) {
  Chart c;
  c.name = Trim(Mid(e, 1, 6));
  c.north = Val(Mid(e, 8, 5));
  c.west = Val(Mid(e, 14, 5));
  c.columns = static_cast<int>(std::clamp(Val(Mid(e, 20, 2)), 0.0, 99.0));
  c.rows = static_cast<int>(std::clamp(Val(Mid(e, 23, 2)), 0.0, 99.0));
  return c;
}

void LoadCharts(App& app) {
  auto& table = app.map.capCharts;
  // The first entry's name tells whether the table is already filled; while it does not match,
  // every call opens the file again.
  if (Left(table[0], 3) == "ALB") return;
  FileSystem& fs = app.plat.files();
  auto file = fs.open(kChartFile, FileMode::Read);
  if (!file) {
    ReportFileError(app, kChartFile, fs.lastError());
    return;
  }
  std::string item;
  for (std::string& entry : table) {
    // A short file leaves the remaining entries as they were.
    if (!file->readField(item)) break;
    entry = Fit(item, kChartWidth);
  }
  file->close();
}

// Line style of the eighth-degree line j: quarter degrees solid, the ones
// between dotted close in and left out further out.
std::uint16_t EighthPattern(int j, Single range) {
  if (j % 2 == 0) return 0xFFFF;
  return range <= 16 ? kDotted : 0;
}

// Works outwards from the whole degree at the map centre, one line to each side per step. Step j =
// 3 is 0.375 degrees: dotted at range 16, left out at range 32. Left-out steps still compute their
// coordinates, because the loop's end depends on them.
void EighthGrid(App& app) {
  const Settings& s = app.settings;
  Display& d = app.plat.display();
  const double k = app.screen.verticalScale;
  const double lon0 = Int(s.mapLon);
  const double lat0 = Int(s.mapLat);
  const int bottom = Px(350 * k);
  for (int j = 0; j <= kMaxSteps; ++j) {
    const std::uint16_t pat = EighthPattern(j, s.mapRange);
    const double east = ToScreen(app, s.mapLat, S(lon0 - j / 8.0)).x;
    const double west = ToScreen(app, s.mapLat, S(lon0 + j / 8.0)).x;
    if (pat != 0) {
      d.line(Px(east), 0, Px(east), bottom, kGridColour, pat);
      d.line(Px(west), 0, Px(west), bottom, kGridColour, pat);
    }
    if (east >= kFar) break;
  }
  for (int j = 0; j <= kMaxSteps; ++j) {
    const std::uint16_t pat = EighthPattern(j, s.mapRange);
    const double south = ToScreen(app, S(lat0 - j / 8.0), s.mapLon).y;
    const double north = ToScreen(app, S(lat0 + j / 8.0), s.mapLon).y;
    if (pat != 0) {
      d.line(0, Px(south), 640, Px(south), kGridColour, pat);
      d.line(0, Px(north), 640, Px(north), kGridColour, pat);
    }
    // Screen heights carry the vertical scale, so the limit is scaled with them.
    if (south >= kFar * k) break;
  }
}

// Numbers run west to east, then row by row southwards: with 4 columns, the first cell of row 2 is
// number 5. Each is placed from its cell's south-east corner, since TextAtPoint ends the text left
// of the point and the offset of 1 lifts it a row, into the cell.
void NumberCells(App& app, const Chart& c) {
  int number = 0;
  for (int r = 1; r <= c.rows; ++r) {
    for (int col = 1; col <= c.columns; ++col) {
      ++number;
      const ScreenPoint p = ToScreen(app, S(c.north - r * 0.25), S(c.west - col * 0.25));
      std::string text = std::to_string(number);
      TextAtPoint(app, p.x, p.y, Space(3 - static_cast<int>(text.size())) + text, 1);
    }
  }
}

}  // namespace

void CapGrid(App& app) {
  LoadCharts(app);
  const Single range = app.settings.mapRange;
  if (range <= 64) EighthGrid(app);
  if (app.screen.screenMode != "MAP") return;
  const MapView& v = app.map.view;
  Display& d = app.plat.display();
  // Index of the chart under the cursor. Where charts overlap the last one in the table wins, and
  // a cursor exactly on an edge is in none.
  int under = -1;
  Chart found;
  for (size_t i = 0; i < app.map.capCharts.size(); ++i) {
    const Chart c = ReadChart(app.map.capCharts[i]);
    const ScreenPoint nw = ToScreen(app, S(c.north), S(c.west));
    const ScreenPoint se = ToScreen(app, S(c.South()), S(c.East()));
    d.box(Px(nw.x), Px(nw.y), Px(se.x), Px(se.y), kChartColour, false);
    // Wide views show chart names; at 64 or less the cells of the cursor's chart are numbered
    // instead, after all the boxes are drawn.
    if (range > 64) TextAtPoint(app, se.x, se.y, c.name, 1);
    if (v.cursorLat < c.north && v.cursorLat > c.South() && v.cursorLon < c.west &&
        v.cursorLon > c.East()) {
      under = static_cast<int>(i);
      found = c;
    }
  }
  if (range <= 64 && under >= 0) NumberCells(app, found);
}

void CapGridPlot(App& app) {
  CapGrid(app);
}

}  // namespace toka
