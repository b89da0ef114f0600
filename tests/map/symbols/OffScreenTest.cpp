#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "map/SameScreen.h"
#include "map/symbols/SymbolPainter.h"
#include "platform/display/Framebuffer.h"

namespace toka {
namespace {

// Lines, a box and text reaching every edge, so that a stray pixel of any
// colour, black too, shows.
void Background(Framebuffer& fb) {
  const int w = fb.width(), h = fb.height();
  fb.cls();
  fb.line(0, 0, w - 1, h - 1, 9);
  fb.line(0, h - 1, w - 1, 0, 14);
  fb.box(0, 0, w - 1, h - 1, 15, false);
  fb.box(1, 1, w - 2, h - 2, 4, false);
  fb.setTextColour(7, 0);
  fb.locate(1, 1);
  fb.print(std::string(80, 'W'), false);
  fb.locate(fb.textRows(), 1);
  fb.print(std::string(79, 'K'), false);
}

// Centres just beyond the reach on each side, near the corners and in the
// middle, with fractions that round either way, and far off.
std::vector<std::pair<double, double>> BeyondTheReach(int w, int h) {
  const double r = kSymbolReach;
  std::vector<std::pair<double, double>> out;
  for (double along : {-r - 0.4, 5.0, h / 2.0, h - 3.0, h + r - 0.6}) {
    out.push_back({-r - 1, along});
    out.push_back({-r - 0.5, along});  // rounds to -r - 1
    out.push_back({w + r + 0.0, along});
    out.push_back({w + r - 0.49, along});
  }
  for (double along : {-r - 0.4, 3.0, w / 2.0, w - 1.0, w + r - 0.6}) {
    out.push_back({along, -r - 1});
    out.push_back({along, h + r + 0.0});
    out.push_back({along, h + r - 0.5});  // rounds to h + r
  }
  out.push_back({-1e7, 100});
  out.push_back({100, 1e9});
  out.push_back({1e30, -1e30});
  return out;
}

// The painter draws nothing at all for a centre more than kSymbolReach off
// the screen: for every code with a fixed reach, in every mode, range and
// heading that changes a picture, in a light and a black colour. This is
// what lets PaintSymbol leave such pictures out.
TEST(SymbolOffScreen, ThePlainPainterDrawsNothingBeyondTheReach) {
  const VideoMode modes[] = {VideoMode::Ega640x350, VideoMode::Cga640x200, VideoMode::Mono640x200};
  Framebuffer::Options o;
  Framebuffer painted(o), untouched(o);
  int cases = 0;
  for (VideoMode mode : modes) {
    painted.setMode(mode);
    untouched.setMode(mode);
    Background(untouched);
    SymbolContext ctx;
    ctx.verticalFactor = mode == VideoMode::Ega640x350 ? 1 : 0.5714286;
    const auto places = BeyondTheReach(painted.width(), painted.height());
    for (int code = 0; code < 256; ++code) {
      const char c = static_cast<char>(code);
      if (c == 'l' || c == 'c' || c == 'q' || c == '?') continue;
      Background(painted);
      for (double range : {0.5, 16.0, 2048.0}) {
        ctx.range = range;
        // Only the aircraft turn with the heading.
        const bool turns = c == '\'' || c == '^';
        for (double heading : {0.0, 45.0, 137.5, 271.0, 359.9}) {
          if (heading != 0 && !turns) continue;
          for (const auto& [x, y] : places) {
            for (int colour : {15, 0}) {
              ASSERT_TRUE(SymbolOffScreen(painted, c, x, y)) << x << "," << y;
              EXPECT_EQ(PaintSymbolAnywhere(painted, ctx, c, heading, 7, x, y, colour), colour);
              ++cases;
            }
          }
        }
      }
      EXPECT_TRUE(test::SameScreen(painted, untouched))
          << "code " << code << " mode " << static_cast<int>(mode);
    }
  }
  // 38 places, two colours, three ranges; the two aircraft at five headings.
  EXPECT_EQ(cases, 3 * (250 + 2 * 5) * 3 * 38 * 2);
}

// Where the shortcut applies and where it does not: a centre at the reach
// is still painted, the shapes without a fixed reach always are, and
// PaintSymbol gives the plain painter's screen and colour in every case.
TEST(SymbolOffScreen, PaintSymbolIsThePlainPainter) {
  Framebuffer::Options o;
  Framebuffer plain(o), shortcut(o);
  const int w = plain.width(), h = plain.height(), r = kSymbolReach;
  struct Case {
    char code;
    double x, y, heading, x2;
    int colour;
    bool off;
  } cases[] = {
      {'>', -r - 1.0, 100, 0, 0, 15, true},
      {'>', -r - 0.5, 100, 0, 0, 15, true},
      {'>', -r - 0.49, 100, 0, 0, 15, false},
      {'>', static_cast<double>(-r), 100, 0, 0, 15, false},
      {'Q', w + r - 0.51, 100, 0, 0, 12, false},
      {'Q', w + r - 0.5, 100, 0, 0, 12, true},
      {'t', 300, -r - 0.5, 0, 0, 11, true},
      {'t', 300, -r + 0.0, 0, 0, 11, false},
      {'\'', 300, h + r - 0.51, 270, 0, 14, false},
      {'\'', 300, h + r + 0.0, 270, 0, 14, true},
      {'$', -40, -40, 0, 0, 9, false},
      {'_', 680, 380, 0, 0, 9, false},
      // No fixed reach: painted wherever they are.
      {'l', -500, 100, 40, 600, 124, false},
      {'c', -500, 100, 0, 0, 10, false},
      {'q', 100, -900, 0, 0, 10, false},
      {'?', 100, 900, 0, 0, 10, false},
      // Not numbers: the canvas puts them at 0.
      {'>', std::nan(""), 20, 0, 0, 15, false},
  };
  SymbolContext ctx;
  ctx.range = 4096;  // the scaled shapes at their largest
  for (const Case& c : cases) {
    plain.cls();
    shortcut.cls();
    EXPECT_EQ(SymbolOffScreen(shortcut, c.code, c.x, c.y), c.off) << c.code << " " << c.x;
    const int a = PaintSymbolAnywhere(plain, ctx, c.code, c.heading, c.x2, c.x, c.y, c.colour);
    const int b = PaintSymbol(shortcut, ctx, c.code, c.heading, c.x2, c.x, c.y, c.colour);
    EXPECT_EQ(a, b) << c.code;
    EXPECT_TRUE(test::SameScreen(plain, shortcut)) << c.code << " at " << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace toka
