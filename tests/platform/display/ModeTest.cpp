/*
 * Checks the state around the drawing calls: which video modes a Framebuffer accepts, the page
 * size, pages and text rows that follow from the mode, the palette, and the revision number that
 * tells whether the visible picture changed. Drawing goes to one page while another may be shown,
 * so some tests read both point(), which looks at the drawing page, and visiblePixels(). The last
 * tests cover the mapping of colours in mono and the repeatability of a mixed drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DisplayTestUtil.h"

namespace toka {
namespace {

using testing::CountColour;
using testing::NoFonts;

TEST(Mode, OnlyOfferedModesAreAccepted) {
  struct Case {
    bool ega, cga;
    bool egaOk, cgaOk;
    VideoMode initial;
  };
  // The initial mode is the first one offered in the order EGA, CGA, mono. Mono needs no option,
  // so it is left when both others are off.
  const Case cases[] = {
      {true, true, true, true, VideoMode::Ega640x350},
      {false, true, false, true, VideoMode::Cga640x200},
      {false, false, false, false, VideoMode::Mono640x200},
      {true, false, true, false, VideoMode::Ega640x350},
  };
  for (const Case& c : cases) {
    Framebuffer::Options o = NoFonts();
    o.ega = c.ega;
    o.cga = c.cga;
    Framebuffer fb(o);
    EXPECT_EQ(fb.mode(), c.initial);
    EXPECT_EQ(fb.setMode(VideoMode::Ega640x350), c.egaOk);
    EXPECT_EQ(fb.setMode(VideoMode::Cga640x200), c.cgaOk);
    EXPECT_TRUE(fb.setMode(VideoMode::Mono640x200));
    EXPECT_EQ(fb.mode(), VideoMode::Mono640x200);
  }
}

TEST(Mode, SizesPagesAndTextRowsFollowTheMode) {
  struct Case {
    VideoMode mode;
    int maxRows;
    int height;
    bool twoPages, rows43;
  };
  // The first two cases differ only in maxRows: 43 rows need both the 350-line mode and an option
  // that allows them. A second page also exists only in that mode.
  const Case cases[] = {
      {VideoMode::Ega640x350, 43, 350, true, true},
      {VideoMode::Ega640x350, 25, 350, true, false},
      {VideoMode::Cga640x200, 43, 200, false, false},
      {VideoMode::Mono640x200, 43, 200, false, false},
  };
  for (const Case& c : cases) {
    Framebuffer::Options o = NoFonts();
    o.maxRows = c.maxRows;
    Framebuffer fb(o);
    ASSERT_TRUE(fb.setMode(c.mode));
    EXPECT_EQ(fb.width(), 640);
    EXPECT_EQ(fb.height(), c.height);
    EXPECT_EQ(fb.setPages(1, 1), c.twoPages);
    EXPECT_FALSE(fb.setPages(2, 0));
    EXPECT_FALSE(fb.setPages(0, -1));
    EXPECT_EQ(fb.setTextRows(43), c.rows43);
    // A refused row count must leave the old one standing, so this reads 25 wherever 43 was turned
    // down.
    EXPECT_EQ(fb.textRows(), c.rows43 ? 43 : 25);
    EXPECT_FALSE(fb.setTextRows(30));
    EXPECT_TRUE(fb.setTextRows(25));
    EXPECT_EQ(fb.textRows(), 25);
  }
}

TEST(Mode, HiddenPageDrawingLeavesThePictureAlone) {
  Framebuffer fb(NoFonts());
  // The first argument is the page drawn on, the second the page shown.
  ASSERT_TRUE(fb.setPages(1, 0));
  const std::uint64_t rev = fb.revision();
  fb.box(0, 0, 639, 349, 5, true);
  fb.print("x", false);
  // The revision stands for the visible picture only, so neither the box nor the text on page 1
  // may raise it. Showing that page below does.
  EXPECT_EQ(fb.revision(), rev);
  EXPECT_EQ(fb.point(10, 10), 5);
  EXPECT_EQ(fb.visiblePixels()[10 * 640 + 10], 0);
  ASSERT_TRUE(fb.setPages(1, 1));
  EXPECT_GT(fb.revision(), rev);
  EXPECT_EQ(fb.visiblePixels()[10 * 640 + 10], 5);
  const std::uint64_t shown = fb.revision();
  fb.pset(1, 1, 3);
  EXPECT_GT(fb.revision(), shown);
}

TEST(Palette, MapsAttributesToStandardColours) {
  Framebuffer fb(NoFonts());
  struct Case {
    int index;
    std::uint32_t rgb;
  };
  const Case standard[] = {{0, 0x000000}, {1, 0x0000AA},  {6, 0xAA5500},  {7, 0xAAAAAA},
                           {8, 0x555555}, {12, 0xFF5555}, {14, 0xFFFF55}, {15, 0xFFFFFF}};
  for (const Case& c : standard) EXPECT_EQ(fb.rgb(c.index), c.rgb) << c.index;
  fb.pset(3, 3, 1);
  const std::uint64_t rev = fb.revision();
  fb.setPalette(1, 14);
  // No pixel changes here, but the picture looks different, so the revision has to rise all the
  // same.
  EXPECT_GT(fb.revision(), rev);
  EXPECT_EQ(fb.rgb(1), 0xFFFF55u);
  EXPECT_EQ(fb.point(3, 3), 1);  // pixels keep the attribute
  fb.setPalette(1, 16);          // out of range: ignored
  fb.setPalette(-1, 3);
  EXPECT_EQ(fb.rgb(1), 0xFFFF55u);
  ASSERT_TRUE(fb.setMode(VideoMode::Ega640x350));  // a new mode resets the palette
  EXPECT_EQ(fb.rgb(1), 0x0000AAu);
}

TEST(Mono, AnyNonZeroColourIsWhite) {
  Framebuffer::Options o = NoFonts();
  o.ega = o.cga = false;
  Framebuffer fb(o);
  fb.pset(0, 0, 4);
  fb.line(0, 1, 9, 1, 9);
  fb.box(0, 2, 9, 2, 0, true);
  fb.circle(100, 100, 20, 2);
  EXPECT_EQ(fb.point(0, 0), 15);
  EXPECT_EQ(CountColour(fb, 15, 0, 1, 9, 1), 10);
  // Attributes 0 and 15 together must account for all 128000 pixels, which proves that no drawing
  // call stored its colour unmapped.
  EXPECT_EQ(CountColour(fb, 15) + CountColour(fb, 0), 640 * 200);
  EXPECT_EQ(fb.rgb(15), 0xFFFFFFu);
  EXPECT_EQ(fb.rgb(0), 0u);
  // XOR with a coloured block still toggles between the two colours.
  const PixelBlock block{2, 1, {7, 0}};
  fb.putXor(0, 0, block);
  EXPECT_EQ(fb.point(0, 0), 0);
  fb.putXor(0, 0, block);
  EXPECT_EQ(fb.point(0, 0), 15);
}

TEST(Determinism, SameCallsGiveSamePixels) {
  auto draw = [](Framebuffer& fb) {
    fb.circle(200, 150, 77.3, 9, 0.3, 5.1, 0.81);
    fb.paint(200, 150, 3, 9);
    fb.line(-30, 400, 700, -20, 12, 0xC3C3);
    fb.circle(400, 100, 60, 10);
    fb.paint(400, 100, 10, 10);
    fb.print("determinism", true);
  };
  Framebuffer a{Framebuffer::Options{}}, b{Framebuffer::Options{}};
  // The second framebuffer is drawn after the first, so anything kept from the first drawing that
  // altered a later one would show as a difference.
  draw(a);
  draw(b);
  EXPECT_TRUE(std::equal(a.visiblePixels(), a.visiblePixels() + 640 * 350, b.visiblePixels()));
}

}  // namespace
}  // namespace toka
