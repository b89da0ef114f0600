/*
 * Captures rectangles of the page with get and lays them back with putXor. A block goes from
 * capture, through clipping at the page edges, to being drawn twice, where the second XOR must
 * undo the first. The last test hands putXor blocks whose stated size disagrees with their pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DisplayTestUtil.h"

namespace toka {
namespace {

using testing::NoFonts;

std::vector<std::uint8_t> Snapshot(const Framebuffer& fb) {
  const std::uint8_t* p = fb.visiblePixels();
  return {p, p + fb.width() * fb.height()};
}

void DrawScene(Framebuffer& fb) {
  fb.box(0, 0, 639, 349, 1, true);
  fb.line(0, 0, 639, 349, 14);
  fb.circle(4, 3, 4, 14);
  fb.box(600, 300, 639, 349, 6, false);
}

TEST(Block, GetCapturesPixelsRowMajor) {
  Framebuffer fb(NoFonts());
  fb.pset(5, 7, 3);
  fb.pset(7, 8, 9);
  // A pixel's index is (y - 7) * 3 + (x - 5), so (7,8) lands at 1 * 3 + 2 = 5, the last.
  const PixelBlock b = fb.get(7, 8, 5, 7);  // corners in any order
  ASSERT_EQ(b.width, 3);
  ASSERT_EQ(b.height, 2);
  EXPECT_EQ(b.pixels, (std::vector<std::uint8_t>{3, 0, 0, 0, 0, 9}));
}

TEST(Block, GetIsClippedAtThePageEdges) {
  struct Case {
    int x1, y1, x2, y2, width, height;
  };
  // Missing the page on one axis empties both: (-10,0)-(-1,5) covers six valid rows yet gives 0 by
  // 0.
  const Case cases[] = {
      {-5, -5, 3, 3, 4, 4},       {630, 340, 700, 400, 10, 10}, {-10, 0, -1, 5, 0, 0},
      {0, 0, 639, 349, 640, 350}, {0, 400, 10, 500, 0, 0},
  };
  Framebuffer fb(NoFonts());
  for (const Case& c : cases) {
    const PixelBlock b = fb.get(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(b.width, c.width) << c.x1 << "," << c.y1;
    EXPECT_EQ(b.height, c.height) << c.x1 << "," << c.y1;
    EXPECT_EQ(b.pixels.size(), static_cast<std::size_t>(c.width * c.height));
  }
}

TEST(Block, PutXorTwiceRestoresThePicture) {
  const int places[][2] = {{100, 100}, {-4, -3}, {635, 345}, {-100, 10}, {0, 0}};
  for (const auto& at : places) {
    Framebuffer fb(NoFonts());
    DrawScene(fb);
    const PixelBlock cursor = fb.get(0, 0, 8, 6);
    const auto before = Snapshot(fb);
    fb.putXor(at[0], at[1], cursor);
    if (at[0] == 100) {
      EXPECT_NE(Snapshot(fb), before);
      EXPECT_EQ(fb.point(104, 103), 0);  // ground 1 over ground 1
      // The circle's leftmost point, at (0,3) in the block, is 14.
      EXPECT_EQ(fb.point(100, 103), 1 ^ 14);
    }
    fb.putXor(at[0], at[1], cursor);
    EXPECT_EQ(Snapshot(fb), before) << at[0] << "," << at[1];
  }
}

TEST(Block, MalformedBlocksAreHarmless) {
  Framebuffer fb(NoFonts());
  PixelBlock shortBlock{4, 4, {15, 15, 15, 15, 15}};  // fewer pixels than claimed
  fb.putXor(10, 10, shortBlock);
  EXPECT_EQ(fb.point(13, 10), 15);
  EXPECT_EQ(fb.point(10, 11), 0);  // the incomplete second row is skipped
  fb.putXor(0, 0, PixelBlock{-3, 5, {1, 2, 3}});
  // The area, 2^60, overflows a 32-bit int, and there are no pixels behind it.
  fb.putXor(0, 0, PixelBlock{1 << 30, 1 << 30, {}});
  EXPECT_EQ(fb.point(0, 0), 0);
}

}  // namespace
}  // namespace toka
