// Drawing helpers shared by the symbol pictures: every primitive is given
// as an offset from the symbol's centre and keeps the pen up to date.
#pragma once

#include <cmath>
#include <string_view>

#include "map/symbols/BoundedFill.h"
#include "map/symbols/DrawString.h"
#include "map/symbols/PixelRound.h"
#include "map/symbols/SymbolPainter.h"
#include "map/symbols/SymbolTables.h"

namespace toka {

class SymbolCanvas {
 public:
  static constexpr double kFullCircle = 6.283185307179586;
  static constexpr double kDefaultAspect = -1;

  SymbolCanvas(Display& display, const SymbolContext& ctx, double x, double y, int colour)
      : d(display), ctx(ctx), x(Pixel(x)), y(Pixel(y)), c(colour) {
    pen.x = this->x;
    pen.y = this->y;
    pen.colour = colour;
  }

  // Coordinates from outside (station positions, area corners) may be far
  // off the screen or not numbers at all; keep them in a range the display
  // can clip.
  static double Bounded(double v) {
    constexpr double kLimit = 32767;
    if (!(v == v)) return 0;
    return v < -kLimit ? -kLimit : (v > kLimit ? kLimit : v);
  }
  static int Pixel(double v) { return RoundToPixel(Bounded(v)); }

  void Plot(double dx, double dy, int colour) {
    d.pset(Pixel(x + dx), Pixel(y + dy), colour);
    MovePen(dx, dy);
    pen.colour = colour;
  }
  void Plot(double dx, double dy) { Plot(dx, dy, c); }

  void Line(double dx1, double dy1, double dx2, double dy2, int colour) {
    d.line(Pixel(x + dx1), Pixel(y + dy1), Pixel(x + dx2), Pixel(y + dy2), colour);
    MovePen(dx2, dy2);
  }
  void Line(double dx1, double dy1, double dx2, double dy2) { Line(dx1, dy1, dx2, dy2, c); }

  void Box(double dx1, double dy1, double dx2, double dy2, int colour, bool filled) {
    d.box(Pixel(x + dx1), Pixel(y + dy1), Pixel(x + dx2), Pixel(y + dy2), colour, filled);
    MovePen(dx2, dy2);
  }
  void FilledBox(double dx1, double dy1, double dx2, double dy2, int colour) {
    Box(dx1, dy1, dx2, dy2, colour, true);
  }
  void FilledBox(double dx1, double dy1, double dx2, double dy2) {
    FilledBox(dx1, dy1, dx2, dy2, c);
  }

  void Arc(double dx, double dy, double r, double a1, double a2, int colour,
           double aspect = kDefaultAspect) {
    d.circle(Bounded(x + dx), Bounded(y + dy), Bounded(r), colour, a1, a2, aspect);
    MovePen(dx, dy);
  }
  void Arc(double dx, double dy, double r, double a1, double a2) { Arc(dx, dy, r, a1, a2, c); }
  void Circle(double dx, double dy, double r, int colour, double aspect = kDefaultAspect) {
    Arc(dx, dy, r, 0, kFullCircle, colour, aspect);
  }
  void Circle(double dx, double dy, double r) { Circle(dx, dy, r, c); }

  // Flood fill in colour up to border (the colour itself by default). A
  // picture's fill never reaches further than this from its centre; a
  // region that does has a gap in its outline and is left unfilled.
  static constexpr int kFillReach = 40;
  void Fill(double dx, double dy, int colour, int border) {
    BoundedFill(d, Pixel(x + dx), Pixel(y + dy), colour, border, x, y, kFillReach);
    MovePen(dx, dy);
  }
  void Fill(double dx, double dy, int colour) { Fill(dx, dy, colour, colour); }
  void Fill(double dx, double dy) { Fill(dx, dy, c); }

  void Draw(const DrawProgram& program) { program.Run(d, pen); }
  void Glyph(int n) { Draw(GlyphProgram(n)); }
  void PenTo(double dx, double dy) { MovePen(dx, dy); }

  Display& d;
  const SymbolContext& ctx;
  const int x;
  const int y;
  int c;
  Pen pen;

 private:
  void MovePen(double dx, double dy) {
    pen.x = x + dx;
    pen.y = y + dy;
  }
};

// The pictures of the codes drawn after the centre dot (all but the
// lettered circles, numbered boxes and area objects).
void PaintPicture(SymbolCanvas& s, char code, double heading);
// Part of PaintPicture: vehicles, aircraft and boats.
bool PaintMobile(SymbolCanvas& s, char code, double heading);
// Part of PaintPicture: weather and storm pictures.
bool PaintWeather(SymbolCanvas& s, char code);

}  // namespace toka
