#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/display/Raster.h"

namespace toka {
namespace {

constexpr double kTwoPi = 6.283185307179586;

struct Page {
  static constexpr int kWidth = 200, kHeight = 120;
  std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(kWidth * kHeight, 0);
  Surface surface() { return {pixels.data(), kWidth, kHeight}; }
};

struct Arc {
  double start, sweep;
  bool radiusAtStart, radiusAtEnd;
};

// Kept shapes must give exactly the pixels of tracing every point afresh,
// for every shape, arc and centre: whole pixels inside, on and off the edges,
// and between pixels. Each shape is drawn at several centres, so most draws
// come from what was kept of it.
TEST(RasterEllipse, KeptOutlinesGiveTheTracedPixels) {
  const double radii[] = {0, 0.5, 1, 1.5, 2, 3, 4, 5, 6.6, 8, 11, 15, 29, 42, 64, 70};
  // 1, the default on 350 and on 200 lines, the lettered circles' 0.75, and
  // the thin and tall ones of the pictures.
  const double aspects[] = {1, 4.0 / 3.0 * 350 / 640, 4.0 / 3.0 * 200 / 640, 0.75, 0.3, 2};
  const Arc arcs[] = {
      {0, kTwoPi, false, false},        {0, 3.2, false, false}, {3.2, kTwoPi - 3.2, false, false},
      {3.1, kTwoPi - 3.1, true, false}, {1, 1, true, true},     {5.5, 1.283, false, true}};
  const double centres[][2] = {{100, 60}, {0, 0},     {199, 119},     {-5, 50},
                               {50, -30}, {210, 130}, {100.5, 60.25}, {2000, 60}};
  int draws = 0, lit = 0;
  for (double r : radii)
    for (double aspect : aspects)
      for (const Arc& arc : arcs)
        for (const auto& c : centres) {
          Ellipse e;
          e.cx = c[0], e.cy = c[1];
          e.rx = aspect > 1 ? r / aspect : r;
          e.ry = aspect > 1 ? r : r * aspect;
          e.start = arc.start, e.sweep = arc.sweep;
          e.radiusAtStart = arc.radiusAtStart, e.radiusAtEnd = arc.radiusAtEnd;
          Page kept, traced;
          Surface a = kept.surface(), b = traced.surface();
          RasterEllipse(a, e, 9);
          RasterEllipseTraced(b, e, 9);
          ++draws;
          for (std::uint8_t p : kept.pixels) lit += p != 0;
          ASSERT_EQ(0, std::memcmp(kept.pixels.data(), traced.pixels.data(), kept.pixels.size()))
              << "r " << r << " aspect " << aspect << " arc " << arc.start << "+" << arc.sweep
              << " centre " << c[0] << "," << c[1];
        }
  EXPECT_GT(lit, draws);  // the table draws something
}

// Drawing over a picture changes only the outline's pixels.
TEST(RasterEllipse, KeptOutlineLeavesOtherPixelsAlone) {
  Page kept, traced;
  for (std::size_t i = 0; i < kept.pixels.size(); ++i)
    kept.pixels[i] = traced.pixels[i] = static_cast<std::uint8_t>(i % 7);
  Ellipse e;
  e.cx = 40, e.cy = 30, e.rx = 5, e.ry = 5 * 0.75, e.sweep = kTwoPi;
  Surface a = kept.surface(), b = traced.surface();
  for (int i = 0; i < 3; ++i) {
    e.cx += 37;
    RasterEllipse(a, e, 12);
    RasterEllipseTraced(b, e, 12);
  }
  EXPECT_EQ(kept.pixels, traced.pixels);
}

}  // namespace
}  // namespace toka
