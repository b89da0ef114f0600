// Small helpers for the framebuffer tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/display/Framebuffer.h"

namespace toka::testing {

inline Framebuffer::Options NoFonts() {
  Framebuffer::Options o;
  o.fontDir = "/nonexistent-font-dir";
  return o;
}

// Pixels of a colour in the rectangle [x1,x2] x [y1,y2] of the active page.
inline int CountColour(const Framebuffer& fb, int colour, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += fb.point(x, y) == colour;
  return n;
}

inline int CountColour(const Framebuffer& fb, int colour) {
  return CountColour(fb, colour, 0, 0, fb.width() - 1, fb.height() - 1);
}

// All pixels of the active page that are not 0.
inline std::vector<std::pair<int, int>> LitPixels(const Framebuffer& fb) {
  std::vector<std::pair<int, int>> lit;
  for (int y = 0; y < fb.height(); ++y)
    for (int x = 0; x < fb.width(); ++x)
      if (fb.point(x, y) != 0) lit.emplace_back(x, y);
  return lit;
}

}  // namespace toka::testing
