// The symbol fills: a flood fill that must stay near the symbol, explored
// once in a small square and written as runs.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/display/FramebufferImpl.h"

namespace toka {

namespace {

// Larger squares are left to the caller's two-pass fill.
constexpr int kMaxReach = 100;

struct Span {
  int y, x1, x2;
};

// The region of (x, y) in the square |px - cx|, |py - cy| <= reach of a
// surface, as spans; false when it reaches out of the square.
class NearRegion {
 public:
  NearRegion(const Surface& s, std::uint8_t border, int cx, int cy, int reach)
      : s_(s), border_(border), cx_(cx), cy_(cy), reach_(reach), side_(2 * reach + 1) {
    thread_local std::vector<std::uint32_t> marks;
    thread_local std::uint32_t generation = 0;
    const std::size_t cells = static_cast<std::size_t>(side_) * side_;
    if (marks.size() < cells) marks.assign(cells, 0), generation = 0;
    if (++generation == 0) std::fill(marks.begin(), marks.end(), 0), generation = 1;
    marks_ = marks.data();
    generation_ = generation;
  }

  bool Explore(int x, int y, std::vector<Span>& spans) {
    thread_local std::vector<PixelPoint> seeds;
    seeds.clear();
    spans.clear();
    seeds.push_back({x, y});
    const int left = Left(), right = Right();
    while (!seeds.empty()) {
      const PixelPoint p = seeds.back();
      seeds.pop_back();
      const std::uint8_t* row = Row(p.y);
      const std::ptrdiff_t marks = MarkBase(p.y);
      if (marks_[marks + p.x] == generation_ || row[p.x] == border_) continue;
      int x1 = p.x, x2 = p.x;
      while (x1 - 1 >= left && row[x1 - 1] != border_) --x1;
      while (x2 + 1 <= right && row[x2 + 1] != border_) ++x2;
      if (Open(x1 - 1, p.y) || Open(x2 + 1, p.y)) return false;
      for (int i = x1; i <= x2; ++i) marks_[marks + i] = generation_;
      spans.push_back({p.y, x1, x2});
      for (int ny : {p.y - 1, p.y + 1}) {
        if (ny < 0 || ny >= s_.height) continue;
        const std::uint8_t* next = Row(ny);
        // A pixel of the region in a row beyond the square.
        if (std::abs(ny - cy_) > reach_) {
          for (int i = x1; i <= x2; ++i)
            if (next[i] != border_) return false;
          continue;
        }
        const std::uint32_t* nextMarks = marks_ + MarkBase(ny) + x1;
        for (int i = x1; i <= x2; ++i, ++nextMarks) {
          if (next[i] == border_ || *nextMarks == generation_) continue;
          if (i == x1 || next[i - 1] == border_ || nextMarks[-1] == generation_)
            seeds.push_back({i, ny});
        }
      }
    }
    return true;
  }

 private:
  int Left() const { return std::max(cx_ - reach_, 0); }
  int Right() const { return std::min(cx_ + reach_, s_.width - 1); }
  bool Border(int x, int y) const {
    return s_.pixels[static_cast<std::size_t>(y) * s_.width + x] == border_;
  }
  // A pixel just outside the square that belongs to the region.
  bool Open(int x, int y) const {
    return x >= 0 && x < s_.width && std::abs(x - cx_) > reach_ && !Border(x, y);
  }
  const std::uint8_t* Row(int y) const {
    return s_.pixels + static_cast<std::size_t>(y) * s_.width;
  }
  // The mark of (x, y) in the square is marks_[MarkBase(y) + x]; the base
  // itself may lie before the square.
  std::ptrdiff_t MarkBase(int y) const {
    return static_cast<std::ptrdiff_t>(y - cy_ + reach_) * side_ - (cx_ - reach_);
  }

  const Surface& s_;
  std::uint8_t border_;
  int cx_, cy_, reach_, side_;
  std::uint32_t* marks_ = nullptr;
  std::uint32_t generation_ = 0;
};

}  // namespace

Display::NearPaint Framebuffer::paintNear(int x, int y, int fillColour, int borderColour, int cx,
                                          int cy, int reach) {
  Impl& d = *impl_;
  // point() reads pixels as stored; paint() compares them with the stored
  // form of the border. Only where the two agree is one pass the same.
  if (borderColour < 0 || borderColour > 15 || d.colour(borderColour) != borderColour ||
      reach < 0 || reach > kMaxReach)
    return NearPaint::kNotOffered;
  if (x < 0 || y < 0 || x >= d.width || y >= d.height) return NearPaint::kPainted;
  if (std::abs(x - cx) > reach || std::abs(y - cy) > reach) {
    d.settle(x, y, x, y);
    const Surface s = d.surface();
    if (s.pixels[static_cast<std::size_t>(y) * s.width + x] == borderColour)
      return NearPaint::kPainted;
    return NearPaint::kTooLarge;
  }
  // The square and the ring around it are read.
  d.settle(cx - reach - 1, cy - reach - 1, cx + reach + 1, cy + reach + 1);
  const Surface s = d.surface();
  thread_local std::vector<Span> spans;
  NearRegion region(s, static_cast<std::uint8_t>(borderColour), cx, cy, reach);
  if (!region.Explore(x, y, spans)) return NearPaint::kTooLarge;
  const std::uint8_t fill = d.colour(fillColour);
  for (const Span& r : spans)
    std::memset(s.pixels + static_cast<std::size_t>(r.y) * s.width + r.x1, fill,
                static_cast<std::size_t>(r.x2 - r.x1 + 1));
  if (!spans.empty()) d.touched();
  return NearPaint::kPainted;
}

}  // namespace toka
