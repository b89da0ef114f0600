#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/SameScreen.h"
#include "map/symbols/DrawString.h"
#include "map/symbols/SymbolTables.h"
#include "platform/display/Framebuffer.h"

namespace toka {
namespace {

// Lines of other colours and text not yet rasterised where the strings draw.
void Background(Framebuffer& fb) {
  fb.cls();
  fb.line(60, 100, 140, 100, 9);
  fb.line(100, 60, 100, 140, 12);
  fb.box(85, 85, 115, 115, 14, false);
  fb.setTextColour(7, 0);
  fb.locate(7, 11);
  fb.print("W1AW-9 >", false);
}

// A traced string draws its joined lines of one colour as polylines; the
// interpreter ("ta0" in front) draws them one by one. The screens must be
// the same for the symbol glyphs, strings that change colour within a
// chain, blank and returning moves, chains that cross themselves or run
// back over a line of another colour, and chains too long for one run.
TEST(DrawChain, PolylinesDrawWhatTheLinesDraw) {
  std::vector<std::string> strings = {
      "u6l2r2d2l9h1r2fg3r5e3",
      "m-14,-2u3rd3u3r4d3u3r4d3u3r2f3",
      "l22u6r4d3u3r4d3u3r4d3u3r4d3u3r3f3",
      "l10u2m-9,-2l2ng2ne2nh2nf2r2m+9,-2u4l10r22",
      "c12bll11dr11",
      "c4r8c9l8",
      "r5c4r5c4r5",
      "r6d6l6u6e3f3",
      "nr4nd4nl4nu4br6r2",
      "bm+3,+3r0u0",
      "c0bm-3,+2u3e2f2d3bm-4,-2c0r3",
  };
  std::string longChain;
  for (int i = 0; i < 45; ++i) longChain += i % 2 ? "r1" : "d1";
  strings.push_back(longChain);
  for (const std::string_view glyph : kGlyphs) strings.emplace_back(glyph);
  const VideoMode modes[] = {VideoMode::Ega640x350, VideoMode::Mono640x200};
  struct Start {
    double x, y;
    int colour;
  } starts[] = {{100, 100, 15}, {96, 104, 2}, {0, 3, 15}, {636, 198, 10}};
  Framebuffer::Options o;
  Framebuffer chains(o), lines(o);
  for (VideoMode mode : modes) {
    for (const std::string& text : strings) {
      const DrawProgram known(text), interpreted("ta0" + text);
      for (const Start& st : starts) {
        for (Framebuffer* fb : {&chains, &lines}) {
          fb->setMode(mode);
          Background(*fb);
        }
        Pen pa, pb;
        pa.x = pb.x = st.x, pa.y = pb.y = st.y, pa.colour = pb.colour = st.colour;
        known.Run(chains, pa);
        interpreted.Run(lines, pb);
        EXPECT_TRUE(test::SameScreen(chains, lines))
            << text << " from " << st.x << "," << st.y << " mode " << static_cast<int>(mode);
        EXPECT_EQ(pa.x, pb.x) << text;
        EXPECT_EQ(pa.y, pb.y) << text;
        EXPECT_EQ(pa.colour, pb.colour) << text;
      }
    }
  }
}

}  // namespace
}  // namespace toka
