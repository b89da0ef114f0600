/*
 * Checks Pixel and RoundEvenSmall against RoundEven over one table of values. Pixel is expected to
 * hold its result between -2^20 and 2^20, while RoundEvenSmall is compared only inside those
 * limits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Text.h"
#include "map/MapPixels.h"

namespace toka {
namespace {

// The inline rounding of map points gives what RoundEven gives, halves to
// the even neighbour, next to halves and at the ends of the range kept.
TEST(MapPixels, PixelRoundsAsRoundEven) {
  const Single inf = std::numeric_limits<Single>::infinity();
  const Single values[] = {0,
                           -0.0f,
                           0.5f,
                           -0.5f,
                           1.5f,
                           -1.5f,
                           2.5f,
                           -2.5f,
                           std::nextafter(0.5f, 0.f),
                           std::nextafter(2.5f, 3.f),
                           -3.7f,
                           639.5f,
                           640.5f,
                           -1000.5f,
                           349.49f,
                           524287.5f,
                           -524288.5f,
                           1048575.f,
                           1048576.f,
                           -1048576.f,
                           2e7f,
                           -2e7f,
                           inf,
                           -inf,
                           std::nanf("")};
  for (const Single v : values) {
    int want;
    constexpr Single kLimit = 1 << 20;
    // The negated comparison lets NaN land here too; it isn't above 0, so -1048576 is expected for
    // it as for minus infinity.
    if (!(v > -kLimit)) {
      want = v > 0 ? static_cast<int>(kLimit) : -static_cast<int>(kLimit);
    } else if (v >= kLimit) {
      want = static_cast<int>(kLimit);
    } else {
      // Both ends are dealt with above, so the cast to int can't overflow.
      want = static_cast<int>(RoundEven(v));
    }
    EXPECT_EQ(Pixel(v), want) << v;
    // This is false for NaN and the infinities as well, so RoundEvenSmall isn't called with them.
    if (std::fabs(v) < kLimit) {
      EXPECT_EQ(RoundEvenSmall(v), static_cast<double>(RoundEven(v))) << v;
    }
  }
}

}  // namespace
}  // namespace toka
