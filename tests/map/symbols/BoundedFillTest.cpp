#include <gtest/gtest.h>

#include "map/symbols/BoundedFill.h"
#include "map/symbols/SymbolFixture.h"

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
      {90, 90, 110, 110, false, true},
      {90, 90, 110, 110, true, false},   // the region leaks
      {50, 50, 150, 150, false, false},  // closed but larger than the reach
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
