// Weather and storm pictures.
#include "map/symbols/SymbolCanvas.h"

namespace toka {
namespace {

constexpr int kBrown = 6;
constexpr int kRed = 4;
constexpr int kLightRed = 12;
constexpr int kYellow = 14;
constexpr int kWhite = 15;

// The shared base of four codes. PaintWeatherAdditions later adds the sun to 'p' and the slanting
// rain lines to 'T'.
void PaintCloud(SymbolCanvas& s, char code) {
  s.Arc(2, -2, 10, 0, 3.1);
  s.Arc(20, 0, 11, 0, 2.5);
  s.Arc(-15, 0, 9, 0, 3.3);
  s.Arc(5, -10, 12, 0, 2.7);
  s.Arc(-8, -8, 7, 0.4, 3.4);
  s.Line(-26, 2, 11, 2);
  // Keep this line last: the 'T' string has no pen placement and runs on from its end at (30, 0).
  s.Line(-8, 0, 30, 0);
  if (code == 'T') {
    s.Draw("c15l25u4g12m+10,-21f6m+12,-21m+8,4m-21,25"_draw);
    // The outline was drawn in c15, so the fill must stop at white while it paints in the symbol's
    // colour.
    s.Fill(6, -5, s.c, kWhite);
  }
}

void PaintFire(SymbolCanvas& s) {
  s.FilledBox(-12, -2, 12, 0, kLightRed);
  s.FilledBox(-1, -16, 3, 0, kBrown);
  s.Circle(-6, -5, 5, kBrown);
  s.Fill(-6, -5, kBrown);
  s.Circle(6, -4, 4, kBrown);
  s.Fill(6, -5, kBrown);
  // The red disc overlaps both brown ones and has to come after them to lie on top.
  s.Circle(0, -5, 6, kRed);
  s.Fill(0, -5, kRed);
  // The start angle is greater than the end angle, so the arc runs through angle zero.
  s.Arc(-12, -13, 19, 5.5, 1, kYellow);
  s.Arc(12, -13, 17, 2.2, 4, kYellow);
  s.Arc(-16, -10, 15, 5.5, 1, kYellow);
  s.Arc(5, -12, 16, 2.2, 4, kYellow);
  s.Arc(16, -10, 11, 2.2, 4, kYellow);
  s.Arc(-1, -12, 12, 5.5, 1, kYellow);
}

void PaintFlag(SymbolCanvas& s, char code) {
  s.Draw("c12bm+5,+10m-10,-22r12g7"_draw);
  // The string draws in c12, the same number as kLightRed, which gives the fill a closed edge to
  // stop at.
  s.Fill(0, -9, kLightRed);
  if (code == 'g') {
    s.Draw("c12d5r11g7"_draw);
    s.Fill(3, -1, kLightRed);
  }
}

}  // namespace

bool PaintWeather(SymbolCanvas& s, char code) {
  switch (code) {
    case '_':
    case 'W':
      s.Circle(0, 0, 6);
      s.Fill(0, -1);
      return true;
    case '`':
    case 'p':
    case 'T':
    case '(':
      PaintCloud(s, code);
      return true;
    case 't':  // tornado funnel
      s.Circle(2, -2, 2);
      s.Circle(5, -4, 3);
      s.Circle(8, -7, 5);
      s.Circle(10, -11, 8);
      s.Circle(13, -16, 11);
      // Reaches 22 + 14 = 36 above the centre, which must stay within kSymbolReach.
      s.Circle(15, -22, 14);
      return true;
    case ':':
      PaintFire(s);
      return true;
    case 'S':  // orbiting
      s.Circle(0, 0, 9, s.c, 0.3);
      s.Circle(0, 0, 5, s.c, 0.3);
      s.Line(10, -6, -12, 5);
      s.Line(-10, -6, 12, 5);
      return true;
    case 'w':  // floods
      for (int i = -10; i <= 10; i += 10) s.Arc(i, 0, 5, 3.1, 0);
      // The lower row is shifted by 5, half the spacing, so its arcs sit between those of the
      // upper row.
      for (int i = -15; i <= 15; i += 10) s.Arc(i, 5, 5, 3.1, 0);
      return true;
    case '$':
      // The rays at the sides and below come from PaintWeatherAdditions, which shares them with
      // 'p'.
      s.Circle(0, 0, 11, kYellow);
      s.Line(-16, -12, -11, -7, kYellow);
      s.Line(16, -12, 11, -7, kYellow);
      s.Line(0, -16, 0, -10, kYellow);
      return true;
    case '<':
    case 'g':
      PaintFlag(s, code);
      return true;
    case '*':
    case 'e':
      for (int i = -20; i <= 16; i += 12) {
        // Plot moves the pen as well. Both glyphs return to their starting point after each arm,
        // so together they form one eight-armed star.
        s.Plot(i, 0);
        s.Glyph(kGlyphPlus);
        s.Glyph(kGlyphCross);
      }
      return true;
    case '{':
      for (int i = -20; i <= 40; i += 5) {
        for (int j = -15; j <= 5; j += 5) s.Plot(i, j);
      }
      return true;
    case '@':
      s.Arc(-5, 0, 14, 0, 2.1);
      s.Arc(4, -3, 14, 4.2, 6.2);
      s.Arc(4, 3, 14, 2.1, 4.2);
      s.Circle(0, 0, 3);
      s.Fill(0, -1);
      return true;
    default:
      return false;  // the rain code and codes without a picture: the dot only
  }
}

}  // namespace toka
