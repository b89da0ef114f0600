#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "map/symbols/BoundedFill.h"
#include "map/symbols/SymbolFixture.h"
#include "platform/display/Framebuffer.h"

namespace toka {
namespace {

using test::SymbolScreen;

TEST(BoundedFill, FillsOnlyClosedSmallRegions) {
  struct Row {
    int x1, y1, x2, y2;  // an outline box around (100, 100)
    bool gap;            // one pixel of its right side missing
    bool filled;
  };
  const Row rows[] = {
      {90, 90, 110, 110, false, true},  {90, 90, 110, 110, true, false},  // the region leaks
      {50, 50, 150, 150, false, false},  // closed but larger than the reach
      {59, 59, 141, 141, false, true},   // the region just within the reach
      {58, 58, 142, 142, false, false},  // one pixel beyond it
      {59, 59, 141, 141, true, false},   // the leak just past the reach
  };
  for (const Row& r : rows) {
    SymbolScreen s;
    s.fb().box(r.x1, r.y1, r.x2, r.y2, 5, false);
    if (r.gap) s.fb().pset(r.x2, 100, 0);
    const std::size_t before = s.Lit().size();
    EXPECT_EQ(BoundedFill(s.fb(), 100, 100, 5, 5, 100, 100, 40), r.filled) << r.x1 << r.gap;
    EXPECT_EQ(s.At(100, 100), r.filled ? 5 : 0);
    if (!r.filled) {
      EXPECT_EQ(s.Lit().size(), before);
    }
  }
}

// Text not yet drawn counts with its pixels: its glyphs close the region
// as they would had they been drawn at once.
TEST(BoundedFill, PendingTextIsPartOfTheOutline) {
  Framebuffer::Options deferred, immediate;
  immediate.deferText = false;
  Framebuffer a(deferred), b(immediate);
  for (Framebuffer* fb : {&a, &b}) {
    fb->setMode(VideoMode::Ega640x350);
    fb->box(96, 84, 130, 112, 5, false);
    fb->pset(96, 100, 0);     // a gap in the left side, behind text
    fb->setTextColour(5, 0);  // full blocks: every pixel of the cell in colour 5
    fb->locate(7, 13);        // the cell at x 96..103, y 84..97
    fb->print("\xDB", false);
    fb->locate(8, 13);
    fb->print("\xDB", false);
    EXPECT_TRUE(BoundedFill(*fb, 110, 100, 3, 5, 110, 100, 40));
  }
  const std::size_t n = static_cast<std::size_t>(a.width()) * a.height();
  EXPECT_TRUE(std::equal(a.visiblePixels(), a.visiblePixels() + n, b.visiblePixels()));
}

// The screen edge closes a region like a border.
TEST(BoundedFill, ScreenEdgeIsABorder) {
  SymbolScreen s;
  s.fb().line(0, 10, 10, 10, 5);
  s.fb().line(10, 0, 10, 10, 5);
  EXPECT_TRUE(BoundedFill(s.fb(), 3, 3, 2, 5, 5, 5, 40));
  EXPECT_EQ(s.At(0, 0), 2);
  EXPECT_EQ(s.At(9, 9), 2);
  EXPECT_EQ(s.At(11, 0), 0);
  // Starting on the border or off the screen draws nothing.
  EXPECT_TRUE(BoundedFill(s.fb(), 10, 5, 3, 5, 5, 5, 40));
  EXPECT_TRUE(BoundedFill(s.fb(), -4, 5, 3, 5, 5, 5, 40));
  EXPECT_TRUE(s.OfColour(3).empty());
}

// The framebuffer's one-pass fill against the two-pass one on the same
// scenes: outlines with and without gaps, stray pixels of the border colour
// inside, fills in another colour, the screen edges, text waiting to be
// drawn, the two-colour mode and random scribbles.
TEST(BoundedFill, OnePassMatchesTwoPass) {
  struct Scene {
    VideoMode mode;
    int cx, cy;  // the symbol centre
    int fill, border;
    int seed;  // random scribble, 0 for the fixed outline only
    bool gap;
    bool text;
  };
  const Scene scenes[] = {
      {VideoMode::Ega640x350, 100, 100, 5, 5, 0, false, false},
      {VideoMode::Ega640x350, 100, 100, 5, 5, 0, true, false},
      {VideoMode::Ega640x350, 100, 100, 3, 5, 0, false, true},
      {VideoMode::Ega640x350, 2, 3, 5, 5, 0, true, false},       // at the top left corner
      {VideoMode::Ega640x350, 637, 347, 9, 5, 0, false, false},  // bottom right
      {VideoMode::Ega640x350, 320, 20, 12, 12, 1, false, true},
      {VideoMode::Mono640x200, 100, 100, 5, 5, 0, false, false},  // border not as stored
      {VideoMode::Mono640x200, 100, 100, 5, 15, 2, false, false},
      {VideoMode::Cga640x200, 300, 100, 14, 4, 3, true, false},
  };
  const int kReach = 12;
  auto draw = [&](Framebuffer& fb, const Scene& sc) {
    fb.setMode(sc.mode);
    if (sc.text) {
      fb.setTextColour(sc.border, 0);
      fb.locate(sc.cy / 14 + 1, sc.cx / 8 + 1);
      fb.print("\xDB\xDBM", false);
    }
    fb.box(sc.cx - 8, sc.cy - 6, sc.cx + 8, sc.cy + 6, sc.border, false);
    if (sc.gap) fb.pset(sc.cx + 8, sc.cy, 0);
    std::mt19937 random(static_cast<unsigned>(sc.seed));
    for (int i = 0; sc.seed && i < 40; ++i) {
      auto near = [&] { return static_cast<int>(random() % 41) - 20; };
      const int c = i % 3 == 0 ? sc.border : static_cast<int>(random() % 16);
      fb.line(sc.cx + near(), sc.cy + near(), sc.cx + near(), sc.cy + near(), c);
    }
  };
  Framebuffer::Options o;
  Framebuffer one(o), two(o);
  int filled = 0, tooLarge = 0;
  for (const Scene& sc : scenes) {
    for (int dy = -kReach - 2; dy <= kReach + 2; dy += 3) {
      for (int dx = -kReach - 2; dx <= kReach + 2; dx += 3) {
        draw(one, sc);
        draw(two, sc);
        const int x = sc.cx + dx, y = sc.cy + dy;
        const std::size_t n = static_cast<std::size_t>(one.width()) * one.height();
        const int stored = sc.mode == VideoMode::Mono640x200 && sc.fill ? 15 : sc.fill;
        auto ofFill = [&] {
          return std::count(one.visiblePixels(), one.visiblePixels() + n, stored);
        };
        const auto before = ofFill();
        const bool a = BoundedFill(one, x, y, sc.fill, sc.border, sc.cx, sc.cy, kReach);
        const bool b = BoundedFillTwoPass(two, x, y, sc.fill, sc.border, sc.cx, sc.cy, kReach);
        filled += ofFill() > before;
        tooLarge += !a;
        EXPECT_EQ(a, b) << sc.cx << "," << sc.cy << " seed " << sc.seed << " from " << x << ","
                        << y;
        EXPECT_TRUE(std::equal(one.visiblePixels(), one.visiblePixels() + n, two.visiblePixels()))
            << sc.cx << "," << sc.cy << " seed " << sc.seed << " from " << x << "," << y;
      }
    }
  }
  // Both outcomes occur.
  EXPECT_GT(filled, 0);
  EXPECT_GT(tooLarge, 0);
}

}  // namespace
}  // namespace toka
