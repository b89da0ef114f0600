#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "map/symbols/DrawString.h"
#include "map/symbols/SymbolFixture.h"
#include "map/symbols/SymbolPainter.h"
#include "map/symbols/SymbolTables.h"

namespace toka {
namespace {

using test::PixelSet;
using test::Shifted;
using test::SymbolScreen;
using test::Within;

// The pixels a glyph string draws from (x, y) on a black screen, drawn in
// white so that they show.
PixelSet GlyphPixels(int glyph, int x, int y) {
  SymbolScreen s;
  s.fb().box(0, 0, 639, 349, 9, true);
  Pen pen;
  pen.x = x;
  pen.y = y;
  RunDrawString(s.fb(), pen, kGlyphs[glyph]);
  return s.OfColour(0);
}

PixelSet Union(PixelSet a, const PixelSet& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// Lettered circles and numbered boxes: a filled shape in the colour with the
// black glyph drawn twice, one pixel apart.
TEST(PaintSymbol, LetteredCirclesAndNumberedBoxes) {
  const std::string codes = "ABCDEFGHIJ0123456789";
  for (char code : codes) {
    SymbolScreen s;
    s.fb().box(0, 0, 639, 349, 9, true);  // a background the glyph can show on
    s.Paint(code, 100, 100, 10);
    const int glyph = code >= 'A' ? code - 'A' + kGlyphLetterA : code - '0';
    const PixelSet thin = GlyphPixels(glyph, 100, 100);
    const PixelSet black = s.OfColour(0);
    EXPECT_EQ(black, Union(thin, Shifted(thin, 1, 0))) << code;
    const PixelSet body = s.OfColour(10);
    EXPECT_TRUE(Within(body, 100, 100, 5)) << code;
    EXPECT_GT(body.size(), 25u) << code << " is not filled";
  }
  // The box spans (x-4, y-4)..(x+5, y+3).
  SymbolScreen s;
  s.Paint('7', 100, 100, 10);
  EXPECT_EQ(s.At(96, 96), 10);
  EXPECT_EQ(s.At(105, 103), 10);
  EXPECT_EQ(s.At(95, 100), 0);
  EXPECT_EQ(s.At(106, 100), 0);
  EXPECT_EQ(s.At(100, 104), 0);
}

// The circle's aspect follows the display: wider than tall on 350 lines,
// taller than wide on 200 lines.
TEST(PaintSymbol, LetteredCircleAspect) {
  SymbolScreen ega(true), cga(false);
  ega.Paint('A', 100, 100, 10);
  cga.Paint('A', 100, 100, 10);
  EXPECT_EQ(ega.At(105, 100), 10);
  EXPECT_EQ(ega.At(100, 105), 0);
  EXPECT_EQ(ega.At(100, 96), 10);
  EXPECT_EQ(cga.At(100, 95), 10);
  EXPECT_EQ(cga.At(105, 100), 0);
}

PixelSet Aircraft(char code, double heading) {
  SymbolScreen s;
  s.Paint(code, 200, 100, 14, heading);
  return s.Lit();
}

// Turned a quarter clockwise about the centre: up becomes right.
PixelSet QuarterTurn(const PixelSet& pixels, int x, int y) {
  PixelSet out;
  for (auto [px, py] : pixels) out.insert({x - (py - y), y + (px - x)});
  return out;
}

TEST(PaintSymbol, AircraftFollowHeading) {
  for (char code : {'\'', '^'}) {
    const PixelSet upright = Aircraft(code, 0);
    EXPECT_GT(upright.size(), 40u) << code << " is not filled";
    EXPECT_TRUE(upright.count({200, 95})) << code << " nose up";
    EXPECT_EQ(Aircraft(code, 90), QuarterTurn(upright, 200, 100)) << code;
    for (double heading : {360.0, 400.0, -10.0, 1e9, std::nan("")})
      EXPECT_EQ(Aircraft(code, heading), upright) << code << " " << heading;
  }
  // "Z" has no heading.
  EXPECT_EQ(Aircraft('Z', 90), Aircraft('Z', 0));
}

// At every heading the fill stays inside the turned outline.
TEST(PaintSymbol, TurnedAircraftFillsStayInside) {
  for (char code : {'\'', '^'}) {
    for (int heading = 0; heading < 360; heading += 3) {
      const PixelSet lit = Aircraft(code, heading);
      ASSERT_TRUE(Within(lit, 200, 100, 12)) << code << " at " << heading;
    }
  }
}

// Area objects: the colour argument is shape + 10 x colour; the second
// corner is given in absolute pixels.
TEST(PaintSymbol, AreaObjectsByShapeDigit) {
  struct Row {
    int argument;
    int colour;
    std::vector<std::pair<int, int>> lit, dark;
  };
  // Centre (200, 200), second corner (240, 170).
  const Row rows[] = {
      {120, 12, {{240, 200}, {160, 200}}, {{220, 200}}},              // circle, r = 40
      {125, 12, {{240, 200}, {220, 200}, {200, 180}}, {{245, 200}}},  // filled circle
      {121, 12, {{220, 185}, {240, 170}}, {{220, 200}}},              // line
      {126, 12, {{220, 185}}, {{220, 200}}},
      {123, 12, {{240, 170}, {280, 200}, {240, 200}, {220, 185}, {260, 185}}, {{240, 190}}},
      {128, 12, {{240, 190}, {240, 175}}, {{230, 175}, {285, 200}}},  // filled triangle
      {124, 12, {{240, 170}, {200, 185}, {220, 200}, {240, 185}}, {{220, 185}}},
      {129, 12, {{220, 185}, {239, 171}}, {{241, 185}}},
      {153, 15, {{240, 170}, {280, 200}}, {{240, 190}}},
  };
  for (const Row& r : rows) {
    SymbolScreen s;
    EXPECT_EQ(s.Paint('l', 200, 200, r.argument, 170, 240), r.colour) << r.argument;
    EXPECT_EQ(s.At(200, 200), r.colour) << r.argument << " centre dot";
    for (auto [x, y] : r.lit) EXPECT_EQ(s.At(x, y), r.colour) << r.argument << " " << x << "," << y;
    for (auto [x, y] : r.dark) EXPECT_EQ(s.At(x, y), 0) << r.argument << " " << x << "," << y;
    EXPECT_EQ(s.Lit(), s.OfColour(r.colour)) << r.argument;
  }
  for (int argument : {122, 127}) {
    SymbolScreen s;
    EXPECT_EQ(s.Paint('l', 200, 200, argument, 170, 240), 12);
    EXPECT_EQ(s.Lit(), PixelSet({{200, 200}})) << argument;
  }
}

TEST(PaintSymbol, QuakeHasEightRings) {
  SymbolScreen s;
  s.Paint('Q', 300, 175, 13);
  std::vector<int> rings;
  for (int dx = 1; dx <= 60; ++dx)
    if (s.At(300 + dx, 175) == 13) rings.push_back(dx);
  EXPECT_EQ(rings, (std::vector<int>{1, 2, 3, 5, 8, 14, 24, 41}));
}

TEST(PaintSymbol, CodesWithoutPictureDrawTheDot) {
  for (int code : {int('|'), int(' '), 0, 31, 126, 127, 200, 255}) {
    SymbolScreen s;
    s.Paint(static_cast<char>(code), 50, 60, 11);
    EXPECT_EQ(s.Lit(), PixelSet({{50, 60}})) << code;
    EXPECT_EQ(s.At(50, 60), 11);
  }
}

// Every picture stays near its centre, so no fill has escaped its outline,
// on both displays.
TEST(PaintSymbol, EveryPictureStaysNearItsCentre) {
  for (bool ega : {true, false}) {
    for (int code = 33; code <= 125; ++code) {
      if (code == 'l') continue;  // area objects reach their second corner
      SymbolScreen s(ega);
      s.ctx.range = 16;  // IOTA, Milepost and "?" all drawn
      s.Paint(static_cast<char>(code), 320, 100, 10);
      const PixelSet lit = s.Lit();
      EXPECT_TRUE(Within(lit, 320, 100, 48)) << static_cast<char>(code) << " ega " << ega;
      EXPECT_FALSE(lit.empty());
    }
  }
}

// Pictures with a fill are filled, not only outlined.
TEST(PaintSymbol, FilledPictures) {
  struct Row {
    char code;
    int x, y;  // a pixel inside the outline
    int colour;
  };
  const Row rows[] = {
      {'-', 1, -2, 10}, {'y', 0, -2, 10}, {'_', 2, 1, 10}, {'W', -2, 1, 10},  {'#', 1, -1, 10},
      {'[', 3, 2, 10},  {'&', 2, 0, 10},  {'/', 1, 1, 10}, {'\\', 2, 2, 10},  {'O', 3, -8, 10},
      {'Y', 2, 1, 10},  {'s', 3, 1, 10},  {'@', 1, 1, 10}, {'<', 1, -10, 12}, {'g', 1, -10, 12},
      {'T', 6, -6, 10}, {':', -9, -5, 6}, {':', 0, -7, 4}, {'i', -5, -2, 10},
  };
  for (const Row& r : rows) {
    SymbolScreen s;
    s.ctx.range = 16;
    s.Paint(r.code, 320, 100, 10);
    EXPECT_EQ(s.At(320 + r.x, 100 + r.y), r.colour) << r.code;
  }
  // Blank outlines stay open.
  for (char code : {']', 'x', '}'}) {
    SymbolScreen s;
    s.Paint(code, 320, 100, 10);
    EXPECT_EQ(s.At(322, 101), 0) << code;
  }
}

TEST(PaintSymbol, WeatherAdditions) {
  {  // rain only, for the double quote
    SymbolScreen s;
    s.Paint('"', 320, 100, 9);
    EXPECT_EQ(s.At(296, 106), 9);
    EXPECT_EQ(s.At(348, 110), 9);
    EXPECT_EQ(s.At(352, 110), 0);
    EXPECT_EQ(s.Lit().size(), 1u + 7 * 5);
  }
  {  // lower half of a yellow sun under the partly-cloudy picture
    SymbolScreen s;
    s.Paint('p', 320, 100, 9);
    EXPECT_EQ(s.At(320, 108), 14);
    EXPECT_EQ(s.At(298, 100), 14);
    EXPECT_EQ(s.At(320, 116), 14);
    EXPECT_EQ(s.At(320, 92), 0);
  }
  {  // the sun itself is yellow in any colour
    SymbolScreen s;
    s.Paint('$', 320, 100, 9);
    EXPECT_EQ(s.At(320, 84), 14);
    EXPECT_EQ(s.At(320, 116), 14);
    EXPECT_EQ(s.OfColour(9), PixelSet({{320, 100}}));
  }
}

// Scaled shapes and the range-windowed pictures: outside their window only
// the centre dot is drawn.
TEST(PaintSymbol, RangeWindows) {
  struct Row {
    char code;
    double range;
    bool drawn;
    int x, y;  // a pixel of the picture when drawn
  };
  const Row rows[] = {
      {'?', 4, false, 0, 0},     {'?', 8, true, -64, 0},  {'q', 64, false, 0, 0},
      {'q', 128, true, -128, 0}, {'c', 256, false, 0, 0}, {'c', 512, true, 38 + 64, -13},
      {'i', 8, false, 0, 0},     {'i', 16, true, 15, 0},  {'m', 64, false, 0, 0},
      {'m', 32, true, -2, -20},
  };
  for (const Row& r : rows) {
    SymbolScreen s;
    s.ctx.range = r.range;
    s.Paint(r.code, 320, 200, 10);
    if (!r.drawn) {
      EXPECT_EQ(s.Lit(), PixelSet({{320, 200}})) << r.code << " " << r.range;
    } else {
      EXPECT_EQ(s.At(320 + r.x, 200 + r.y), 10) << r.code << " " << r.range;
    }
  }
  // On the light background the scaled shapes are red; the dot keeps its colour.
  SymbolScreen s;
  s.ctx.range = 8;
  s.ctx.tint = true;
  s.Paint('?', 320, 200, 10);
  EXPECT_EQ(s.At(256, 200), 4);
  EXPECT_EQ(s.At(320, 200), 10);
}

// The milepost box snaps to the text grid whatever the station's pixel.
TEST(PaintSymbol, MilepostSnapsToTextGrid) {
  for (auto [x, y] : {std::pair{101, 100}, std::pair{106, 104}}) {
    SymbolScreen s;
    s.ctx.range = 32;
    s.Paint('m', x, y, 10);
    EXPECT_EQ(s.At(102, 82), 10) << x;
    EXPECT_EQ(s.At(122, 98), 10) << x;
    EXPECT_EQ(s.At(112, 98), 10) << x;
  }
}

// Absurd arguments from outside (far-off positions, corners, colours) are
// clipped, never drawn out of bounds.
TEST(PaintSymbol, AbsurdArgumentsAreSafe) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double big = 1e30;
  SymbolScreen s;
  s.ctx.range = 8192;
  for (int code = 0; code < 256; ++code) {
    for (double x : {-5.0, 639.0, big, -big, nan}) {
      s.Paint(static_cast<char>(code), x, 3, 7, big, -big);
      s.Paint(static_cast<char>(code), 3, x, 7, nan, nan);
    }
  }
  for (int argument : {-7, -120, 999, 1590})
    for (double corner : {big, -big, nan, 1e5}) s.Paint('l', 320, 175, argument, corner, corner);
  SUCCEED();
}

TEST(DrawString, GarbageOnARealScreen) {
  const std::string alphabet = "UDLREFGHMBNCTAPSudlr0123456789999+-,; xZ";
  SymbolScreen s;
  unsigned seed = 11;
  for (int i = 0; i < 400; ++i) {
    std::string text;
    for (int n = 0; n < 40; ++n) {
      seed = seed * 1103515245u + 12345u;
      text += alphabet[(seed >> 16) % alphabet.size()];
    }
    Pen pen;
    pen.x = 320;
    pen.y = 175;
    RunDrawString(s.fb(), pen, text);
  }
  SUCCEED();
}

}  // namespace
}  // namespace toka
