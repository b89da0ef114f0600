#include <gtest/gtest.h>

#include "DisplayTestUtil.h"

namespace toka {
namespace {

using testing::CountColour;
using testing::NoFonts;

TEST(Paint, FillsInsideTheBorderAndThroughOtherColours) {
  Framebuffer fb(NoFonts());
  fb.box(10, 10, 50, 40, 12, false);
  fb.line(11, 25, 49, 25, 3);  // another colour inside is painted over
  fb.pset(30, 30, 9);
  fb.pset(60, 20, 3);  // outside: untouched
  fb.paint(20, 20, 12, 12);
  EXPECT_EQ(CountColour(fb, 12, 10, 10, 50, 40), 41 * 31);
  EXPECT_EQ(CountColour(fb, 3), 1);
  EXPECT_EQ(fb.point(60, 20), 3);
  EXPECT_EQ(fb.point(9, 9), 0);
  EXPECT_EQ(fb.point(51, 25), 0);
}

TEST(Paint, FillColourMayDifferFromTheBorder) {
  Framebuffer fb(NoFonts());
  fb.box(10, 10, 50, 40, 12, false);
  fb.paint(30, 30, 9, 12);
  EXPECT_EQ(CountColour(fb, 9), 39 * 29);
  EXPECT_EQ(CountColour(fb, 12), 2 * 41 + 2 * 29);
  // A second fill of the same region in the fill colour changes nothing.
  fb.paint(30, 30, 9, 12);
  EXPECT_EQ(CountColour(fb, 9), 39 * 29);
}

TEST(Paint, DiagonalOutlineDoesNotLeak) {
  Framebuffer fb(NoFonts());
  // A diamond drawn with diagonal lines: its pixels touch only at corners.
  fb.line(100, 50, 150, 100, 14);
  fb.line(150, 100, 100, 150, 14);
  fb.line(100, 150, 50, 100, 14);
  fb.line(50, 100, 100, 50, 14);
  fb.paint(100, 100, 14, 14);
  EXPECT_EQ(fb.point(100, 100), 14);
  EXPECT_EQ(fb.point(75, 100), 14);
  EXPECT_EQ(CountColour(fb, 14, 0, 0, 49, 349), 0);
  EXPECT_EQ(CountColour(fb, 14, 151, 0, 639, 349), 0);
  EXPECT_EQ(fb.point(60, 60), 0);
}

TEST(Paint, StartOnBorderOrOffPageDoesNothingAndOpenPageFillsAll) {
  Framebuffer fb(NoFonts());
  fb.box(10, 10, 50, 40, 12, false);
  fb.paint(10, 20, 5, 12);
  fb.paint(-1, 20, 5, 12);
  fb.paint(20, 9999, 5, 12);
  EXPECT_EQ(CountColour(fb, 5), 0);
  fb.paint(0, 0, 5, 12);  // everything outside the box
  EXPECT_EQ(CountColour(fb, 5), 640 * 350 - 41 * 31);
  EXPECT_EQ(fb.point(30, 30), 0);
}

TEST(Paint, MonoBorderMatchesAnyNonZeroColour) {
  Framebuffer::Options o = NoFonts();
  o.ega = o.cga = false;
  Framebuffer fb(o);
  ASSERT_EQ(fb.mode(), VideoMode::Mono640x200);
  fb.box(10, 10, 50, 40, 4, false);  // drawn as 15
  fb.paint(20, 20, 7, 9);            // border 9 means 15 here
  EXPECT_EQ(CountColour(fb, 15), 41 * 31);
  EXPECT_EQ(fb.point(5, 5), 0);
}

}  // namespace
}  // namespace toka
