// Buildings, packet stations, objects and the range-windowed shapes.
#include <cmath>

#include "map/symbols/SymbolCanvas.h"

namespace toka {
namespace {

constexpr int kRed = 4;

// The scaled shapes follow the map scale; on a light background they are red.
int ScaledColour(const SymbolCanvas& s) {
  return s.ctx.tint ? kRed : s.c;
}

void PaintIota(SymbolCanvas& s) {
  // At a range of 8 or less only the centre dot, plotted before PaintPicture runs, is left to
  // show.
  if (s.ctx.range <= 8) return;
  s.Circle(0, 0, 15, s.c, 0.3);
  s.Draw("r4m+3,-4u10f5m-2,-4m+5,+3m-6,-2m+5,-2m-5,+2e3m-5,+3g7"_draw);
  s.Draw("m+3,-6m-4,1m+5,-2h4m+6,+2d11m-2,+2lh6g7r7u7"_draw);
  s.Fill(-5, -2);
}

// A box snapped to the text grid, to frame a milepost label.
void PaintMilepost(SymbolCanvas& s) {
  if (s.ctx.range >= 64) return;
  // Adding half a cell before the floor picks the nearest grid line of 8 by 14 pixel cells: x =
  // 101 gives floor(105 / 8) = 13, so 104, and y = 100 gives floor(107 / 14) = 7, so 98.
  const double gx = 8 * std::floor((s.x + 4) / 8.0);
  const double gy = 14 * std::floor((s.y + 7) / 14.0);
  // Plot takes offsets from the centre, so the absolute grid point is turned back into one. It
  // also moves the pen there for the string that follows.
  s.Plot(gx - s.x, gy - s.y);
  s.Draw("l2u16r20d16l19"_draw);
}

// Sizes go down as the range goes up, so a shape keeps its extent on the map. Each range limit
// holds k below 128 pixels and also keeps a zero range out of the division.
void PaintScaled(SymbolCanvas& s, char code) {
  const double range = s.ctx.range;
  if (code == 'c' && range > 256) {
    // At a range of 512, k is 64: a circle of radius 64 with its centre 38.4 right of and 12.8
    // above the symbol's position.
    const double k = 32768 / range;
    s.Circle(0.6 * k, -0.2 * k, k, ScaledColour(s));
  } else if (code == 'q' && range > 64) {
    const double k = 8192 / range;
    s.Box(-2 * k, -0.6 * k, k, 0.55 * k, ScaledColour(s), false);
  } else if (code == '?' && range > 4) {
    const double k = 512 / range;
    s.Box(-k, -0.6 * k, k, 0.55 * k, ScaledColour(s), false);
  }
}

// True tells PaintPicture that the code is dealt with; false means that nothing was drawn and the
// next group may try. PaintPacket and PaintObject keep the same rule.
bool PaintBuilding(SymbolCanvas& s, char code) {
  switch (code) {
    case '-':
      s.Draw("br3d4l8u5g2e6f6h2u9d2ng1f1"_draw);
      s.Fill(0, -1);
      return true;
    case 'y':
      s.Draw("be3d4l8u5g2e6f6h2u7r4l7g1e2bd2bre2bd2bre2"_draw);
      s.Fill(0, -1);
      return true;
    case 'd':
    case 'K':
      s.Draw("lu6l4d6l3u7m+9,-4m+9,4d7l3u6l4d6l"_draw);
      if (code == 'K') s.Draw("l16u7r30d7l16r10u16f3dh3"_draw);
      return true;
    case 'h':
      s.Draw("l15u6r6u9r2d9r6u4r16d4l16r16d6l7u4l4d4l5"_draw);
      return true;
    case 'L':
      // The closing bu14 moves the pen up without drawing, to where the next string begins, so the
      // two strings depend on each other.
      s.Draw("bl3m+2,-12u3r2d3l2r2m+2,12c10l9r12lbu14"_draw);
      s.Draw("c14m+7,+3bu8m-7,3bl10m-7,-3bd8m+7,-3"_draw);
      return true;
    case 'N':
      s.Draw("l3m+2,-7m+4,+1m-2,7br11"_draw);
      s.Draw("c11g2h2g2h4g2h2g2h2g2h2bd6br4e2f2e2f2"_draw);
      return true;
    case 'V':
      s.Draw("bd3l4d3r8u3l8h5e4f2ng4r6e2f4g2nh4g3"_draw);
      return true;
    case 'r':
      s.Draw("m-3,-12m+3,-12rm+3,+12l5r5m-3,+12u24d24r3d3l6u3r3"_draw);
      return true;
    default:
      return false;
  }
}

bool PaintPacket(SymbolCanvas& s, char code) {
  switch (code) {
    case '#':
      s.Draw("dg3lu3h3r3e3rf3r3g3d3lh4"_draw);
      s.Fill(0, -1);
      return true;
    case ']':
    case '[':
      // The moves add up to zero: after the box is closed at (0, 4), bu4 brings the pen back to
      // the centre, where the cross glyph is then drawn.
      s.Draw("bd4l5u8r10d8l5bu4"_draw);
      if (code == ']') s.Glyph(kGlyphCross);
      if (code == '[') s.Fill(0, -1);
      return true;
    case '&':
    case '}':
    case 'x':
      s.Draw("bd5h5e5f5g5bu5"_draw);
      if (code == '}') s.Glyph(kGlyphPlus);
      if (code == '&') s.Fill(0, -1);
      return true;
    case ';':
      s.Draw("l5m+5,-10m+5,10lm-4,-9m-4,+9"_draw);
      return true;
    case '\\':
      s.Draw("bd4l7e7f7l7"_draw);
      s.Fill(0, -1);
      return true;
    case '%':
      s.Circle(0, -2, 3);
      s.Circle(-3, 2, 3);
      s.Circle(3, 2, 3);
      return true;
    default:
      return false;
  }
}

bool PaintObject(SymbolCanvas& s, char code) {
  switch (code) {
    case '.':
      s.Glyph(kGlyphCross);
      return true;
    case '/':
      s.Circle(0, 0, 3);
      s.Fill(0, -1);
      return true;
    case 'o':
      s.Circle(0, 0, 4);
      return true;
    case ')':
      // Angles are in radians, and 3.2 is slightly over half a turn, so this code and 'u' show
      // opposite halves of one circle.
      s.Arc(0, 0, 4, 0, 3.2);
      return true;
    case 'u':
      s.Arc(0, 0, 4, 3.2, 0);
      return true;
    case '!':
      // Bars start at -5, -1 and 3 and are three pixels wide, which leaves one empty column
      // between them.
      for (int i = -5; i <= 3; i += 4) s.FilledBox(i, -3, i + 2, 3);
      return true;
    case ',':
      s.FilledBox(-5, 1, 3, 3);
      s.FilledBox(0, -3, 3, 3);
      return true;
    case '+':
      s.FilledBox(-2, -3, 2, 3);
      s.FilledBox(-5, -1, 5, 1);
      return true;
    case 'z':
      for (int i = -5; i <= 1; i += 3) s.FilledBox(-4, i, 4, i + 1);
      return true;
    case 'Q':
      // Radii grow from 1 through 1.7 and 2.89 to about 41; the next would be about 69.8, beyond
      // kSymbolReach.
      for (double r = 1; r <= 42; r *= 1.7) s.Circle(0, 0, r);
      return true;
    case 'M':
      s.Draw("bg4u8f5e5d8lu6g4h4d6"_draw);
      return true;
    case 'n':
      s.Draw("bdl3e4f4l4"_draw);
      return true;
    case 'i':
      PaintIota(s);
      return true;
    case 'm':
      PaintMilepost(s);
      return true;
    case 'c':
    case 'q':
    case '?':
      // The code counts as dealt with even when the range limit leaves nothing but the dot.
      PaintScaled(s, code);
      return true;
    default:
      return false;
  }
}

}  // namespace

// Groups are tried in turn until one takes the code. The result of PaintWeather is dropped, since
// a code that no group knows simply keeps its centre dot.
void PaintPicture(SymbolCanvas& s, char code, double heading) {
  if (PaintBuilding(s, code) || PaintPacket(s, code) || PaintObject(s, code)) return;
  if (PaintMobile(s, code, heading)) return;
  PaintWeather(s, code);
}

}  // namespace toka
