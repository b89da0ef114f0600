/*
 * Checks which pixels lines, chains of lines, boxes and single points set, by drawing on a
 * Framebuffer and reading its pixels back. Small cases are held against written lists of pixels,
 * larger ones against a formula, a count of one colour or a second framebuffer. Clipping at the
 * page edges runs through the tests: what falls outside is dropped, and the part inside must look
 * as if the whole shape had been drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "DisplayTestUtil.h"

namespace toka {
namespace {

using testing::CountColour;
using testing::LitPixels;
using testing::NoFonts;
using Pixels = std::vector<std::pair<int, int>>;

// A chain gives the pixels of its lines drawn one by one, over pending text
// too, the dash pattern starting again at every point.
TEST(Line, PolylineDrawsItsLinesOneByOne) {
  struct Case {
    std::vector<PixelPoint> points;
    std::uint16_t pattern;
  };
  const Case cases[] = {
      {{{10, 10}, {200, 40}, {210, 180}, {5, 150}}, 0xFFFF},
      {{{10, 10}, {200, 40}, {210, 180}, {5, 150}}, 0x00FF},
      {{{-50, 20}, {100, 90}, {100, 90}, {700, -30}, {320, 400}}, 0xF0F0},
      {{{30, 30}}, 0xFFFF},
      {{}, 0xFFFF},
  };
  for (const Case& c : cases) {
    Framebuffer chained{Framebuffer::Options{}}, single{Framebuffer::Options{}};
    for (Framebuffer* fb : {&chained, &single}) {
      fb->setMode(VideoMode::Ega640x350);
      fb->locate(3, 1);
      fb->print(std::string(80, 'M'), false);
      fb->locate(11, 20);
      fb->print("TEXT UNDER THE LINES", false);
    }
    chained.polyline(c.points.data(), c.points.size(), 11, c.pattern);
    // With no points or only one this loop draws nothing, so a chain of one point must not set
    // even that pixel.
    for (std::size_t i = 1; i < c.points.size(); ++i)
      single.line(c.points[i - 1].x, c.points[i - 1].y, c.points[i].x, c.points[i].y, 11,
                  c.pattern);
    const std::size_t n = static_cast<std::size_t>(chained.width()) * chained.height();
    EXPECT_TRUE(
        std::equal(chained.visiblePixels(), chained.visiblePixels() + n, single.visiblePixels()))
        << c.points.size() << " points, pattern " << c.pattern;
  }
}

TEST(Line, DrawsBothEndsAndOnePixelPerMajorStep) {
  struct Case {
    int x1, y1, x2, y2;
    Pixels expected;
  };
  // The last case shows the rounding: x should move 1 over 4 steps down, reaches exactly one half
  // at step 2, and a half goes to the next pixel, so (1,2) is lit and not (0,2).
  const Case cases[] = {
      {2, 3, 5, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
      {5, 3, 2, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
      {1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      {4, 0, 1, 3, {{4, 0}, {3, 1}, {2, 2}, {1, 3}}},
      {7, 7, 7, 7, {{7, 7}}},
      {0, 0, 1, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}}},
  };
  for (const Case& c : cases) {
    Framebuffer fb(NoFonts());
    fb.line(c.x1, c.y1, c.x2, c.y2, 9);
    Pixels lit = LitPixels(fb);
    // Sorting both lists makes the order of scanning and of drawing irrelevant, while an extra or
    // missing pixel still shows.
    std::sort(lit.begin(), lit.end());
    Pixels want = c.expected;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(lit, want) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    EXPECT_EQ(fb.point(c.x1, c.y1), 9);
  }
}

TEST(Line, DashPatternStartsWithBit15AndRunsOnAlongTheLine) {
  struct Case {
    std::uint16_t pattern;
    int length;
    const char* expected;  // '#' drawn, '.' not, from x = 0
  };
  // Pixel i takes bit 15 - i % 16. With 0x8000 only bit 15 is set, so pixels 0 and 16 are drawn;
  // with 0x0001 it is pixel 15.
  const Case cases[] = {
      {0xF0F0, 16, "####....####...."},
      {0x8000, 20, "#...............#..."},
      {0xAAAA, 6, "#.#.#."},
      {0x0001, 17, "...............#."},
      {0x0000, 8, "........"},
  };
  for (const Case& c : cases) {
    Framebuffer fb(NoFonts());
    fb.line(0, 10, c.length - 1, 10, 4, c.pattern);
    std::string got;
    for (int x = 0; x < c.length; ++x) got += fb.point(x, 10) == 4 ? '#' : '.';
    EXPECT_EQ(got, c.expected) << std::hex << c.pattern;
    EXPECT_EQ(CountColour(fb, 4, c.length, 0, 639, 349), 0);
  }
}

TEST(Line, ClippedLineKeepsPatternPhaseOfItsRealStart) {
  Framebuffer fb(NoFonts());
  fb.line(-100, 50, 700, 50, 2, 0xFF00);
  // The phase counts from x = -100, not from the page edge: at x = 0 it is 100 % 16 = 4, so x = 0
  // to 3 are drawn and x = 4 to 11 are not.
  for (int x = 0; x < 640; ++x) ASSERT_EQ(fb.point(x, 50), ((x + 100) % 16) < 8 ? 2 : 0) << x;
  // Going right to left the pattern starts at x = 700.
  fb.cls();
  fb.line(700, 60, -100, 60, 2, 0xFF00);
  for (int x = 0; x < 640; ++x) ASSERT_EQ(fb.point(x, 60), ((700 - x) % 16) < 8 ? 2 : 0) << x;
}

TEST(Line, ExtremeCoordinatesAreClippedWithoutHarm) {
  Framebuffer fb(NoFonts());
  // The distance between these ends is 2^32 - 1, more than an int holds. The line is the diagonal
  // x = y, which crosses the page from (0,0) to (349,349), hence 350 pixels.
  fb.line(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 7);
  EXPECT_EQ(fb.point(100, 100), 7);
  EXPECT_EQ(fb.point(349, 349), 7);
  EXPECT_EQ(CountColour(fb, 7), 350);
  fb.cls();
  // Wholly off the page, or crossing only a corner outside it.
  fb.line(-50, -10, 1000, -10, 7);
  fb.line(650, 0, 2000, 400, 7);
  fb.line(INT_MIN, 0, INT_MIN, INT_MAX, 7);
  fb.line(-5, 5, 5, -5, 7);  // touches only (0,0)
  EXPECT_EQ(LitPixels(fb), (Pixels{{0, 0}}));
}

TEST(Box, OutlineAndFilledAreClippedRectangles) {
  Framebuffer fb(NoFonts());
  fb.box(30, 20, 10, 5, 12, false);  // corners in any order
  // The box spans 21 columns and 16 rows. The side edges count 14 rows each because the corners
  // already belong to the top and bottom edges: 42 + 28 = 70.
  EXPECT_EQ(CountColour(fb, 12), 2 * 21 + 2 * 14);
  EXPECT_EQ(fb.point(10, 5), 12);
  EXPECT_EQ(fb.point(30, 20), 12);
  EXPECT_EQ(fb.point(20, 12), 0);
  fb.box(630, 340, 700, 400, 5, true);
  EXPECT_EQ(CountColour(fb, 5), 10 * 10);
  fb.box(-10, -10, -1, -1, 6, true);
  EXPECT_EQ(CountColour(fb, 6), 0);
}

TEST(Pset, IgnoresPixelsOffThePageAndPointReadsThemAsZero) {
  Framebuffer fb(NoFonts());
  const int coords[][2] = {{-1, 0}, {0, -1}, {640, 0}, {0, 350}, {INT_MIN, INT_MAX}};
  for (const auto& c : coords) {
    fb.pset(c[0], c[1], 3);
    EXPECT_EQ(fb.point(c[0], c[1]), 0);
  }
  // Counting over the page catches a write that landed elsewhere: x = 640 in row 0, taken as a
  // plain offset, would be pixel (0,1).
  EXPECT_EQ(CountColour(fb, 3), 0);
  fb.pset(639, 349, 19);  // colours wrap to 0..15
  EXPECT_EQ(fb.point(639, 349), 3);
}

}  // namespace
}  // namespace toka
