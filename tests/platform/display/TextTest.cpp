#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "DisplayTestUtil.h"

namespace toka {
namespace {

using testing::CountColour;
using testing::NoFonts;

// Colour-4 pixels of the cell at (row, column) as a bit string, top row first.
std::string CellBits(const Framebuffer& fb, int row, int column, int h) {
  std::string bits;
  for (int y = (row - 1) * h; y < row * h; ++y)
    for (int x = (column - 1) * 8; x < column * 8; ++x) bits += fb.point(x, y) == 4 ? '#' : '.';
  return bits;
}

TEST(Text, GlyphsLandInTheirCellInBothRowHeights) {
  struct Case {
    int rows, h, row, column;
  };
  const Case cases[] = {{25, 14, 3, 5}, {25, 14, 25, 80}, {43, 8, 43, 1}, {43, 8, 20, 41}};
  for (const Case& c : cases) {
    Framebuffer fb{Framebuffer::Options{}};
    ASSERT_TRUE(fb.setTextRows(c.rows));
    fb.setTextColour(4, 1);
    fb.locate(c.row, c.column);
    fb.print("A", false);
    EXPECT_EQ(fb.charAt(c.row, c.column), 'A');
    const int x0 = (c.column - 1) * 8, y0 = (c.row - 1) * c.h;
    // On the 640x350 display the background is palette entry 0 shown blue.
    const int fg = CountColour(fb, 4, x0, y0, x0 + 7, y0 + c.h - 1);
    const int bg = CountColour(fb, 0, x0, y0, x0 + 7, y0 + c.h - 1);
    EXPECT_GT(fg, 8) << c.rows << " rows";
    EXPECT_EQ(fg + bg, 8 * c.h);        // the whole cell is painted
    EXPECT_EQ(CountColour(fb, 4), fg);  // and nothing outside it
    EXPECT_EQ(fb.rgb(0), fb.rgb(1));
    // A different character has a different picture.
    const std::string a = CellBits(fb, c.row, c.column, c.h);
    fb.locate(c.row, c.column);
    fb.print("B", false);
    EXPECT_NE(CellBits(fb, c.row, c.column, c.h), a);
  }
}

TEST(Text, CodePageBytesHaveTheirOwnGlyphs) {
  Framebuffer fb{Framebuffer::Options{}};
  fb.setTextColour(4, 0);
  // o, degree, single and double box corners and lines, full block.
  const std::string chars = "o\xF8\xDA\xC9\xC4\xCD\xB3\xBA\xDB";
  for (int rows : {25, 43}) {
    const int h = rows == 25 ? 14 : 8;
    ASSERT_TRUE(fb.setTextRows(rows));
    fb.print(chars, false);
    std::vector<std::string> cells;
    for (int i = 1; i <= static_cast<int>(chars.size()); ++i)
      cells.push_back(CellBits(fb, 1, i, h));
    for (std::size_t i = 0; i < cells.size(); ++i)
      for (std::size_t j = i + 1; j < cells.size(); ++j)
        EXPECT_NE(cells[i], cells[j]) << rows << " rows: " << i << " vs " << j;
    EXPECT_EQ(cells.back(), std::string(8 * h, '#'));  // 219 is the full block
    EXPECT_EQ(fb.charAt(1, 2), 0xF8);
  }
}

TEST(Text, PrintAdvancesWrapsAndMovesToNextRow) {
  Framebuffer fb(NoFonts());
  fb.locate(2, 78);
  fb.print("abc", false);
  EXPECT_EQ(fb.charAt(2, 78), 'a');
  EXPECT_EQ(fb.charAt(2, 80), 'c');
  EXPECT_EQ(fb.cursorRow(), 2);
  fb.print("d", true);  // the wrap happens only with the next character
  EXPECT_EQ(fb.charAt(3, 1), 'd');
  EXPECT_EQ(fb.cursorRow(), 4);
  EXPECT_EQ(fb.cursorColumn(), 1);
  fb.print(std::string(80, 'x'), true);  // exactly one row: no blank row after it
  EXPECT_EQ(fb.cursorRow(), 5);
  fb.locate(99, -3);  // clamped to the grid
  EXPECT_EQ(fb.cursorRow(), 25);
  EXPECT_EQ(fb.cursorColumn(), 1);
  EXPECT_EQ(fb.charAt(0, 1), ' ');
  EXPECT_EQ(fb.charAt(1, 81), ' ');
}

TEST(Text, PassingTheLastRowScrollsTextAndPixels) {
  struct Case {
    VideoMode mode;
    int rows, h;
  };
  const Case cases[] = {{VideoMode::Ega640x350, 25, 14},
                        {VideoMode::Ega640x350, 43, 8},
                        {VideoMode::Cga640x200, 25, 8}};
  for (const Case& c : cases) {
    Framebuffer fb{Framebuffer::Options{}};
    ASSERT_TRUE(fb.setMode(c.mode));
    ASSERT_TRUE(fb.setTextRows(c.rows));
    fb.setTextColour(4, 0);
    for (int r = 1; r <= c.rows; ++r) {
      fb.locate(r, 1);
      fb.print(std::string(1, static_cast<char>('A' + r % 26)), false);
    }
    const std::string row2 = CellBits(fb, 2, 1, c.h);
    // A full last row leaves the screen still; the newline scrolls it.
    fb.locate(c.rows, 1);
    fb.print(std::string(80, '='), false);
    EXPECT_EQ(fb.charAt(1, 1), 'A' + 1);
    fb.print("", true);
    EXPECT_EQ(fb.charAt(1, 1), 'A' + 2) << c.rows;
    EXPECT_EQ(CellBits(fb, 1, 1, c.h), row2);
    EXPECT_EQ(fb.charAt(c.rows - 1, 80), '=');
    EXPECT_EQ(fb.charAt(c.rows, 1), ' ');
    EXPECT_EQ(CountColour(fb, 4, 0, (c.rows - 1) * c.h, 639, c.rows * c.h - 1), 0);
    EXPECT_EQ(fb.cursorRow(), c.rows);
  }
}

TEST(Text, DumpShowsTheVisiblePageWithTrailingBlanksCut) {
  Framebuffer fb(NoFonts());
  fb.locate(1, 3);
  fb.print("HELLO   ", false);
  fb.locate(3, 1);
  fb.print("x", false);
  const std::string dump = fb.textDump();
  EXPECT_EQ(dump.substr(0, 11), "  HELLO\n\nx\n");
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 24);
  // Text on the hidden page shows only once that page is shown.
  ASSERT_TRUE(fb.setPages(1, 0));
  fb.locate(1, 1);
  fb.print("page one", false);
  EXPECT_EQ(fb.charAt(1, 1), 'p');
  EXPECT_EQ(fb.textDump().substr(0, 7), "  HELLO");
  ASSERT_TRUE(fb.setPages(0, 1));
  EXPECT_EQ(fb.textDump().substr(0, 8), "page one");
  EXPECT_EQ(fb.charAt(1, 3), 'H');
}

TEST(Text, MissingFontsKeepCellsButDrawNoGlyphs) {
  Framebuffer fb(NoFonts());
  fb.setTextColour(4, 0);
  fb.print("HELLO \xF8", true);
  EXPECT_EQ(fb.textDump().substr(0, 7), "HELLO \xF8");
  EXPECT_EQ(CountColour(fb, 4), 0);
  EXPECT_EQ(fb.cursorRow(), 2);
}

TEST(Text, ClsAndNewLayoutsClearTextAndPixels) {
  Framebuffer fb{Framebuffer::Options{}};
  fb.box(0, 0, 639, 349, 2, true);
  fb.locate(5, 5);
  fb.print("abc", false);
  fb.cls();
  EXPECT_EQ(fb.charAt(5, 5), ' ');
  EXPECT_EQ(CountColour(fb, 0), 640 * 350);
  EXPECT_EQ(fb.cursorRow(), 1);
  EXPECT_EQ(fb.cursorColumn(), 1);
  fb.print("abc", false);
  ASSERT_TRUE(fb.setTextRows(43));
  EXPECT_EQ(fb.textRows(), 43);
  EXPECT_EQ(fb.charAt(1, 1), ' ');
  EXPECT_EQ(CountColour(fb, 0), 640 * 350);
}

}  // namespace
}  // namespace toka
