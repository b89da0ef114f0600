// Lines with both ends on the page take a path of their own; they must set
// the pixels the clipping path sets for the same line running off the page.
#include <gtest/gtest.h>

#include <cstdlib>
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

// An outline on the page drawn at once sets the pixels of its four edges
// drawn as lines.
TEST(RasterLine, FrameOnPageSetsThePixelsOfItsFourEdges) {
  struct Frame {
    int left, top, right, bottom;
  };
  const Frame frames[] = {{0, 0, 47, 31}, {5, 7, 5, 7},   {3, 4, 20, 4},  {9, 2, 9, 30},
                          {1, 1, 2, 2},   {10, 3, 40, 5}, {0, 30, 47, 31}};
  for (const Frame& f : frames) {
    Page lines(48, 32), frame(48, 32);
    Surface a = lines.surface(), b = frame.surface();
    RasterLine(a, f.left, f.top, f.right, f.top, 5, 0xFFFF);
    RasterLine(a, f.right, f.top, f.right, f.bottom, 5, 0xFFFF);
    RasterLine(a, f.right, f.bottom, f.left, f.bottom, 5, 0xFFFF);
    RasterLine(a, f.left, f.bottom, f.left, f.top, 5, 0xFFFF);
    RasterFrameOnPage(b, f.left, f.top, f.right, f.bottom, 5);
    EXPECT_EQ(lines.pixels, frame.pixels)
        << f.left << "," << f.top << "," << f.right << "," << f.bottom;
  }
}

// Lines crossing a small page from off it on any side, against the same
// lines moved onto a large page that holds them whole (a line's pixels
// move with its ends): the clipped part must be exactly the pixels inside.
TEST(RasterLine, LinesCrossingThePageSetThePixelsOfWholeOnes) {
  constexpr int kW = 48, kH = 32, kShift = 200;
  struct Case {
    int x1, y1, x2, y2;
  };
  const Case cases[] = {
      {-30, 10, 80, 20},      {-5, -7, 60, 40},  {100, -50, -20, 90}, {24, -100, 25, 150},
      {-100, 31, 150, 0},     {-3, -1, 50, 33},  {-40, 5, -1, 200},   {47, -1, 48, 32},
      {-190, -190, 190, 190}, {10, -10, 10, 40}, {-10, 16, 60, 16},   {-20, 40, 70, -9},
  };
  const std::uint16_t patterns[] = {0xFFFF, 0xF0F0, 0x8001, 0xAAAA};
  for (const Case& c : cases)
    for (const std::uint16_t pattern : patterns) {
      Page whole(kW + 2 * kShift, kH + 2 * kShift), small(kW, kH);
      Surface a = whole.surface(), b = small.surface();
      RasterLine(a, c.x1 + kShift, c.y1 + kShift, c.x2 + kShift, c.y2 + kShift, 7, pattern);
      RasterLine(b, c.x1, c.y1, c.x2, c.y2, 7, pattern);
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
          ASSERT_EQ(whole.at(x + kShift, y + kShift), small.at(x, y))
              << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ") pattern "
              << pattern << " at " << x << "," << y;
    }
}

// Solid lines against the pixels their definition gives: step i along the
// major axis moves floor((2 * i * m + n) / (2 * n)) along the minor one,
// for n major and m minor steps. Every slope from one end, on the page and
// with the other end off it.
TEST(RasterLine, SolidLinesSetThePixelsOfEachStep) {
  constexpr int kSize = 64, kFrom = 30;
  for (int dx = -45; dx <= 45; ++dx)
    for (int dy = -45; dy <= 45; ++dy) {
      Page drawn(kSize, kSize), expected(kSize, kSize);
      Surface s = drawn.surface();
      RasterLine(s, kFrom, kFrom, kFrom + dx, kFrom + dy, 9, 0xFFFF);
      const bool steep = std::abs(dy) > std::abs(dx);
      const long long n = steep ? std::abs(dy) : std::abs(dx),
                      m = steep ? std::abs(dx) : std::abs(dy);
      for (long long i = 0; i <= n; ++i) {
        const long long minor = n == 0 ? 0 : (2 * i * m + n) / (2 * n);
        const long long along = dx < 0 ? -1 : 1, down = dy < 0 ? -1 : 1;
        const long long x = kFrom + (steep ? along * minor : along * i);
        const long long y = kFrom + (steep ? down * i : down * minor);
        if (x >= 0 && y >= 0 && x < kSize && y < kSize)
          expected.pixels[static_cast<std::size_t>(y) * kSize + x] = 9;
      }
      ASSERT_EQ(drawn.pixels, expected.pixels) << "to " << dx << "," << dy;
    }
}

}  // namespace
}  // namespace toka
