// Lines with both ends on the page take a path of their own; they must set
// the pixels the clipping path sets for the same line running off the page.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/display/Raster.h"

namespace toka {
namespace {

struct Page {
  int width, height;
  std::vector<std::uint8_t> pixels;
  Page(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0) {}
  Surface surface() { return {pixels.data(), width, height}; }
  std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The small page is the top left corner of the large one: a line with both
// ends on the large page and one end off the small one is clipped only there.
TEST(RasterLine, OnPageLinesSetThePixelsOfClippedOnes) {
  constexpr int kSmallW = 48, kSmallH = 32;
  std::mt19937 random(12);
  const std::uint16_t patterns[] = {0xFFFF, 0xF0F0, 0x8000, 0xAAAA, 0x0001,
                                    0xFF00, 0x00FF, 0x7FFE, 0xC3C3};
  auto in = [&random](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random);
  };
  for (int k = 0; k < 4000; ++k) {
    Page large(96, 64), small(kSmallW, kSmallH);
    // Starts on the small page; ends anywhere on the large one, often in the
    // same row or column.
    const int x1 = in(0, kSmallW - 1), y1 = in(0, kSmallH - 1);
    int x2 = in(0, 95), y2 = in(0, 63);
    if (k % 4 == 1) y2 = y1;
    if (k % 4 == 2) x2 = x1;
    const std::uint16_t pattern = patterns[k % std::size(patterns)];
    for (Page* p : {&large, &small}) {
      Surface s = p->surface();
      // The end on the small page drawn first: the pattern runs from it.
      RasterLine(s, x1, y1, x2, y2, 7, pattern);
      RasterLine(s, x2, y2, x1, y1, 3, pattern);
    }
    for (int y = 0; y < kSmallH; ++y)
      for (int x = 0; x < kSmallW; ++x)
        ASSERT_EQ(large.at(x, y), small.at(x, y))
            << "(" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << ") pattern " << pattern
            << " at " << x << "," << y;
  }
}

}  // namespace
}  // namespace toka
