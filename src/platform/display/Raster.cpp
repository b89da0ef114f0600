#include "platform/display/Raster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace toka {
namespace {

// Line ends are first brought inside this box so that the error terms of
// the rasteriser cannot overflow.
constexpr double kReach = 1 << 20;

// Liang-Barsky clip of the segment to [-kReach, kReach]^2; false if it
// misses the box entirely.
bool ClipToReach(double& x1, double& y1, double& x2, double& y2) {
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 + kReach, kReach - x1, y1 + kReach, kReach - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  const double ox = x1, oy = y1;
  x1 = std::round(ox + t0 * dx);
  y1 = std::round(oy + t0 * dy);
  x2 = std::round(ox + t1 * dx);
  y2 = std::round(oy + t1 * dy);
  return true;
}

// Minor-axis offset of step i of a line with n major and m minor steps.
long long MinorOffset(long long i, long long n, long long m) {
  return n == 0 ? 0 : (2 * i * m + n) / (2 * n);
}

// ceil(a / b) for b > 0.
long long CeilDiv(long long a, long long b) {
  return a >= 0 ? (a + b - 1) / b : -(-a / b);
}

// MinorOffset(i) rises with i (i >= 0): it is at least want from
// i >= (2 * n * want - n) / (2 * m) on, and at most want while
// i < (2 * n * want + n) / (2 * m). |n|, |m|, |want| <= 2^22 here.

// First i in [lo, hi] with MinorOffset(i) >= want (hi + 1 if none).
long long FirstAtLeast(long long lo, long long hi, long long n, long long m, long long want) {
  if (m == 0 || n == 0) return want <= 0 ? lo : hi + 1;
  const long long first = std::max(lo, CeilDiv(2 * n * want - n, 2 * m));
  return first > hi ? hi + 1 : first;
}

// Last i in [lo, hi] with MinorOffset(i) <= want (lo - 1 if none).
long long LastAtMost(long long lo, long long hi, long long n, long long m, long long want) {
  if (m == 0 || n == 0) return want >= 0 ? hi : lo - 1;
  const long long last = std::min(hi, CeilDiv(2 * n * want + n, 2 * m) - 1);
  return last < lo ? lo - 1 : last;
}

// Range [lo, hi] of steps whose coordinate start + dir * step lies in [0, max].
void StepRange(long long start, int dir, long long max, long long& lo, long long& hi) {
  if (dir > 0) {
    lo = std::max(lo, -start);
    hi = std::min(hi, max - start);
  } else {
    lo = std::max(lo, start - max);
    hi = std::min(hi, start);
  }
}

// The solid part of a line: count pixels from index at, each followed by
// one step along the major axis and, when the error term e (kept in
// [-2n, 0), the usual term less 2n, so that its sign decides) reaches 0,
// one along the minor axis. Unrolled: the steps are most of a line's cost.
template <typename Index>
void SolidSteps(std::uint8_t* px, Index at, Index count, Index stepU, Index stepV, Index e,
                Index twoM, Index twoN, std::uint8_t colour) {
  auto one = [&] {
    px[at] = colour;
    at += stepU;
    e += twoM;
    if (e >= 0) e -= twoN, at += stepV;
  };
  for (; count >= 4; count -= 4) one(), one(), one(), one();
  for (; count > 0; --count) one();
}

}  // namespace

