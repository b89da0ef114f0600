#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "map/SameScreen.h"
#include "map/symbols/KeptSymbols.h"
#include "map/symbols/SymbolPainter.h"
#include "platform/display/Framebuffer.h"
#include "support/BlankDisplay.h"

namespace toka {
namespace {

// A map-like screen: lines of every colour crossing where the pictures go
// (their fills meet pixels of the pen's colour inside the outline), filled
// boxes, and text still pending under them.
void BusyScreen(Framebuffer& fb) {
  const int w = fb.width(), h = fb.height();
  fb.cls();
  for (int c = 0; c < 16; ++c) {
    fb.line(0, c * h / 16, w - 1, h - 1 - c * h / 16, c);
    fb.line(c * w / 16 + 3, 0, c * w / 16 + 3, h - 1, 15 - c);
  }
  fb.box(100, 40, 180, 70, 12, true);
  fb.box(400, h - 60, 470, h - 30, 1, true);
  fb.setTextColour(10, 1);
  for (int r = 1; r <= fb.textRows(); r += 3) {
    fb.locate(r, 1);
    fb.print(std::string(80, static_cast<char>('A' + r % 26)), false);
  }
}

// Centres in the open and at every edge (where the kept picture does not
// fit and the plain one is drawn), whole and between pixels.
std::vector<std::pair<double, double>> Centres(int w, int h) {
  std::vector<std::pair<double, double>> out;
  for (double x : {75.0, 161.5, 250.49, 330.0, 420.2, 505.5, 590.0})
    for (double y : {60.0, h / 2.0 + 0.5, h - 61.4}) out.push_back({x, y});
  for (double along : {0.0, 3.0, 100.4})
    out.insert(out.end(), {{along, 1.0}, {1.0, along}, {w - 2.0, along}, {along, h - 1.0}});
  out.push_back({w - 20.0, h - 5.0});
  out.push_back({-30.0, 40.0});
  return out;
}

// Each picture painted over a busy screen, at every centre, in a run of
// colours that also repaints the places the colour before it drew (the
// old position in the trail colour, then the new one, a pixel or two
// apart), gives the screen the plain painter gives: every code, in every
// mode and at every range, with the kept pictures worked out on first use
// and reused after.
TEST(KeptSymbols, PictureDrawnFromKeptPixelsIsThePlainOne) {
  const VideoMode modes[] = {VideoMode::Ega640x350, VideoMode::Cga640x200, VideoMode::Mono640x200};
  Framebuffer::Options o;
  Framebuffer kept(o), plain(o);
  int keptPictures = 0;
  for (VideoMode mode : modes) {
    kept.setMode(mode);
    plain.setMode(mode);
    SymbolContext ctx;
    ctx.verticalFactor = mode == VideoMode::Ega640x350 ? 1 : 0.5714286;
    const auto centres = Centres(kept.width(), kept.height());
    for (int code = 33; code < 127; ++code) {
      const char c = static_cast<char>(code);
      BusyScreen(kept);
      BusyScreen(plain);
      for (const auto& [x, y] : centres) {
        const std::pair<int, double> steps[] = {{1, 0}, {12, 0}, {1, 1}, {15, 2}, {9, 0}, {0, 0}};
        int step = 0;
        for (const auto& [colour, dx] : steps) {
          // The range and the tint change nothing of a kept picture.
          ctx.range = (++step % 3 == 0) ? 0.5 : (step % 3 == 1 ? 64 : 4096);
          ctx.tint = step % 2 == 0;
          const int a = PaintSymbol(kept, ctx, c, 0, 0, x + dx, y + dx / 2, colour);
          const int b = PaintSymbolAnywhere(plain, ctx, c, 0, 0, x + dx, y + dx / 2, colour);
          ASSERT_EQ(a, b) << c;
        }
      }
      ASSERT_TRUE(test::SameScreen(kept, plain)) << "code " << c << " mode " << int(mode);
      keptPictures += PaintKeptSymbol(kept, ctx, c, 320, kept.height() / 2.0, 7);
    }
  }
  // Most pictures are kept: all but the area objects, the range-windowed
  // and grid shapes and the turned aircraft, in each of the three modes.
  EXPECT_GE(keptPictures, 3 * 80);
}

// Displays that cannot make a blank copy of themselves, and the pictures
// that depend on more than the mode, are always painted the plain way.
TEST(KeptSymbols, PlainWhereNothingCanBeKept) {
  test::BlankDisplay blank;
  SymbolContext ctx;
  EXPECT_FALSE(PaintKeptSymbol(blank, ctx, '>', 320, 175, 12));
  Framebuffer::Options o;
  Framebuffer fb(o);
  const std::pair<char, bool> codes[] = {{'>', true},  {'A', true},   {'/', true},  {'l', false},
                                         {'i', false}, {'m', false},  {'c', false}, {'q', false},
                                         {'?', false}, {'\'', false}, {'^', false}};
  for (const auto& [code, keptOne] : codes)
    EXPECT_EQ(PaintKeptSymbol(fb, ctx, code, 320, 175, 12), keptOne) << code;
  // Not wholly on the page.
  EXPECT_FALSE(PaintKeptSymbol(fb, ctx, '>', 2, 175, 12));
  EXPECT_FALSE(PaintKeptSymbol(fb, ctx, '>', 320, 349, 12));
}

// The kept pictures follow a change of mode and of the vertical factor.
TEST(KeptSymbols, KeptPicturesFollowTheModeAndTheVerticalFactor) {
  Framebuffer::Options o;
  Framebuffer kept(o), plain(o);
  const std::pair<VideoMode, double> steps[] = {{VideoMode::Ega640x350, 1},
                                                {VideoMode::Cga640x200, 0.5714286},
                                                {VideoMode::Ega640x350, 0.5714286},
                                                {VideoMode::Mono640x200, 1},
                                                {VideoMode::Ega640x350, 1}};
  for (const auto& [mode, factor] : steps) {
    kept.setMode(mode);
    plain.setMode(mode);
    SymbolContext ctx;
    ctx.verticalFactor = factor;
    for (char code : {'A', 'E', 'O', '>', '#'}) {
      PaintSymbol(kept, ctx, code, 0, 0, 200, 100, 14);
      PaintSymbolAnywhere(plain, ctx, code, 0, 0, 200, 100, 14);
    }
    ASSERT_TRUE(test::SameScreen(kept, plain)) << int(mode) << " " << factor;
  }
}

}  // namespace
}  // namespace toka
