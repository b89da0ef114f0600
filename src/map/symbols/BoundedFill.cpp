/*
 * Fills an outlined region only once it is known to stay within a square around the symbol.
 * BoundedFill first asks the display to do the whole job and falls back to BoundedFillTwoPass,
 * which explores the region on a stack and paints at the end, so a refused fill leaves the picture
 * untouched.
 */
#include "map/symbols/BoundedFill.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace toka {

bool BoundedFill(Display& display, int x, int y, int fill, int border, int cx, int cy, int reach) {
  switch (display.paintNear(x, y, fill, border, cx, cy, reach)) {
    case Display::NearPaint::kPainted:
      return true;
    case Display::NearPaint::kTooLarge:
      return false;
    case Display::NearPaint::kNotOffered:
      break;
  }
  return BoundedFillTwoPass(display, x, y, fill, border, cx, cy, reach);
}

bool BoundedFillTwoPass(Display& display, int x, int y, int fill, int border, int cx, int cy,
                        int reach) {
  const int w = display.width(), h = display.height();
  auto onScreen = [&](int px, int py) { return px >= 0 && py >= 0 && px < w && py < h; };
  // Starting off screen or on the border leaves nothing to fill, which counts as success.
  if (!onScreen(x, y) || display.point(x, y) == border) return true;
  if (std::abs(x - cx) > reach || std::abs(y - cy) > reach) return false;
  // The search reads pixels up to one past the square: they are read as one
  // block rather than one call each.
  const int left = std::max(cx - reach - 1, 0), top = std::max(cy - reach - 1, 0);
  const int right = std::min(cx + reach + 1, w - 1), bottom = std::min(cy + reach + 1, h - 1);
  const PixelBlock block = display.get(left, top, right, bottom);
  // If the block is not the size asked for, its indexes would be wrong, so pixels are read singly
  // instead.
  const bool inBlock = block.width == right - left + 1 && block.height == bottom - top + 1 &&
                       block.pixels.size() == static_cast<std::size_t>(block.width) * block.height;
  auto pixel = [&](int px, int py) {
    if (!inBlock) return display.point(px, py);
    return static_cast<int>(
        block.pixels[static_cast<std::size_t>(py - top) * block.width + (px - left)]);
  };
  const int side = 2 * reach + 1;
  std::vector<char> seen(static_cast<std::size_t>(side) * side, 0);
  auto index = [&](int px, int py) {
    return static_cast<std::size_t>(py - cy + reach) * side + (px - cx + reach);
  };
  std::vector<std::pair<int, int>> stack{{x, y}};
  seen[index(x, y)] = 1;
  while (!stack.empty()) {
    const auto [px, py] = stack.back();
    stack.pop_back();
    const int next[4][2] = {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}};
    for (const auto& n : next) {
      // Border is tested before reach, so an outline one pixel past the square still closes the
      // region. With cx 100 and reach 8, x 109 may be border, but any other colour there ends the
      // search.
      if (!onScreen(n[0], n[1]) || pixel(n[0], n[1]) == border) continue;
      if (std::abs(n[0] - cx) > reach || std::abs(n[1] - cy) > reach) return false;
      // The reach test above keeps this index inside seen.
      char& mark = seen[index(n[0], n[1])];
      if (mark) continue;
      mark = 1;
      stack.push_back({n[0], n[1]});
    }
  }
  display.paint(x, y, fill, border);
  return true;
}

}  // namespace toka
