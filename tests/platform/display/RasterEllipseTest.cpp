#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iomanip>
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

// Centres between pixels, many of them next to where a curve point's pixel
// changes (a hair either side of the fraction at which centre plus offset
// reaches a half pixel), and half-pixel radii whose points lie on half
// pixels: the offsets kept must round as the sums do.
TEST(RasterEllipse, CentresBetweenPixelsGiveTheTracedPixels) {
  struct Shape {
    double rx, ry;
  };
  const Shape shapes[] = {{3, 3 * 0.729166666666667},
                          {1, 0.72916666666666663},
                          {3.5, 7},
                          {2.5, 2.5},
                          {5, 3.75},
                          {8, 5.833333333333333},
                          {0.5, 0.5},
                          {12.25, 4}};
  const double hairs[] = {0, 1e-15, -1e-15, 1e-12, -1e-12, 1e-9, -1e-9, 2e-7, -2e-7, 1e-4};
  const double wholes[][2] = {{100, 60}, {-3, 50}, {197, 117}, {40, -2}};
  int draws = 0;
  for (const Shape& shape : shapes) {
    const double reach = std::max(shape.rx, shape.ry);
    const auto n = static_cast<int>(std::ceil(std::max(kTwoPi * reach, 16.0)));
    // Fractions at which some point's pixel changes, across and down.
    std::vector<double> fractions = {0, 0.5, 0.25, 0.999, 0.0001, 0.37};
    for (int k = 0; k <= n; ++k) {
      const double t = kTwoPi * k / n;
      for (double offset : {shape.rx * std::cos(t), -shape.ry * std::sin(t)}) {
        const double v = offset + 0.5;
        fractions.push_back(std::ceil(v) - v);
      }
    }
    for (const auto& whole : wholes)
      for (std::size_t i = 0; i < fractions.size(); ++i)
        for (double hair : hairs) {
          Ellipse e;
          e.rx = shape.rx, e.ry = shape.ry, e.sweep = kTwoPi;
          e.radiusAtStart = i % 3 == 0;
          e.cx = whole[0] + fractions[i] + hair;
          e.cy = whole[1] + fractions[(i * 7 + 3) % fractions.size()] - hair;
          Page kept, traced;
          Surface a = kept.surface(), b = traced.surface();
          RasterEllipse(a, e, 5);
          RasterEllipseTraced(b, e, 5);
          ++draws;
          ASSERT_EQ(kept.pixels, traced.pixels)
              << "rx " << shape.rx << " ry " << shape.ry << std::setprecision(17) << " centre "
              << e.cx << "," << e.cy;
        }
  }
  EXPECT_GT(draws, 5000);
}

// Centres on a fine grid of fractions between pixels, across and down in
// steps of 1/1024: the pixels of a whole span of centres, looked up by
// fraction, must be those traced for each centre in it.
TEST(RasterEllipse, CentresOnAGridOfFractionsGiveTheTracedPixels) {
  const double shapes[][2] = {{3, 3 * 0.729166666666667}, {3.5, 7}, {5, 3.75}, {12.25, 4}};
  for (const auto& shape : shapes)
    for (int i = 0; i < 1024; ++i) {
      Ellipse e;
      e.rx = shape[0], e.ry = shape[1], e.sweep = kTwoPi;
      e.cx = 100 + (i + 0.5) / 1024;
      e.cy = 60 + ((i * 389) % 1024 + 0.25) / 1024;
      Page kept, traced;
      Surface a = kept.surface(), b = traced.surface();
      RasterEllipse(a, e, 5);
      RasterEllipseTraced(b, e, 5);
      ASSERT_EQ(kept.pixels, traced.pixels)
          << "rx " << e.rx << " ry " << e.ry << std::setprecision(17) << " centre " << e.cx << ","
          << e.cy;
    }
}

// What is kept of a shape serves surfaces of any width, one after another.
TEST(RasterEllipse, KeptOutlinesServeSurfacesOfEveryWidth) {
  const int widths[] = {200, 640, 200, 33, 640};
  for (int width : widths)
    for (double cx : {16.0, 16.4}) {
      std::vector<std::uint8_t> kept(static_cast<std::size_t>(width) * 40, 0), traced = kept;
      Surface a{kept.data(), width, 40}, b{traced.data(), width, 40};
      Ellipse e;
      e.cx = cx, e.cy = 20, e.rx = 6, e.ry = 6 * 0.75, e.sweep = kTwoPi;
      RasterEllipse(a, e, 3);
      RasterEllipseTraced(b, e, 3);
      ASSERT_EQ(kept, traced) << "width " << width << " centre " << cx;
    }
}

// The rounding every curve point and centre goes through.
TEST(RasterEllipse, FloorOfIsFloor) {
  const double values[] = {0,
                           -0.0,
                           0.5,
                           -0.5,
                           1,
                           -1,
                           2.999,
                           -2.999,
                           -1e-300,
                           1e-300,
                           1e12,
                           -1e12,
                           -1e12 - 0.5,
                           1e12 + 0.5,
                           4503599627370495.5,
                           -4503599627370495.5,
                           0.49999999999999994,
                           -0.49999999999999994};
  for (double v : values) EXPECT_EQ(static_cast<long long>(std::floor(v)), FloorOf(v)) << v;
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
