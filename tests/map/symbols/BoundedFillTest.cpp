#include <gtest/gtest.h>

#include <algorithm>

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
    fb->pset(96, 100, 0);  // a gap in the left side, behind text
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

}  // namespace
}  // namespace toka
