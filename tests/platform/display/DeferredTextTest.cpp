// Text kept in the cells and rasterised when its pixels are needed gives
// the same pictures as text drawn the moment it is printed.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "../../support/TempDir.h"
#include "DisplayTestUtil.h"

namespace toka {
namespace {

struct Step {
  const char* name;
  std::function<void(Framebuffer&)> run;
};

void PrintAt(Framebuffer& fb, int row, int column, const std::string& text, int fg, int bg) {
  fb.setTextColour(fg, bg);
  fb.locate(row, column);
  fb.print(text, false);
}

// A mixed sequence over both pages; every step leaves text pending in the
// deferred framebuffer for the next one to draw over, read or show.
const std::vector<Step>& Steps() {
  static const std::vector<Step> steps = {
      {"text", [](Framebuffer& fb) { PrintAt(fb, 3, 5, "TOKA STATION LIST", 14, 1); }},
      {"line over text", [](Framebuffer& fb) { fb.line(20, 30, 200, 40, 12); }},
      {"dashed line across rows", [](Framebuffer& fb) { fb.line(100, 0, 110, 349, 10, 0xF0F0); }},
      {"polyline through text",
       [](Framebuffer& fb) {
         PrintAt(fb, 5, 30, "UNDER THE CHAIN", 13, 0);
         const PixelPoint chain[] = {{230, 50}, {300, 75}, {250, 90}, {400, 62}};
         fb.polyline(chain, 4, 3, 0xFF00);
       }},
      {"text over graphics",
       [](Framebuffer& fb) {
         fb.box(300, 100, 420, 160, 2, true);
         PrintAt(fb, 8, 38, "over the box", 15, 0);
       }},
      {"text wrapping off column 80",
       [](Framebuffer& fb) { PrintAt(fb, 10, 75, "WRAPPED", 7, 4); }},
      {"get and xor put over text",
       [](Framebuffer& fb) {
         PrintAt(fb, 12, 1, "xor me", 11, 5);
         const PixelBlock b = fb.get(0, 154, 47, 167);
         fb.putXor(4, 158, b);
       }},
      {"circle and fill through text",
       [](Framebuffer& fb) {
         PrintAt(fb, 14, 10, "IN THE CIRCLE", 9, 0);
         fb.circle(130, 190, 30, 13);
         fb.paint(130, 190, 6, 13);
       }},
      {"large fill reaching text",
       [](Framebuffer& fb) {
         PrintAt(fb, 20, 2, "under a big fill", 15, 0);
         fb.box(0, 250, 639, 300, 4, false);
         fb.paint(320, 275, 3, 4);
       }},
      {"point and pset on text",
       [](Framebuffer& fb) {
         PrintAt(fb, 5, 60, "pset", 10, 0);
         fb.pset(fb.point(480, 60) ? 481 : 482, 60, 9);
       }},
      {"scroll with text pending",
       [](Framebuffer& fb) {
         PrintAt(fb, 24, 1, "next to last", 14, 0);
         PrintAt(fb, 25, 70, "last row", 12, 1);
         fb.print("", true);
       }},
      {"page switch",
       [](Framebuffer& fb) {
         fb.setPages(1, 0);
         PrintAt(fb, 2, 2, "hidden page", 15, 2);
         fb.line(0, 20, 639, 20, 14);
         PrintAt(fb, 2, 30, "after the line", 13, 0);
         fb.setPages(1, 1);
       }},
      {"text over the shown page, then back",
       [](Framebuffer& fb) {
         PrintAt(fb, 6, 6, "shown", 10, 0);
         fb.setPages(0, 0);
         PrintAt(fb, 1, 1, "first page again", 11, 0);
       }},
      {"text boxed and rewritten",
       [](Framebuffer& fb) {
         // A status row boxed around the cells just printed, written again
         // and boxed again, then shorter.
         PrintAt(fb, 22, 1, std::string(75, 'P') + " Pos:", 15, 0);
         fb.box(0, 294, 599, 307, 11, false);
         PrintAt(fb, 22, 1, " Bcn:" + std::string(70, 'b'), 14, 0);
         fb.box(0, 294, 599, 307, 11, false);
         PrintAt(fb, 22, 10, "short", 13, 0);
         fb.box(72, 294, 111, 307, 12, false);
       }},
      {"lines through some glyph rows",
       [](Framebuffer& fb) {
         PrintAt(fb, 16, 1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789", 10,
                 0);
         fb.line(13, 215, 90, 215, 12);          // from inside a cell to inside another
         fb.line(96, 212, 159, 212, 9, 0xCCCC);  // dashed over whole cells
         fb.line(203, 210, 203, 222, 14);        // down one pixel column
         fb.line(240, 210, 300, 223, 5);         // shallow
         fb.line(320, 211, 326, 222, 6);         // steep
         fb.line(-5000000, 218, 5000000, 218, 3);
         PrintAt(fb, 16, 12, "again", 11, 0);  // a cell partly settled, written again
         fb.line(80, 216, 120, 216, 2);
       }},
      {"filled boxes over parts of cells",
       [](Framebuffer& fb) {
         PrintAt(fb, 17, 20, "FILLED OVER HERE", 15, 1);
         fb.box(163, 227, 221, 232, 4, true);  // cut cells at both ends
         fb.box(232, 229, 247, 236, 2, true);  // whole cells, some glyph rows
         fb.box(283, 224, 285, 240, 6, true);  // inside one column of cells
         PrintAt(fb, 17, 22, "X", 14, 0);
       }},
      {"arcs and radii over text",
       [](Framebuffer& fb) {
         PrintAt(fb, 18, 40, "ARC OVER THE TEXT HERE", 15, 0);
         fb.circle(380, 245, 25, 11, -0.5, -2.5);
         fb.circle(450, 250, 6, 10, 1.0, 4.0);
       }},
      {"xor put over cells partly settled",
       [](Framebuffer& fb) {
         PrintAt(fb, 19, 1, "XOR XOR XOR", 12, 0);
         fb.line(0, 258, 87, 258, 13);
         const PixelBlock b = fb.get(0, 252, 40, 256);
         fb.putXor(3, 257, b);
       }},
      {"cells partly settled, then scrolled",
       [](Framebuffer& fb) {
         PrintAt(fb, 25, 1, "BOTTOM LINE BEFORE THE SCROLL", 14, 0);
         fb.line(4, 340, 200, 340, 12);
         fb.line(30, 338, 60, 349, 10);
         fb.print("", true);
         fb.line(0, 327, 100, 327, 9);
       }},
      {"cells partly settled on a hidden page",
       [](Framebuffer& fb) {
         fb.setPages(1, 0);
         PrintAt(fb, 3, 1, "HIDDEN PAGE TEXT", 15, 0);
         fb.box(0, 28, 127, 41, 11, false);
         fb.setPages(0, 1);
         fb.line(0, 30, 127, 30, 12);
         fb.setPages(0, 0);
       }},
      {"cls and 43 rows",
       [](Framebuffer& fb) {
         fb.cls();
         PrintAt(fb, 40, 3, "small font", 15, 1);
         fb.setTextRows(43);
         PrintAt(fb, 43, 1, "row 43", 14, 4);
         fb.box(0, 340, 50, 349, 2, false);
       }},
      {"43 rows, framed and crossed",
       [](Framebuffer& fb) {
         PrintAt(fb, 41, 1, std::string(75, 'Q'), 15, 0);
         fb.box(0, 320, 599, 327, 11, false);
         fb.line(3, 322, 20, 322, 12);
         fb.line(600, 315, 700, 330, 12);
         fb.box(100, 321, 130, 325, 5, true);
         PrintAt(fb, 41, 3, "re", 10, 0);
       }},
  };
  return steps;
}

// The layout of so many rows, every row full of text in colours of its own.
void FillTextRows(Framebuffer& fb, int rows) {
  fb.setTextRows(rows);
  for (int r = 1; r <= rows; ++r)
    PrintAt(fb, r, 1, std::string(80, static_cast<char>('A' + r % 26)), 1 + r % 15, r % 3);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Both pages' pixels and the screenshot of the shown page.
std::string Picture(Framebuffer& fb, const test::TempDir& dir) {
  const std::string shot = dir.file("shot.png");
  EXPECT_TRUE(fb.writePng(shot));
  std::string all = ReadFile(shot);
  const int active = fb.activePage(), visible = fb.visiblePage();
  for (int page = 0; page < 2; ++page) {
    if (!fb.setPages(active, page)) continue;
    const std::uint8_t* px = fb.visiblePixels();
    all.append(reinterpret_cast<const char*>(px),
               static_cast<std::size_t>(fb.width()) * fb.height());
  }
  fb.setPages(active, visible);
  return all;
}

TEST(DeferredText, GivesThePicturesOfImmediateDrawing) {
  test::TempDir dir;
  const std::vector<Step>& steps = Steps();
  // Each prefix of the sequence from a fresh pair, compared only at its
  // end, so that no comparison forces the pending text out early.
  for (std::size_t n = 1; n <= steps.size(); ++n) {
    Framebuffer::Options deferred, immediate;
    immediate.deferText = false;
    Framebuffer a(deferred), b(immediate);
    for (std::size_t i = 0; i < n; ++i) {
      steps[i].run(a);
      steps[i].run(b);
    }
    EXPECT_TRUE(Picture(a, dir) == Picture(b, dir)) << "after: " << steps[n - 1].name;
    for (int r = 1; r <= a.textRows(); ++r)
      for (int c = 1; c <= 80; ++c) ASSERT_EQ(a.charAt(r, c), b.charAt(r, c));
  }
}

// Short and long lines, solid and dashed, boxes and fills at random over a
// screen of text rewritten now and then: every glyph row a shape touches
// must be drawn before it, whatever the slope or where it ends.
TEST(DeferredText, RandomShapesOverTextGiveThePicturesOfImmediateDrawing) {
  test::TempDir dir;
  for (const int rows : {25, 43}) {
    Framebuffer::Options deferred, immediate;
    immediate.deferText = false;
    Framebuffer a(deferred), b(immediate);
    std::mt19937 random(rows);
    auto coordinate = [&random](int size) {
      return std::uniform_int_distribution<int>(-20, size + 20)(random);
    };
    for (Framebuffer* fb : {&a, &b}) fb->setTextRows(rows);
    for (int step = 0; step < 2000; ++step) {
      const int kind = static_cast<int>(random() % 8);
      const int x = coordinate(640), y = coordinate(350);
      const int dx = static_cast<int>(random() % 41) - 20,
                dy = static_cast<int>(random() % 41) - 20;
      const int colour = static_cast<int>(random() % 16);
      const std::string text(1 + random() % 79, static_cast<char>('!' + random() % 90));
      const int row = 1 + static_cast<int>(random() % rows),
                column = 1 + static_cast<int>(random() % 80);
      for (Framebuffer* fb : {&a, &b}) {
        switch (kind) {
          case 0:
          case 1:
            PrintAt(*fb, row, column, text, colour, 0);
            break;
          case 2:
            fb->line(x, y, x + dx, y + dy / 4, colour);
            break;
          case 3:
            fb->line(x, y, x + dx / 4, y + dy, colour, 0xF0F0);
            break;
          case 4:
            fb->line(x, y, x + 16 * dx, y + 8 * dy, colour);
            break;
          case 5:
            fb->box(x, y, x + dx, y + dy, colour, false);
            break;
          case 6:
            fb->box(x, y, x + dx, y + dy / 2, colour, true);
            break;
          case 7:
            fb->line(x, y, x + dx, y, colour);
            break;
        }
      }
    }
    EXPECT_TRUE(Picture(a, dir) == Picture(b, dir)) << rows << " rows";
  }
}

// Outlines settle their four edges together: edges on cell borders or
// inside cells, one pixel high or wide, over several text rows, below the
// last text row, and over cells settled in part before.
TEST(DeferredText, FramesOverTextGiveThePicturesOfImmediateDrawing) {
  struct Frame {
    int x1, y1, x2, y2;
  };
  const Frame frames[] = {
      {0, 294, 599, 307},    // around the cells of one row
      {599, 307, 0, 294},    // the same, corners swapped
      {3, 290, 604, 310},    // edges inside cells, across rows
      {8, 280, 15, 321},     // one column of cells, several rows
      {10, 300, 90, 300},    // one pixel high
      {45, 284, 45, 330},    // one pixel wide
      {17, 297, 21, 302},    // inside one cell
      {0, 0, 639, 349},      // the whole page
      {100, 336, 300, 349},  // down to the last pixel row
      {24, 308, 631, 308},   // the top glyph row of a row of cells
  };
  test::TempDir dir;
  for (const int rows : {25, 43}) {
    for (const Frame& f : frames) {
      Framebuffer::Options deferred, immediate;
      immediate.deferText = false;
      Framebuffer a(deferred), b(immediate);
      for (Framebuffer* fb : {&a, &b}) {
        FillTextRows(*fb, rows);
        fb->line(0, 301, 639, 301, 9);  // settles some cells before the frame
        fb->box(f.x1, f.y1, f.x2, f.y2, 12, false);
        PrintAt(*fb, 22, 30, "again", 14, 0);
        fb->box(f.x1 + 4, f.y1 + 1, f.x2 + 9, f.y2 - 2, 10, false);
      }
      EXPECT_TRUE(Picture(a, dir) == Picture(b, dir))
          << rows << " rows, frame " << f.x1 << "," << f.y1 << "," << f.x2 << "," << f.y2;
    }
  }
}

// Outlines drawn over pending cells keep their sides with the side cells
// until those are drawn, and those are often printed over first. Each
// sequence frames rows of text and then draws over, reads, prints over,
// scrolls or shows the side cells. The framed rows are 21 and 22 (pixel
// rows 280-307 at 14 pixels a row, 160-175 at 8).
TEST(DeferredText, FrameSidesKeptWithTheirCellsGiveThePicturesOfImmediateDrawing) {
  struct Sequence {
    const char* name;
    std::function<void(Framebuffer&, int)> run;  // with the glyph height
  };
  // The outline around columns first..last of a row, as the screens draw it.
  auto frame = [](Framebuffer& fb, int h, int row, int first, int last, int colour) {
    fb.box((first - 1) * 8, (row - 1) * h, last * 8 - 1, row * h - 1, colour, false);
  };
  const Sequence sequences[] = {
      {"row printed again whole",
       [&](Framebuffer& fb, int h) {
         frame(fb, h, 21, 1, 79, 11);
         PrintAt(fb, 21, 1, std::string(79, 'n'), 14, 0);
         frame(fb, h, 21, 1, 40, 11);
       }},
      {"row printed again but for one cell at either end",
       [&](Framebuffer& fb, int h) {
         frame(fb, h, 21, 1, 79, 11);
         PrintAt(fb, 21, 1, std::string(78, 'o'), 14, 0);
         frame(fb, h, 21, 3, 40, 12);
         PrintAt(fb, 21, 4, std::string(40, 'p'), 13, 0);
       }},
      {"row printed again from before the frame to past it",
       [&](Framebuffer& fb, int h) {
         frame(fb, h, 21, 3, 40, 12);
         PrintAt(fb, 21, 2, std::string(40, 'q'), 10, 0);
         frame(fb, h, 22, 5, 6, 9);
         PrintAt(fb, 22, 5, "rr", 11, 0);
       }},
      {"framed over cells settled in part, then another row drawn over",
       [&](Framebuffer& fb, int h) {
         fb.line(100, 20 * h, 130, 21 * h - 1, 12);
         frame(fb, h, 21, 1, 79, 11);
         fb.get(0, 19 * h, 639, 20 * h - 1);  // settles row 20 whole
         frame(fb, h, 20, 1, 79, 10);
         fb.line(0, 21 * h + 3, 639, 22 * h - 2, 13);
       }},
      {"row printed again between the sides",
       [&](Framebuffer& fb, int h) {
         frame(fb, h, 21, 1, 79, 11);
         PrintAt(fb, 21, 2, std::string(77, 'm'), 13, 0);
       }},
      {"sloped line through a side cell",
       [&](Framebuffer& fb, int h) {
         frame(fb, h, 21, 3, 40, 12);
         fb.line(10, 20 * h - 3, 30, 21 * h + 2, 10);
       }},
      {"solid and dashed lines along glyph rows of the sides",
       [&](Framebuffer& fb, int h) {
         frame(fb, h, 21, 1, 79, 11);
         fb.line(0, 20 * h + 3, 639, 20 * h + 3, 9);
         fb.line(0, 20 * h + 5, 639, 20 * h + 5, 10, 0xF0F0);
         fb.line(4, 20 * h + 4, 20, 20 * h + 4, 12);
       }},
      {"filled boxes over whole and cut side cells",
       [&](Framebuffer& fb, int h) {
         frame(fb, h, 21, 2, 60, 11);
         fb.box(8, 20 * h + 2, 15, 20 * h + 4, 4, true);
         fb.box(470, 20 * h + 1, 476, 21 * h + 3, 5, true);
       }},
      {"framed twice in other colours",
       [&](Framebuffer& fb, int h) {
         frame(fb, h, 21, 1, 79, 11);
         frame(fb, h, 21, 1, 40, 12);
         frame(fb, h, 21, 40, 79, 13);
       }},
      {"one cell framed, then its neighbours",
       [&](Framebuffer& fb, int h) {
         frame(fb, h, 21, 5, 5, 14);
         frame(fb, h, 21, 4, 6, 10);
       }},
      {"two rows framed, then scrolled",
       [&](Framebuffer& fb, int h) {
         frame(fb, h, 21, 1, 79, 11);
         frame(fb, h, 22, 10, 70, 12);
         fb.locate(fb.textRows(), 80);
         fb.print("xy", true);
         fb.line(0, 19 * h + 4, 639, 20 * h + 8, 9);
       }},
      {"side pixels read, captured and put back",
       [&](Framebuffer& fb, int h) {
         frame(fb, h, 21, 1, 79, 11);
         fb.pset(fb.point(0, 20 * h + 3) == 11 ? 1 : 2, 20 * h + 3, 14);
         const PixelBlock b = fb.get(624, 20 * h, 631, 21 * h - 1);
         fb.putXor(626, 20 * h + 2, b);
       }},
      {"fills bounded by the sides",
       [&](Framebuffer& fb, int h) {
         frame(fb, h, 21, 1, 3, 11);
         fb.box(1, 20 * h + 1, 22, 21 * h - 2, 0, true);
         fb.paint(10, 20 * h + 3, 6, 11);
         frame(fb, h, 22, 30, 31, 12);
         fb.box(233, 21 * h + 1, 246, 22 * h - 2, 0, true);
         fb.paintNear(240, 21 * h + 3, 5, 12, 240, 21 * h + 3, 40);
       }},
      {"framed on the hidden page, then shown",
       [&](Framebuffer& fb, int h) {
         fb.setPages(1, 0);
         PrintAt(fb, 21, 1, std::string(79, 'h'), 15, 0);
         frame(fb, h, 21, 1, 79, 11);
         fb.setPages(1, 1);
       }},
      {"outlines with edges inside cells, across rows",
       [&](Framebuffer& fb, int h) {
         fb.box(3, 20 * h, 100, 22 * h - 1, 12, false);
         fb.box(16, 20 * h + 2, 47, 21 * h + 1, 10, false);
         fb.box(56, 20 * h, 80, 21 * h - 1, 9, false);
         fb.line(0, 21 * h - 3, 120, 21 * h - 3, 14);
       }},
      {"framed over cells drawn over before",
       [&](Framebuffer& fb, int h) {
         fb.line(0, 20 * h + 2, 639, 20 * h + 2, 9);
         frame(fb, h, 21, 1, 79, 11);
         fb.line(2, 20 * h + 1, 2, 21 * h + 1, 12);
       }},
      {"framed, then cleared and in 43 rows",
       [&](Framebuffer& fb, int h) {
         frame(fb, h, 21, 1, 79, 11);
         fb.cls();
         PrintAt(fb, 21, 1, "after the clear", 15, 0);
         frame(fb, h, 21, 1, 15, 11);
         fb.setTextRows(fb.textRows() == 25 ? 43 : 25);
         PrintAt(fb, 21, 1, "other layout", 15, 0);
         frame(fb, fb.mode() == VideoMode::Ega640x350 && fb.textRows() == 25 ? 14 : 8, 21, 1, 12,
               11);
       }},
  };
  test::TempDir dir;
  for (const int rows : {25, 43}) {
    const int h = rows == 25 ? 14 : 8;
    for (const Sequence& q : sequences) {
      Framebuffer::Options deferred, immediate;
      immediate.deferText = false;
      Framebuffer a(deferred), b(immediate);
      for (Framebuffer* fb : {&a, &b}) {
        FillTextRows(*fb, rows);
        q.run(*fb, h);
      }
      EXPECT_TRUE(Picture(a, dir) == Picture(b, dir)) << rows << " rows: " << q.name;
    }
  }
}

}  // namespace
}  // namespace toka
