// One P-List record on the map, in a fixed order: colour, filter, dead
// reckoning, 3-D lift, symbol, course vector, DF line, label, coverage.
#include <cmath>

#include "control/App.h"
#include "core/Position.h"
#include "map/MapGeometry.h"
#include "map/MapView.h"
#include "map/Stations.h"
#include "map/stations/StationDisplay.h"
#include "map/stations/StationFilter.h"
#include "map/stations/StationHandoffs.h"
#include "map/stations/UnitRules.h"
#include "map/symbols/PixelRound.h"
#include "map/symbols/SymbolPainter.h"

namespace toka {

namespace {

// Drawing coordinates are rounded to the nearest pixel, halves away from
// zero.
int Px(double v) {
  return RoundToPixel(v);
}

// One station being drawn.
struct Unit {
  const std::string& record;
  RecordPosition pos;
  UnitColouring look;
  CourseSpeed cs;
  Single x = 0;
  Single y = 0;
  // What the painter takes in place of course and speed (area corners).
  double paintA = 0;
  double paintB = 0;
  int paintColour = 0;
};

void PrepareArea(App& app, Unit& u) {
  const AreaShape a = AreaObjectShape(u.cs.course, u.cs.speed);
  u.paintA = ToScreen(app, u.pos.lat + a.latOffset, u.pos.lon).y;
  u.paintB = ToScreen(app, u.pos.lat, u.pos.lon + a.lonOffset).x;
  u.paintColour = a.colourArg;
}

// The age dead reckoning runs from: the report's own time, or, for a
// report that carried none ("******"), the time it was received. Reading
// "******" as a time would make every such mobile 48 hours old and throw
// it four ranges along its course.
Single ReckoningAge(const App& app, const std::string& record) {
  if (MidView(record, 19, 6) == "******") return AgeHours(app, MidView(record, 10, 8));
  return AgeHours(app, MidView(record, 18, 8));
}

void DeadReckon(App& app, Unit& u) {
  const Single age = ReckoningAge(app, u.record);
  const Offset o =
      DeadReckonOffset(u.cs.course, u.cs.speed, age, app.settings.mapRange, app.map.view.cosLat);
  const ScreenPoint moved = ToScreen(app, u.pos.lat + o.north, u.pos.lon - o.east);
  if (!app.map.view.threeD) {
    Display& d = app.plat.display();
    d.circle(u.x, u.y, 3, 15);
    // A station that has not moved a whole pixel: the line is the one pixel
    // the symbol's centre dot puts there next.
    const bool hidden = app.map.plotMode != 2 && Px(u.x) == Px(moved.x) && Px(u.y) == Px(moved.y) &&
                        SymbolCentreDotCovers(u.look.symbol, Px(u.x), Px(u.y), moved.x, moved.y);
    if (!hidden) d.line(Px(u.x), Px(u.y), Px(moved.x), Px(moved.y), 7);
  }
  u.x = moved.x;
  u.y = moved.y;
  if (u.look.colour != 8 && u.look.colour != 6) u.look.colour = 11;
  u.look.age = age;
}

// The perspective view; false when the station falls behind the horizon.
bool LiftIn3D(App& app, Unit& u) {
  const ScreenPoint p = Perspective(app, {u.x, u.y});
  u.x = p.x;
  u.y = p.y;
  const double k = app.screen.verticalScale;
  const int at = InStr(u.record, "/A=");
  if (at > 44 && at < static_cast<int>(u.record.size()) - 7) {
    const double altitude = Val(MidView(u.record, at + 3, 6));
    const double lift = altitude * k / (app.settings.mapRange * 10000.0) * 584;
    const double top = 292 * k - lift;
    Display& d = app.plat.display();
    d.line(Px(u.x), Px(u.y), Px(u.x), Px(top), 7);
    d.circle(u.x, u.y, 3, 15);
    u.y = S(top);
    return true;
  }
  return u.y >= 238 * k;
}

void CourseVector(App& app, Unit& u) {
  StationsState& st = app.stations;
  st.lastVectorX = u.x;
  st.lastVectorY = u.y;
  if (!app.map.features.headings || u.cs.course == 0 || u.cs.speed < 0) return;
  if (u.look.symbol == 'l' || u.look.symbol == ' ') return;
  const double length = std::log(u.cs.speed + 2.0) * 9;
  const CourseTurn a = CourseSinCos(u.cs.course);
  const double cosLat = app.map.view.cosLat != 0 ? app.map.view.cosLat : 1;
  const Single ex = S(u.x + a.cos * length / cosLat);
  const Single ey = S(u.y - a.sin * length * app.screen.verticalScale);
  app.plat.display().line(Px(u.x), Px(u.y), Px(ex), Px(ey), 15);
  st.lastVectorX = ex;
  st.lastVectorY = ey;
}

void Label(App& app, Unit& u, Single mark) {
  if (!app.map.features.calls || u.look.colour == 8 || u.look.colour == 6) return;
  bool milepost = false;
  const std::string_view text = UnitLabelView(u.record, u.look.symbol, milepost);
  if (milepost) u.x -= 16;
  if (u.look.symbol == 'm' && app.settings.mapRange > 32) return;
  CallLabel(app, u.x, u.y, u.look.symbol, u.look.age, mark, text);
}

void Draw(App& app, Unit& u, int replay, Single mark, const std::string& selection, int level) {
  if (u.pos.lat == 0 && u.pos.lon == 0) return;
  if (!ShownByFilter(app, u.look.symbol, u.look.colour, mark, selection)) return;
  StationsState& st = app.stations;
  Display& d = app.plat.display();
  if (replay != 0) {
    u.look.colour = 11;
    d.line(Px(st.lastX), Px(st.lastY), Px(st.lastVectorX), Px(st.lastVectorY), 0);
  }
  const ScreenPoint p = ToScreen(app, u.pos.lat, u.pos.lon);
  u.x = st.lastX = p.x;
  u.y = st.lastY = p.y;
  u.cs = ReadCourseSpeed(u.record);
  u.paintA = u.cs.course;
  u.paintB = u.cs.speed;
  u.paintColour = u.look.colour;
  if (u.look.symbol == 'l') PrepareArea(app, u);
  if (app.settings.deadReckoning && u.look.symbol != '_' && u.look.symbol != 'l' &&
      u.cs.course != 0 && u.cs.speed != 0) {
    DeadReckon(app, u);
    u.paintColour = u.look.colour;
  }
  if (app.map.view.threeD && !LiftIn3D(app, u)) return;
  if (app.map.plotMode != 2) {
    u.look.colour = PaintSymbol(d, MapSymbolContext(app), u.look.symbol, u.paintA, u.paintB, u.x,
                                u.y, u.paintColour);
  }
  CourseVector(app, u);
  if (u.look.symbol == '\\' && app.map.features.headings)
    DrawDfBearingLine(app, u.record, u.x, u.y);
  Label(app, u, mark);
  st.lastX = u.x;
  st.lastY = u.y;
  if (app.map.plotMode != 0) DrawCoverageCircle(app, u.record, u.x, u.y, u.look.colour, level);
}

}  // namespace

void DrwUnit(App& app, int replay, const std::string& record, Single mark,
             const std::string& selection, int level, int mode) {
  DrwUnitAt(app, ReadMapPosition(record), replay, record, mark, selection, level, mode);
}

void DrwUnitAt(App& app, const RecordPosition& pos, int replay, const std::string& record,
               Single mark, const std::string& selection, int level, int mode) {
  app.err.errorTag = "In DrwUnit";
  // A record without a position draws nothing: its colour is not worked out.
  if (pos.lat != 0 || pos.lon != 0) {
    Unit u{record, pos, UnitColour(app, record, mode), {}};
    Draw(app, u, replay, mark, selection, level);
  }
  app.err.errorTag = "Finished DrwUnit";
}

}  // namespace toka
