#include "map/symbols/BoundedFill.h"

#include <cstdlib>
#include <vector>

namespace toka {

bool BoundedFill(Display& display, int x, int y, int fill, int border, int cx, int cy, int reach) {
  const int w = display.width(), h = display.height();
  auto onScreen = [&](int px, int py) { return px >= 0 && py >= 0 && px < w && py < h; };
  if (!onScreen(x, y) || display.point(x, y) == border) return true;
  if (std::abs(x - cx) > reach || std::abs(y - cy) > reach) return false;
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
      if (!onScreen(n[0], n[1]) || display.point(n[0], n[1]) == border) continue;
      if (std::abs(n[0] - cx) > reach || std::abs(n[1] - cy) > reach) return false;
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
