#include "map/symbols/SymbolPainter.h"

#include <cmath>
#include <cstdlib>

#include "map/symbols/KeptSymbols.h"
#include "map/symbols/SymbolCanvas.h"

namespace toka {
namespace {

// A glyph drawn twice, one pixel apart, for a bold black character.
void BoldGlyph(SymbolCanvas& s, int glyph) {
  s.PenTo(1, 0);
  s.Glyph(glyph);
  s.PenTo(0, 0);
  s.Glyph(glyph);
}

// A filled circle with the letter's glyph.
void PaintLetteredCircle(SymbolCanvas& s, char code) {
  s.Circle(0, 0, 5, s.c, 0.75 / s.ctx.verticalFactor);
  s.Fill(0, -1);
  BoldGlyph(s, code - 'A' + kGlyphLetterA);
}

void PaintNumberedBox(SymbolCanvas& s, char code) {
  s.FilledBox(-4, -4, 5, 3);
  s.Fill(0, -1);
  BoldGlyph(s, code - '0');
}

// Area objects: shape digit and colour share the colour argument; the
// second corner is (x2, y2) in absolute pixels.
void PaintArea(SymbolCanvas& s, int shape, double y2, double x2) {
  const double dx2 = x2 - s.x, dy2 = y2 - s.y;
  switch (shape) {
    case 0:
    case 5:
      s.Circle(0, 0, std::abs(dx2));
      if (shape == 5) s.d.paint(s.x, s.y, s.c, s.c);
      break;
    case 1:
    case 6:
      s.Line(dx2, dy2, 0, 0);
      break;
    case 3:
    case 8:
      s.Line(dx2, dy2, 0, 0);
      s.Line(dx2, dy2, 2 * dx2, 0);
      s.Line(2 * dx2, 0, 0, 0);
      if (shape == 8) s.d.paint(s.Pixel(x2), s.Pixel(s.y + dy2 / 2), s.c, s.c);
      break;
    case 4:
    case 9:
      s.Box(dx2, dy2, 0, 0, s.c, shape == 9);
      break;
    default:
      break;
  }
}

void PaintWeatherAdditions(SymbolCanvas& s, char code) {
  if (code == '$' || code == 'p') {
    constexpr int kYellow = 14;
    s.Arc(0, 0, 11, 3.1, 0, kYellow);
    s.Line(-22, 0, -14, 0, kYellow);
    s.Line(14, 0, 22, 0, kYellow);
    s.Line(-16, 12, -11, 7, kYellow);
    s.Line(16, 12, 11, 7, kYellow);
    s.Line(0, 16, 0, 10, kYellow);
  }
  if (code == '"' || code == 'e' || code == 'T') {
    for (int i = -24; i <= 24; i += 8) s.Line(i, 6, i + 4, 10);
  }
}

}  // namespace

bool SymbolOffScreen(const Display& display, char code, double x, double y) {
  // Area objects and the shapes that grow with the range have no fixed reach.
  if (code == 'l' || code == 'c' || code == 'q' || code == '?') return false;
  const int px = SymbolCanvas::Pixel(x), py = SymbolCanvas::Pixel(y);
  return px + kSymbolReach < 0 || py + kSymbolReach < 0 || px - kSymbolReach >= display.width() ||
         py - kSymbolReach >= display.height();
}

int PaintSymbol(Display& display, const SymbolContext& ctx, char code, double headingOrY2,
                double x2, double x, double y, int colour) {
  // Far off the screen (a station outside the view, or reckoned out of it)
  // a picture draws nothing, and leaves the colour as it was.
  if (SymbolOffScreen(display, code, x, y)) return colour;
  if (PaintKeptSymbol(display, ctx, code, x, y, colour)) return colour;
  return PaintSymbolAnywhere(display, ctx, code, headingOrY2, x2, x, y, colour);
}

int PaintSymbolAnywhere(Display& display, const SymbolContext& ctx, char code, double headingOrY2,
                        double x2, double x, double y, int colour) {
  if (code == 'l') {
    // The colour argument carries the shape digit; the caller keeps the colour.
    const int shape = ((colour % 10) + 10) % 10;
    colour = (colour - shape) / 10;
    SymbolCanvas s(display, ctx, x, y, colour);
    PaintArea(s, shape, headingOrY2, x2);
    s.Plot(0, 0);  // after the shape, so that the filled circle's fill can start here
    return colour;
  }
  SymbolCanvas s(display, ctx, x, y, colour);
  if (code >= 'A' && code <= 'J') {
    PaintLetteredCircle(s, code);
  } else if (code >= '0' && code <= '9') {
    PaintNumberedBox(s, code);
  } else {
    s.Plot(0, 0);
    PaintPicture(s, code, headingOrY2);
    PaintWeatherAdditions(s, code);
  }
  return colour;
}

bool SymbolCentreDotCovers(char code, int px, int py, double x, double y) {
  // Area objects, lettered circles and numbered boxes start otherwise.
  if (code == 'l' || (code >= 'A' && code <= 'J') || (code >= '0' && code <= '9')) return false;
  return SymbolCanvas::Pixel(x) == px && SymbolCanvas::Pixel(y) == py;
}

void PaintSymbolMark(Display& display, const SymbolContext& ctx, char code, double x, double y,
                     int colour) {
  constexpr int kBoxShape = 4;
  constexpr double kHalfWidth = 5, kHalfHeight = 4;
  if (code == 'l') {
    PaintSymbol(display, ctx, code, y - kHalfHeight, x - kHalfWidth, x, y, colour * 10 + kBoxShape);
    return;
  }
  PaintSymbol(display, ctx, code, 0, 0, x, y, colour);
}

}  // namespace toka
