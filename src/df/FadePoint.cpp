// Fade points: places where a hunted signal faded, marked as own objects
// named by pass and point, and drawn with the bisectors of each pass.
#include <algorithm>
#include <cmath>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Prompt.h"
#include "core/Position.h"
#include "df/DfPlots.h"
#include "map/MapView.h"
#include "map/Stations.h"

namespace toka {

namespace {

// A fade point is an object whose ten-character name carries a piece of the own call, a pass
// letter and a point digit. Entry builds that name from the counters in DfState and places the
// object at the map cursor. The plot finds the objects again by the shape of their names alone,
// and draws the perpendicular bisector for pairs that share call piece and pass letter.
constexpr int kPassLetters = 26;
constexpr int kPoints = 9;

// Clamped before rounding, because a point far off the map may not fit an int.
int Px(double v) {
  return static_cast<int>(std::lround(std::clamp(v, -32000.0, 32000.0)));
}

// The call piece is padded to three characters, so the closing bracket is at column 5 for every
// name built here.
bool IsFadePoint(const std::string& record) {
  return At(record, 1) == '(' && At(record, 5) == ')';
}

void Bisector(App& app, ScreenPoint a, ScreenPoint b) {
  Display& d = app.plat.display();
  const double k = app.screen.verticalScale;
  d.line(Px(a.x), Px(a.y), Px(b.x), Px(b.y), 9);
  const double mx = (a.x + b.x) / 2.0;
  const double my = (a.y + b.y) / 2.0;
  d.circle(mx, my, 4, 10);
  double dx = b.x - a.x;
  const double dy = b.y - a.y;
  // Two points one above the other would otherwise divide by zero.
  if (dx == 0) dx = 0.001;
  // The slope is taken with the horizontal distance scaled to match the vertical, then turned a
  // quarter circle; ox is divided by the same factor to get back to pixels. Two points level with
  // each other give an angle of -1.5707, so the bisector runs straight up and down.
  const double angle = std::atan(dy / (dx * k)) - 1.5707;
  const double ox = 200 * std::cos(angle) / k;
  const double oy = 200 * std::sin(angle);
  // Drawn as two halves from the midpoint, so it reaches equally far to both sides.
  d.line(Px(mx), Px(my), Px(mx + ox), Px(my + oy), 15, 4080);
  d.line(Px(mx), Px(my), Px(mx - ox), Px(my - oy), 15, 4080);
}

ScreenPoint PointOf(App& app, const std::string& record) {
  const RecordPosition p = ReadPosition(record);
  return MapPoint(app, p.lat, p.lon);
}

}  // namespace

// "(" + the last three characters of the call (without SSID) + ")".
std::string FadePointPrefix(const std::string& ownRecord) {
  // Here end is the column just after the call: the first blank, or an earlier dash. "N0CALL-9"
  // has its dash in column 7, so columns 4 to 6 give "(ALL)".
  int end = InStr(ownRecord, " ", 4);
  for (int c = 5; c <= 7; ++c) {
    if (At(ownRecord, c) == '-' && (end == 0 || c < end)) {
      end = c;
      break;
    }
  }
  // Without a blank or dash the name field of ten columns sets the end.
  if (end == 0 || end > 11) end = 11;
  return "(" + Fit(Mid(ownRecord, end - 3, 3), 3) + ")";
}

void FadePointEntry(App& app) {
  DfState& df = app.df;
  const std::string a = UCase(Left(Trim(InputLine(app, "New pass configuration (Y/N)?  (N)")), 1));
  if (a == "Y") {
    df.passNumber += 1;
    df.pointNumber = 0;
    if (df.passNumber > kPassLetters) df.passNumber = 1;
  }
  // Raised before use, so a pass starts at point 1. After 9 comes 0 and then 1 again, so the
  // eleventh point of a pass has the name of the first.
  df.pointNumber += 1;
  if (df.pointNumber > kPoints) df.pointNumber = 0;
  StationLists& l = app.lists;
  // Pass 0, point 1 gives "(ALL)A1" and three blanks, filling the ten-column name field.
  const std::string name = FadePointPrefix(l.plist[0]) + static_cast<char>(65 + df.passNumber) +
                           static_cast<char>('0' + df.pointNumber) + Space(3);
  const MapView& v = app.map.view;
  // With a seven-character receipt stamp the latitude starts at column 26 and the longitude at 35,
  // the columns ApplyPositionCorrection also writes.
  const std::string record = name + l.receiptStamp + "+" + Mid(l.positionStamp, 2, 7) +
                             LatitudeText(v.cursorLat) + "/" + LongitudeText(v.cursorLon) + "o" +
                             "Fade point";
  l.workRecord = Fit(record, kPListWidth);
  const int i = AddToPList(l, Left(record, 10));
  l.currentPList = i;
  l.plotBuffer = l.workRecord;
  PlotStation(app);
}

void FadePointPlot(App& app) {
  StationLists& l = app.lists;
  Display& d = app.plat.display();
  const int count = std::min(l.plistCount, kPListSlots - 1);
  for (int i = 1; i <= count - 1; ++i) {
    const std::string& ri = l.plist[i];
    if (!IsFadePoint(ri)) continue;
    const ScreenPoint pi = PointOf(app, ri);
    d.circle(pi.x, pi.y, 8, 15);
    // Only later entries are paired, so each pair is drawn once: four points of one pass give six
    // bisectors.
    for (int j = i + 1; j <= count; ++j) {
      // Six characters cover the bracketed call piece and the pass letter but not the point digit.
      if (Left(l.plist[j], 6) != Left(ri, 6)) continue;
      Bisector(app, pi, PointOf(app, l.plist[j]));
    }
  }
}

}  // namespace toka
