// Text kept in the cells and rasterised when its pixels are needed gives
// the same pictures as text drawn the moment it is printed.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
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
      {"cls and 43 rows",
       [](Framebuffer& fb) {
         fb.cls();
         PrintAt(fb, 40, 3, "small font", 15, 1);
         fb.setTextRows(43);
         PrintAt(fb, 43, 1, "row 43", 14, 4);
         fb.box(0, 340, 50, 349, 2, false);
       }},
  };
  return steps;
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

}  // namespace
}  // namespace toka
