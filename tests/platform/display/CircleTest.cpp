/*
 * Draws circles, arcs and pie slices and checks chosen pixels rather than whole pictures. The
 * table tests draw one shape per fresh framebuffer and pass its probes to ExpectProbes, which is
 * lenient about lit points and exact about clear ones. The remaining tests flood an outline to
 * show that it has no gaps, then try radii and angles far outside the page or not finite.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DisplayTestUtil.h"

namespace toka {
namespace {

using testing::CountColour;
using testing::NoFonts;

constexpr double kPi = 3.141592653589793;

struct Probe {
  int x, y;
  bool lit;
};

// A lit probe accepts the outline passing through its 3x3 neighbourhood
// (rasterisation may round either way); an unlit one must be clear itself.
void ExpectProbes(const Framebuffer& fb, const std::vector<Probe>& probes, const char* what) {
  for (const Probe& p : probes) {
    // Fewer than nine pixels of colour 0 means that at least one of the nine is drawn.
    const bool near = CountColour(fb, 0, p.x - 1, p.y - 1, p.x + 1, p.y + 1) < 9;
    if (p.lit)
      EXPECT_TRUE(near) << what << " at " << p.x << "," << p.y;
    else
      EXPECT_EQ(fb.point(p.x, p.y), 0) << what << " at " << p.x << "," << p.y;
  }
}

TEST(Circle, AspectSetsTheRadiiAsDocumented) {
  struct Case {
    const char* what;
    VideoMode mode;
    double aspect;
    std::vector<Probe> probes;  // centre (320,100), r = 80
  };
  // Default on 350 lines: 4/3 * 350/640 = 0.729, y radius 58.3.
  // Default on 200 lines: 0.4167, y radius 33.3.
  const Case cases[] = {
      {"default 350",
       VideoMode::Ega640x350,
       -1,
       {{400, 100, true},
        {240, 100, true},
        {320, 42, true},
        {320, 158, true},
        {320, 20, false},
        {320, 100, false},
        {320, 41, false}}},
      {"default 200",
       VideoMode::Cga640x200,
       -1,
       {{400, 100, true}, {240, 100, true}, {320, 67, true}, {320, 133, true}, {320, 42, false}}},
      {"round", VideoMode::Ega640x350, 1, {{400, 100, true}, {320, 20, true}, {320, 180, true}}},
      {"tall",
       VideoMode::Ega640x350,
       2,
       {{320, 20, true}, {320, 180, true}, {360, 100, true}, {400, 100, false}}},
      {"flat",
       VideoMode::Ega640x350,
       0.5,
       {{400, 100, true}, {320, 60, true}, {320, 140, true}, {320, 20, false}}},
  };
  for (const Case& c : cases) {
    Framebuffer fb(NoFonts());
    ASSERT_TRUE(fb.setMode(c.mode));
    // The mode must be set first, as the default aspect (-1) depends on its line count. Up to 1
    // the aspect scales the y radius: 0.5 gives 40, lighting (320,60). Above 1 it divides the x
    // radius: 2 gives 40, lighting (360,100).
    fb.circle(320, 100, 80, 14, 0, 2 * kPi, c.aspect);
    ExpectProbes(fb, c.probes, c.what);
  }
}

TEST(Circle, ArcsRunCounterClockwiseAndNegativeAnglesAddRadii) {
  struct Case {
    const char* what;
    double start, end;
    std::vector<Probe> probes;  // centre (320,175), r = 100, aspect 1
  };
  // Angles start at east, and y grows downwards, so kPi / 2 is (320,75) and 45 degrees is (320 +
  // 70.7, 175 - 70.7), or about (391,104). A start beyond the end wraps through 0.
  const Case cases[] = {
      {"first quadrant",
       0,
       kPi / 2,
       {{420, 175, true},
        {320, 75, true},
        {391, 104, true},
        {220, 175, false},
        {320, 275, false},
        {391, 246, false}}},
      {"through east",
       3 * kPi / 2,
       kPi / 2,
       {{420, 175, true}, {320, 75, true}, {320, 275, true}, {220, 175, false}}},
      {"lower half", 3.1, 0, {{320, 275, true}, {220, 175, true}, {320, 75, false}}},
      {"pie slice",
       -kPi / 2,
       -kPi,
       {{320, 75, true},
        {220, 175, true},
        {320, 130, true},
        {270, 175, true},
        {370, 175, false},
        {420, 175, false}}},
  };
  for (const Case& c : cases) {
    Framebuffer fb(NoFonts());
    fb.circle(320, 175, 100, 10, c.start, c.end, 1);
    ExpectProbes(fb, c.probes, c.what);
  }
}

TEST(Circle, OutlineIsClosedSoAFillStaysInside) {
  Framebuffer fb(NoFonts());
  fb.circle(320, 175, 100, 13);
  fb.paint(320, 175, 13, 13);
  const double area = kPi * 100 * 100 * (4.0 / 3.0 * 350 / 640);
  // The outline has the fill's colour and is counted too. The ellipse covers about 22907 pixels; a
  // leak would flood towards the page's 224000.
  const int filled = CountColour(fb, 13);
  EXPECT_NEAR(filled, area, area * 0.04);
  EXPECT_EQ(fb.point(320, 60), 0);
  EXPECT_EQ(fb.point(0, 0), 0);
}

TEST(Circle, HugeOrDegenerateCirclesAreSafe) {
  Framebuffer fb(NoFonts());
  fb.circle(320, 175, 0, 5);  // a point
  EXPECT_EQ(CountColour(fb, 5), 1);
  EXPECT_EQ(fb.point(320, 175), 5);
  fb.cls();
  // The page lies inside: nothing of the outline shows.
  fb.circle(320, 175, 1e7, 5, 0, 2 * kPi, 1);
  EXPECT_EQ(CountColour(fb, 5), 0);
  // A huge circle whose edge crosses the page looks like a straight line.
  fb.circle(320, 175 + 1e6, 1e6, 5, 0, 2 * kPi, 1);
  // At 320 pixels from the centre column the edge drops only 320 * 320 / 2e6 = 0.05 pixels, so it
  // stays on row 175.
  EXPECT_EQ(fb.point(320, 175), 5);
  EXPECT_EQ(fb.point(0, 175), 5);
  EXPECT_EQ(fb.point(639, 175), 5);
  // Nothing is checked after these calls except that they return. NAN compares false with every
  // number, so a plain range test does not catch it.
  fb.circle(NAN, 0, 10, 5);
  fb.circle(0, 0, INFINITY, 5);
  fb.circle(0, 0, -4, 5);
  fb.circle(1e300, -1e300, 1e300, 5, -1e300, 1e300, 1e-300);
}

}  // namespace
}  // namespace toka
