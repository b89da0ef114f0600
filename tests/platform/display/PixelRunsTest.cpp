#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/SameScreen.h"
#include "platform/display/Framebuffer.h"

namespace toka {
namespace {

using KeptRun = Display::PixelRun;

// Lines and text still pending, so that runs drawn over cells show
// whether the text under them was settled first.
void TextAndLines(Framebuffer& fb, bool text = true) {
  fb.cls();
  fb.line(0, 0, fb.width() - 1, fb.height() - 1, 9);
  fb.box(30, 20, 90, 60, 4, false);
  fb.setTextColour(14, 1);
  for (int r = 1; text && r <= fb.textRows(); r += 2) {
    fb.locate(r, 1);
    fb.print(std::string(80, 'M'), false);
  }
}

Display::PixelRuns Runs(const std::vector<KeptRun>& runs) {
  Display::PixelRuns out{runs.data(), runs.size(), 0, 0, -1, -1};
  for (const KeptRun& r : runs) {
    const int right = r.dx + r.length - 1;
    if (out.right < out.left) out.left = r.dx, out.top = r.dy, out.right = right, out.bottom = r.dy;
    out.left = std::min<int>(out.left, r.dx), out.right = std::max(out.right, right);
    out.top = std::min<int>(out.top, r.dy), out.bottom = std::max<int>(out.bottom, r.dy);
  }
  return out;
}

// Runs of every length the writer treats apart (1, 2-3, 4-7, 8-15, 16 and
// more), in the pen's colour and in their own (mono maps both), over
// pending text, overlapping each other, and cut by every page edge: the
// same screen as setting their pixels one by one.
TEST(PixelRuns, DrawnAsTheirPixelsOneByOne) {
  const std::vector<KeptRun> runs = {{0, 0, 1, KeptRun::kPenColour},
                                     {1, 0, 2, 3},
                                     {-3, 1, 3, KeptRun::kPenColour},
                                     {0, 2, 4, 12},
                                     {2, 3, 7, 0},
                                     {-5, 4, 8, KeptRun::kPenColour},
                                     {-1, 5, 15, 7},
                                     {0, 6, 16, 9},
                                     {-20, 7, 40, KeptRun::kPenColour},
                                     {3, 2, 5, KeptRun::kPenColour},  // over an earlier run
                                     {-8, -9, 17, 10},
                                     {4, -1, 1, 15}};
  const Display::PixelRuns all = Runs(runs);
  const VideoMode modes[] = {VideoMode::Ega640x350, VideoMode::Cga640x200, VideoMode::Mono640x200};
  Framebuffer::Options o;
  Framebuffer fast(o), slow(o);
  for (VideoMode mode : modes) {
    fast.setMode(mode);
    slow.setMode(mode);
    const int w = fast.width(), h = fast.height();
    const int places[][2] = {{60, 40}, {20, 9},      {3, 100},     {w - 10, 50},
                             {300, 0}, {300, h - 3}, {w + 30, 50}, {-40, h - 1}};
    for (int pen : {13, 0, 15}) {
      TextAndLines(fast);
      TextAndLines(slow);
      for (const auto& p : places) {
        fast.drawRuns(p[0], p[1], all, pen);
        slow.Display::drawRuns(p[0], p[1], all, pen);
      }
      ASSERT_TRUE(test::SameScreen(fast, slow)) << int(mode) << " pen " << pen;
    }
  }
}

// A known region is filled as a fill from its start fills it, only where
// that is certain: nothing of the border's colour in it, on the page, and
// a border colour the pixels hold as it is given.
TEST(PixelRuns, KnownRegionFilledOnlyWhereTheFillWouldFillIt) {
  // The inside of a box outline drawn at (100, 100) in colour 12.
  std::vector<KeptRun> inside;
  for (int dy = 1; dy < 10; ++dy) inside.push_back({1, static_cast<std::int16_t>(dy), 18, 0});
  const Display::PixelRuns region = Runs(inside);
  struct Case {
    const char* what;
    VideoMode mode;
    int x, y;          // where the outline stands
    int strayColour;   // a pixel inside the outline before the fill (-1 none)
    int fill, border;  // the fill's colours
    PixelPoint start;  // from (x, y)
    bool filled;       // fillKnownRegion takes it
    bool text = true;  // pending text under the region (white in mono)
  };
  const Case cases[] = {
      {"clean", VideoMode::Ega640x350, 100, 100, -1, 12, 12, {5, 5}, true},
      {"other colours inside", VideoMode::Ega640x350, 100, 100, 3, 12, 12, {5, 5}, true},
      {"fill colour apart", VideoMode::Ega640x350, 100, 100, -1, 9, 12, {5, 5}, true},
      {"border colour inside", VideoMode::Ega640x350, 100, 100, 12, 12, 12, {5, 5}, false},
      {"start on the border colour", VideoMode::Ega640x350, 100, 100, 12, 12, 12, {7, 4}, true},
      {"off the page", VideoMode::Ega640x350, 630, 100, -1, 12, 12, {5, 5}, false},
      {"mono, border held as 15",
       VideoMode::Mono640x200,
       100,
       100,
       -1,
       12,
       12,
       {5, 5},
       false,
       false},
      {"mono, white", VideoMode::Mono640x200, 100, 100, -1, 15, 15, {5, 5}, true, false},
      {"mono, white over text", VideoMode::Mono640x200, 100, 100, -1, 15, 15, {5, 5}, false},
      {"border beyond the colours", VideoMode::Ega640x350, 100, 100, -1, 12, 28, {5, 5}, false},
  };
  Framebuffer::Options o;
  Framebuffer known(o), painted(o);
  for (const Case& c : cases) {
    for (Framebuffer* fb : {&known, &painted}) {
      fb->setMode(c.mode);
      TextAndLines(*fb, c.text);
      fb->box(c.x, c.y, c.x + 19, c.y + 10, c.border, false);
      if (c.strayColour >= 0) fb->pset(c.x + 7, c.y + 4, c.strayColour);
    }
    const bool took = known.fillKnownRegion(c.x, c.y, c.start, region, c.fill, c.border);
    EXPECT_EQ(took, c.filled) << c.what;
    // Where it took the fill, the screen is the plain fill's; where it did
    // not, nothing was drawn.
    if (took) painted.paint(c.x + c.start.x, c.y + c.start.y, c.fill, c.border);
    EXPECT_TRUE(test::SameScreen(known, painted)) << c.what;
  }
}

}  // namespace
}  // namespace toka
