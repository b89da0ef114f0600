// Rounding of drawing coordinates to whole pixels.
#pragma once

#include <cmath>

namespace toka {

// The nearest whole number, halves away from zero (as std::lround), without
// a library call for the coordinates of a page: symbol drawing rounds every
// point it draws.
inline int RoundToPixel(double v) {
  if (!(v > -1e9 && v < 1e9)) return static_cast<int>(std::lround(v));
  const long long whole = static_cast<long long>(v);   // towards zero
  const double rest = v - static_cast<double>(whole);  // exact
  return static_cast<int>(whole + (rest >= 0.5) - (rest <= -0.5));
}

}  // namespace toka
