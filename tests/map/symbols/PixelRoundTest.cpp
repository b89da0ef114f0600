/*
 * Checks RoundToPixel against std::lround over a fixed list of doubles, with halves, their nearest
 * neighbours and very large values in both signs or one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "map/symbols/PixelRound.h"

namespace toka {
namespace {

// Drawing coordinates round exactly as std::lround does, halves and the
// values next to them included.
TEST(PixelRound, RoundsAsLround) {
  // The largest double under 0.5: adding 0.5 to it gives exactly 1.0, so rounding by floor(v +
  // 0.5) would return 1 where lround returns 0.
  const double below = std::nextafter(0.5, 0.0);
  const double values[] = {0,
                           -0.0,
                           0.5,
                           -0.5,
                           below,
                           -below,
                           1.5,
                           -1.5,
                           2.5,
                           -2.5,
                           2.4999999,
                           3.7,
                           -3.7,
                           32767,
                           -32767,
                           32766.5,
                           -32766.5,
                           1e-300,
                           std::nextafter(1.5, 2.0),
                           std::nextafter(-2.5, 0.0),
                           4503599627370497.0,
                           5e8 + 0.5,
                           -5e8 - 0.5};
  // With a 64-bit long, 4503599627370497 (2^52 + 1) narrows to 1, so RoundToPixel has to wrap as
  // the cast does, not clamp.
  for (double v : values) EXPECT_EQ(RoundToPixel(v), static_cast<int>(std::lround(v))) << v;
}

}  // namespace
}  // namespace toka