// A line with both ends on the page, drawn as the general case below
// draws it from its first step: no clipping, and the error term starts at
// n = (2 * 0 * m + n) % (2 * n). Rows and columns of a solid line are runs.
namespace {

// RasterLineOnPage, inlined into the chains of short segments.
[[gnu::always_inline]] inline void LineOnPage(Surface& s, int x1, int y1, int x2, int y2,
                                              std::uint8_t colour, std::uint16_t pattern) {
  if (pattern == 0) return;
  std::uint8_t* const px = s.pixels;
  const std::ptrdiff_t width = s.width;
  if (pattern == 0xFFFF && y1 == y2) {
    std::uint8_t* row = px + y1 * width;
    std::fill(row + std::min(x1, x2), row + std::max(x1, x2) + 1, colour);
    return;
  }
  if (pattern == 0xFFFF && x1 == x2) {
    std::uint8_t* at = px + std::min(y1, y2) * width + x1;
    for (int n = std::abs(y2 - y1); n >= 0; --n, at += width) *at = colour;
    return;
  }
  const int dx = x2 - x1, dy = y2 - y1;
  const bool steep = std::abs(dy) > std::abs(dx);
  const int n = steep ? std::abs(dy) : std::abs(dx), m = steep ? std::abs(dx) : std::abs(dy);
  const std::ptrdiff_t stepX = dx < 0 ? -1 : 1, stepY = dy < 0 ? -width : width;
  const std::ptrdiff_t stepU = steep ? stepY : stepX, stepV = steep ? stepX : stepY;
  // An index, not a pointer: the step after the last pixel may leave the page.
  std::ptrdiff_t at = y1 * width + x1;
  const int twoN = 2 * n, twoM = 2 * m;
  int err = n;
  auto step = [&] {
    at += stepU;
    err += twoM;
    if (err >= twoN) err -= twoN, at += stepV;
  };
  if (pattern == 0xFFFF)
    return SolidSteps<std::ptrdiff_t>(px, at, n + 1, stepU, stepV, err - twoN, twoM, twoN, colour);
  if (n == 0) {
    if (pattern & 0x8000) px[at] = colour;
    return;
  }
  // The pattern turns so that its bit 15 is the bit of step i; a run of
  // clear bits is skipped at once, a run of set bits drawn.
  std::uint16_t bits = pattern;
  for (int i = 0;;) {
    if (const int gap = std::countl_zero(bits)) {
      if (i + gap > n) return;
      i += gap;
      bits = std::rotl(bits, gap);
      at += gap * stepU;
      err += gap * twoM;
      while (err >= twoN) err -= twoN, at += stepV;
    }
    const int run = std::min(std::countl_one(bits), n - i + 1);
    for (int k = run; k > 0; --k, step()) px[at] = colour;
    i += run;
    if (i > n) return;
    bits = std::rotl(bits, run);
  }
}

}  // namespace

[[gnu::noinline]] void RasterLineOnPage(Surface& s, int x1, int y1, int x2, int y2,
                                        std::uint8_t colour, std::uint16_t pattern) {
  LineOnPage(s, x1, y1, x2, y2, colour, pattern);
}

namespace {

// A line with an end off the page, clipped to it.
[[gnu::noinline]] void LineClipped(Surface& s, long long x1, long long y1, long long x2,
                                   long long y2, std::uint8_t colour, std::uint16_t pattern) {
  if (s.width <= 0 || s.height <= 0) return;
  // Wholly to one side of the page: nothing to draw.
  if (std::max(x1, x2) < 0 || std::max(y1, y2) < 0 || std::min(x1, x2) >= s.width ||
      std::min(y1, y2) >= s.height)
    return;
  long long phase = 0;
  if (std::llabs(x1) > kReach || std::llabs(y1) > kReach || std::llabs(x2) > kReach ||
      std::llabs(y2) > kReach) {
    double a = static_cast<double>(x1), b = static_cast<double>(y1);
    double c = static_cast<double>(x2), d = static_cast<double>(y2);
    if (!ClipToReach(a, b, c, d)) return;
    const double skipped =
        std::max(std::fabs(a - static_cast<double>(x1)), std::fabs(b - static_cast<double>(y1)));
    phase = static_cast<long long>(std::fmod(skipped, 16.0));
    x1 = static_cast<long long>(a), y1 = static_cast<long long>(b);
    x2 = static_cast<long long>(c), y2 = static_cast<long long>(d);
  }
  const bool steep = std::llabs(y2 - y1) > std::llabs(x2 - x1);
  // u is the major axis, v the minor one.
  const long long u1 = steep ? y1 : x1, v1 = steep ? x1 : y1;
  const long long du = (steep ? y2 : x2) - u1, dv = (steep ? x2 : y2) - v1;
  const long long n = std::llabs(du), m = std::llabs(dv);
  const int su = du < 0 ? -1 : 1, sv = dv < 0 ? -1 : 1;
  const long long uMax = (steep ? s.height : s.width) - 1;
  const long long vMax = (steep ? s.width : s.height) - 1;

  long long lo = 0, hi = n;
  // A line with both ends on the page was drawn above without clipping.
  {
    StepRange(u1, su, uMax, lo, hi);
    if (lo > hi) return;
    // Minor offsets allowed: v1 + sv * off in [0, vMax].
    const long long offLo = sv > 0 ? -v1 : v1 - vMax;
    const long long offHi = sv > 0 ? vMax - v1 : v1;
    lo = FirstAtLeast(lo, hi, n, m, offLo);
    hi = LastAtMost(lo, hi, n, m, offHi);
    if (lo > hi) return;
  }

  const long long stepU = steep ? su * static_cast<long long>(s.width) : su;
  const long long stepV = steep ? sv : sv * static_cast<long long>(s.width);
  long long off = MinorOffset(lo, n, m);
  const long long u = u1 + su * lo, v = v1 + sv * off;
  // An index, not a pointer: the step after the last pixel may leave the page.
  long long at = steep ? u * s.width + v : v * s.width + u;
  long long err = n == 0 ? 0 : (2 * lo * m + n) % (2 * n);
  const long long twoN = 2 * n, twoM = 2 * m;
  std::uint8_t* const px = s.pixels;
  auto step = [&] {
    at += stepU;
    err += twoM;
    if (err >= twoN) {
      err -= twoN;
      at += stepV;
    }
  };
  if (pattern == 0xFFFF)
    return SolidSteps<long long>(px, at, hi - lo + 1, stepU, stepV, err - twoN, twoM, twoN, colour);
  for (long long i = lo; i <= hi; ++i, step())
    if ((pattern >> (15 - ((i + phase) & 15))) & 1) px[at] = colour;
}

// Both ends on the page. Unsigned, a coordinate below 0 is beyond it too.
bool BothOnPage(const Surface& s, long long x1, long long y1, long long x2, long long y2) {
  auto on = [](long long v, int size) {
    return static_cast<unsigned long long>(v) < static_cast<unsigned long long>(std::max(size, 0));
  };
  return on(x1, s.width) && on(x2, s.width) && on(y1, s.height) && on(y2, s.height);
}

}  // namespace

