// Float pixel positions to the integer pixels of the display, kept inside a
// range the rasteriser handles whatever the map data held.
#pragma once

#include "map/MapView.h"

namespace toka {

inline int Pixel(Single v) {
  constexpr Single kLimit = 1 << 20;
  if (!(v > -kLimit)) return v > 0 ? static_cast<int>(kLimit) : -static_cast<int>(kLimit);
  if (v >= kLimit) return static_cast<int>(kLimit);
  return static_cast<int>(RoundEven(v));
}

}  // namespace toka
