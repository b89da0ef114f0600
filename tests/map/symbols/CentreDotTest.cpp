#include <gtest/gtest.h>

#include <string>

#include "map/SameScreen.h"
#include "map/symbols/PixelRound.h"
#include "map/symbols/SymbolPainter.h"
#include "platform/display/Framebuffer.h"

namespace toka {
namespace {

// What lies around a symbol on the map: lines of several colours through
// its centre, a box, and text not yet rasterised over part of it.
void Background(Framebuffer& fb, int x, int y) {
  fb.line(x - 30, y, x + 30, y, 9);
  fb.line(x, y - 30, x, y + 30, 15);
  fb.line(x - 20, y - 20, x + 20, y + 20, 1);
  fb.box(x - 12, y - 9, x + 12, y + 9, 14, false);
  fb.setTextColour(7, 0);
  fb.locate(y / (fb.height() == 350 ? 14 : 8) + 1, x / 8 + 1);
  fb.print("W1AW-9", false);
}

// A station that dead reckoning has not moved a whole pixel draws its
// reckoning line as one pixel at its centre; where SymbolCentreDotCovers
// says the symbol's centre dot covers that pixel, leaving the line out
// gives the same screen, for every code, mode, colour and position.
TEST(CentreDot, CoversTheOnePixelReckoningLine) {
  const VideoMode modes[] = {VideoMode::Ega640x350, VideoMode::Cga640x200, VideoMode::Mono640x200};
  struct Where {
    double x, y;
  } places[] = {{200, 100},      {200.4, 99.6}, {200.5, 100.5},
                {199.5, 100.49}, {0.3, 60},     {639.4, 120}};
  const int colours[] = {15, 8};
  int covered = 0;
  Framebuffer::Options o;
  Framebuffer plain(o), shortcut(o);
  for (VideoMode mode : modes) {
    SymbolContext ctx;
    ctx.verticalFactor = mode == VideoMode::Ega640x350 ? 1 : 0.5714286;
    for (int code = 32; code < 127; ++code) {
      for (const Where& w : places) {
        const int px = RoundToPixel(w.x), py = RoundToPixel(w.y);
        if (!SymbolCentreDotCovers(static_cast<char>(code), px, py, w.x, w.y)) continue;
        ++covered;
        for (int colour : colours) {
          for (Framebuffer* fb : {&plain, &shortcut}) {
            fb->setMode(mode);
            fb->cls();
            Background(*fb, px, py);
          }
          plain.line(px, py, px, py, 7);
          PaintSymbol(plain, ctx, static_cast<char>(code), 90, 10, w.x, w.y, colour);
          PaintSymbol(shortcut, ctx, static_cast<char>(code), 90, 10, w.x, w.y, colour);
          EXPECT_TRUE(test::SameScreen(plain, shortcut))
              << "code '" << static_cast<char>(code) << "' at " << w.x << "," << w.y << " colour "
              << colour << " mode " << static_cast<int>(mode);
        }
      }
    }
  }
  // Every code but the area objects, lettered circles and numbered boxes,
  // at every place.
  EXPECT_EQ(covered, 3 * (95 - 1 - 10 - 10) * 6);
}

// The dot is the symbol's own centre: a line pixel anywhere else, or a code
// that starts with something other than the dot, is not covered.
TEST(CentreDot, OnlyTheCentreOfDottedCodes) {
  struct Case {
    char code;
    int px, py;
    double x, y;
    bool covers;
  } cases[] = {
      {'/', 200, 100, 200.4, 99.6, true},   {'>', 201, 100, 200.4, 99.6, false},
      {'>', 200, 101, 200.4, 100.4, false}, {'>', 201, 101, 200.5, 100.5, true},
      {'l', 200, 100, 200, 100, false},     {'A', 200, 100, 200, 100, false},
      {'J', 200, 100, 200, 100, false},     {'0', 200, 100, 200, 100, false},
      {'9', 200, 100, 200, 100, false},     {'K', 200, 100, 200, 100, true},
      {' ', 200, 100, 200, 100, true},      {'_', -5, 0, -5.2, 0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SymbolCentreDotCovers(c.code, c.px, c.py, c.x, c.y), c.covers)
        << c.code << " " << c.px << "," << c.py;
}

}  // namespace
}  // namespace toka