void RasterLine(Surface& s, long long x1, long long y1, long long x2, long long y2,
                std::uint8_t colour, std::uint16_t pattern) {
  if (pattern == 0) return;
  if (BothOnPage(s, x1, y1, x2, y2))
    return RasterLineOnPage(s, static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2),
                            static_cast<int>(y2), colour, pattern);
  LineClipped(s, x1, y1, x2, y2, colour, pattern);
}

void RasterFrameOnPage(Surface& s, int left, int top, int right, int bottom, std::uint8_t colour,
                       bool leftSide, bool rightSide) {
  const std::ptrdiff_t width = s.width;
  std::uint8_t* const topRow = s.pixels + top * width;
  std::uint8_t* const bottomRow = s.pixels + bottom * width;
  std::fill(topRow + left, topRow + right + 1, colour);
  std::fill(bottomRow + left, bottomRow + right + 1, colour);
  if (leftSide && rightSide) {
    for (std::uint8_t* at = topRow + width; at < bottomRow; at += width)
      at[left] = colour, at[right] = colour;
    return;
  }
  for (int x : {left, right}) {
    if (!(x == left ? leftSide : rightSide)) continue;
    for (std::uint8_t* at = topRow + width; at < bottomRow; at += width) at[x] = colour;
  }
}

void RasterPolyline(Surface& s, const PixelPoint* points, std::size_t count, std::uint8_t colour,
                    std::uint16_t pattern) {
  if (pattern == 0) return;
  for (std::size_t i = 1; i < count; ++i) {
    const PixelPoint a = points[i - 1], b = points[i];
    if (BothOnPage(s, a.x, a.y, b.x, b.y))
      LineOnPage(s, a.x, a.y, b.x, b.y, colour, pattern);
    else
      LineClipped(s, a.x, a.y, b.x, b.y, colour, pattern);
  }
}

void FillBytes(std::uint8_t* p, std::size_t n, std::uint8_t value) {
  const std::uint64_t word = value * 0x0101010101010101ull;
  const std::uint64_t wide[2] = {word, word};
  for (std::size_t blocks = n / 64; blocks; --blocks, p += 64) {
    // Hides the pointer's progress from the optimiser, which would turn
    // the loop back into memset.
    asm("" : "+r"(p));
    for (int k = 0; k < 64; k += 16) std::memcpy(p + k, wide, 16);
  }
  std::fill(p, p + n % 64, value);
}

void RasterFillRect(Surface& s, long long x1, long long y1, long long x2, long long y2,
                    std::uint8_t colour) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0LL), y1 = std::max(y1, 0LL);
  x2 = std::min(x2, s.width - 1LL), y2 = std::min(y2, s.height - 1LL);
  if (x1 > x2 || y1 > y2) return;
  for (long long y = y1; y <= y2; ++y)
    std::fill(s.pixels + y * s.width + x1, s.pixels + y * s.width + x2 + 1, colour);
}

