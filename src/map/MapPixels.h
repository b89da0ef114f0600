// Float pixel positions to the integer pixels of the display, kept inside a
// range the rasteriser handles whatever the map data held.
#pragma once

#include "map/MapView.h"

namespace toka {

// RoundEven of a value well inside +-2^51, without a library call: adding
// and taking away 1.5 x 2^52 leaves the nearest whole number, halves to the
// even one, as nearbyint does under the default rounding.
inline double RoundEvenSmall(double v) {
  constexpr double kShift = 6755399441055744.0;
  return (v + kShift) - kShift;
}

inline int Pixel(Single v) {
  constexpr Single kLimit = 1 << 20;
  if (!(v > -kLimit)) return v > 0 ? static_cast<int>(kLimit) : -static_cast<int>(kLimit);
  if (v >= kLimit) return static_cast<int>(kLimit);
  return static_cast<int>(RoundEvenSmall(v));
}

}  // namespace toka