namespace {

// Half the side of the square a fill tries first: symbol fills stay
// within this many pixels of where they start.
constexpr int kFillReach = 40;
constexpr int kFillSide = 2 * kFillReach + 1;

// The part of the surface a fill may cover. A pixel belongs to the region
// found when its entry in seen equals mark, so the scratch of the small
// square is reused without clearing: each fill takes a new mark.
struct FillWindow {
  int x0, y0, w, h;
  std::uint32_t* seen;
  std::uint32_t mark;
};

struct Run {
  int y, left, right;
};

// Finds the 4-connected region of pixels other than border around (x, y)
// and lists its runs. False when the region reaches an edge of the window
// that is not an edge of the surface: it may go on outside.
bool MarkRegion(const Surface& s, const FillWindow& win, int x, int y, std::uint8_t border,
                std::vector<Run>& runs) {
  const int x1 = win.x0 + win.w - 1, y1 = win.y0 + win.h - 1;
  const bool openLeft = win.x0 > 0, openRight = x1 < s.width - 1;
  const bool openTop = win.y0 > 0, openBottom = y1 < s.height - 1;
  auto open = [&](int px, int py) {
    return win.seen[static_cast<std::size_t>(py - win.y0) * win.w + (px - win.x0)] != win.mark &&
           s.pixels[static_cast<std::size_t>(py) * s.width + px] != border;
  };
  struct Seed {
    int x, y;
  };
  std::vector<Seed> stack{{x, y}};
  runs.clear();
  while (!stack.empty()) {
    const Seed seed = stack.back();
    stack.pop_back();
    if (!open(seed.x, seed.y)) continue;
    int left = seed.x, right = seed.x;
    while (left > win.x0 && open(left - 1, seed.y)) --left;
    while (right < x1 && open(right + 1, seed.y)) ++right;
    if ((left == win.x0 && openLeft) || (right == x1 && openRight)) return false;
    if ((seed.y == win.y0 && openTop) || (seed.y == y1 && openBottom)) return false;
    std::uint32_t* seen = win.seen + static_cast<std::size_t>(seed.y - win.y0) * win.w;
    std::fill(seen + (left - win.x0), seen + (right - win.x0) + 1, win.mark);
    runs.push_back({seed.y, left, right});
    for (int ny : {seed.y - 1, seed.y + 1}) {
      if (ny < win.y0 || ny > y1) continue;
      bool inRun = false;
      for (int i = left; i <= right; ++i) {
        const bool o = open(i, ny);
        if (o && !inRun) stack.push_back({i, ny});
        inRun = o;
      }
    }
  }
  return true;
}

void FillRuns(Surface& s, const std::vector<Run>& runs, std::uint8_t fill) {
  for (const Run& r : runs) {
    std::uint8_t* row = s.pixels + static_cast<std::size_t>(r.y) * s.width;
    std::fill(row + r.left, row + r.right + 1, fill);
  }
}

}  // namespace

void RasterPaint(Surface& s, int x, int y, std::uint8_t fill, std::uint8_t border,
                 const PixelsNeeded& needed) {
  if (!s.inside(x, y)) return;
  // The region does not depend on the order it is found in, so the fill is
  // written once the region is known.
  thread_local std::vector<std::uint32_t> small(kFillSide * kFillSide, 0);
  thread_local std::uint32_t lastMark = 0;
  thread_local std::vector<Run> runs;
  if (++lastMark == 0) {
    std::fill(small.begin(), small.end(), 0);
    lastMark = 1;
  }
  FillWindow win{
      std::max(x - kFillReach, 0), std::max(y - kFillReach, 0), 0, 0, small.data(), lastMark};
  win.w = std::min(x + kFillReach, s.width - 1) - win.x0 + 1;
  win.h = std::min(y + kFillReach, s.height - 1) - win.y0 + 1;
  if (needed) needed(win.x0, win.y0, win.x0 + win.w - 1, win.y0 + win.h - 1);
  if (!MarkRegion(s, win, x, y, border, runs)) {
    std::vector<std::uint32_t> seen(static_cast<std::size_t>(s.width) * s.height, 0);
    win = {0, 0, s.width, s.height, seen.data(), 1};
    if (needed) needed(0, 0, s.width - 1, s.height - 1);
    MarkRegion(s, win, x, y, border, runs);
  }
  FillRuns(s, runs, fill);
}

}  // namespace toka
