// Ellipse outlines and arcs. The outline is traced as chords between points
// on the curve. The symbols draw the same few small shapes over and over, so
// a small shape's curve offsets are worked out once and kept, and so are the
// pixels it sets around a whole-pixel centre and, for centres between
// pixels, around each span of centres that round its points alike.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "platform/display/Raster.h"

namespace toka {
namespace {

constexpr double kTwoPi = 6.283185307179586;

long long ToPixel(double v) {
  return FloorOf(std::clamp(v, -1e12, 1e12) + 0.5);
}

void EllipsePoint(const Ellipse& e, double t, long long& x, long long& y) {
  x = ToPixel(e.cx + e.rx * std::cos(t));
  y = ToPixel(e.cy - e.ry * std::sin(t));
}

// True when the whole surface lies strictly inside the ellipse, so that
// no point of its outline can show.
bool CoversSurface(const Surface& s, const Ellipse& e) {
  if (e.rx < 1 || e.ry < 1) return false;
  // Narrower than the surface on one axis: it cannot hold the corners
  // either side of it, a pixel beyond the surface (which leaves half a
  // pixel to spare, far above the rounding of the test below).
  if (2 * (e.rx - 1) <= s.width || 2 * (e.ry - 1) <= s.height) return false;
  const double xs[2] = {-1.0, static_cast<double>(s.width)};
  const double ys[2] = {-1.0, static_cast<double>(s.height)};
  for (double x : xs)
    for (double y : ys) {
      const double nx = (x - e.cx) / (e.rx - 1), ny = (y - e.cy) / (e.ry - 1);
      if (nx * nx + ny * ny >= 1) return false;
    }
  return true;
}

// Nothing of the outline can show: it lies off the surface or around it.
bool OutlineHidden(const Surface& s, const Ellipse& e) {
  if (e.cx + e.rx < -1 || e.cx - e.rx > s.width || e.cy + e.ry < -1 || e.cy - e.ry > s.height)
    return true;
  return CoversSurface(s, e);
}

// Segments for the outline: about one per pixel of circumference for small
// ellipses; for large ones few enough to stay fast, yet so many that the
// chords stay well within half a pixel of the curve.
long long SegmentCount(double radius, double sweep) {
  const double perimeter = kTwoPi * radius;
  const double cap = std::max(12566.0, 8 * std::sqrt(radius));
  const double full = std::clamp(perimeter, 16.0, std::min(cap, 400000.0));
  return std::max(1LL, static_cast<long long>(std::ceil(full * sweep / kTwoPi)));
}

bool Drawable(const Ellipse& e) {
  if (!std::isfinite(e.cx) || !std::isfinite(e.cy) || !std::isfinite(e.rx) ||
      !std::isfinite(e.ry) || !std::isfinite(e.start) || !std::isfinite(e.sweep))
    return false;
  return e.rx >= 0 && e.ry >= 0 && std::fabs(e.cx) <= 1e9 && std::fabs(e.cy) <= 1e9;
}

// The parameter of point k of the outline's segments.
double PointAngle(const Ellipse& e, long long k, long long segments) {
  if (k == 0) return e.start;
  return k == segments ? e.start + e.sweep : e.start + e.sweep * k / segments;
}

// The chords of the outline from its first point to its last; point(k, x, y)
// gives point k of the segments.
template <typename PointOf>
void TraceOutline(Surface& s, long long segments, std::uint8_t colour, const PointOf& point) {
  long long px, py, x, y;
  point(0, px, py);
  if (s.inside(px, py)) s.pixels[py * s.width + px] = colour;
  for (long long k = 1; k <= segments; ++k) {
    point(k, x, y);
    if (x == px && y == py) continue;
    // A chord to a neighbouring pixel sets just its two ends, and the
    // first is already set.
    if (std::llabs(x - px) <= 1 && std::llabs(y - py) <= 1) {
      if (s.inside(x, y)) s.pixels[y * s.width + x] = colour;
    } else {
      RasterLine(s, px, py, x, y, colour, 0xFFFF);
    }
    px = x, py = y;
  }
}

void TraceOutline(Surface& s, const Ellipse& e, std::uint8_t colour) {
  const long long segments = SegmentCount(std::max(e.rx, e.ry), e.sweep);
  TraceOutline(s, segments, colour, [&](long long k, long long& x, long long& y) {
    EllipsePoint(e, PointAngle(e, k, segments), x, y);
  });
}

// Outlines up to this radius around whole-pixel centres are kept.
constexpr double kKeptRadius = 64;
constexpr std::size_t kKeptShapes = 512;

// Sums of a kept centre and a curve offset are within a tiny fraction of
// this of the exact sums.
constexpr double kNearHalf = 1e-7;
constexpr double kKeptCentre = 1e6;

// Pixels set around a centre (0, 0) and their bounds.
struct KeptPixels {
  std::vector<std::int16_t> xs, ys;
  int left = 0, top = 0, right = 0, bottom = 0;
  // Each pixel as an offset in a surface of this width, worked out on the
  // first draw on such a surface.
  std::vector<std::int32_t> offsets;
  int offsetsWidth = -1;
};

// One axis of a shape's points for centres between pixels. Point k's pixel
// is c + whole[k] + (f >= cut[k]) for a centre c + f, 0 <= f < 1, unless f
// is so near a cut that the rounding of the sum could go either way. The
// sorted distinct cuts divide [0, 1) into spans of centres that give the
// same points.
struct AxisSteps {
  std::vector<int> whole;
  std::vector<double> cut, cuts;
  // The fractions [b, b + 1) / kBuckets of bucket b: the span of all of
  // them when no cut lies in or within kNearHalf of the bucket, else -1.
  // The first and last buckets reach whole pixels and are always -1.
  static constexpr int kBuckets = 256;
  std::array<std::int16_t, kBuckets> bucketSpan{};
  void add(double offset) {
    const double v = offset + 0.5, w = std::floor(v);
    whole.push_back(static_cast<int>(w));
    cut.push_back(1 - (v - w));
  }
  void sortCuts() {
    cuts = cut;
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    std::size_t below = 0;  // cuts below the bucket's margin
    for (int b = 0; b < kBuckets; ++b) {
      const double lo = static_cast<double>(b) / kBuckets - kNearHalf;
      const double hi = static_cast<double>(b + 1) / kBuckets + kNearHalf;
      while (below < cuts.size() && cuts[below] < lo) ++below;
      const bool clear = b > 0 && b < kBuckets - 1 && cuts.size() < 0x7FFF &&
                         (below == cuts.size() || cuts[below] > hi);
      bucketSpan[b] = clear ? static_cast<std::int16_t>(below) : std::int16_t{-1};
    }
  }
  // The span of f (0 <= f < 1), or -1 when f is too near a cut or a whole
  // pixel.
  int span(double f) const {
    // f * kBuckets is exact, so f lies in the bucket it names.
    const int b = static_cast<int>(f * kBuckets);
    if (b >= 0 && b < kBuckets && bucketSpan[b] >= 0) return bucketSpan[b];
    if (f < kNearHalf || f > 1 - kNearHalf) return -1;
    const auto i = std::upper_bound(cuts.begin(), cuts.end(), f) - cuts.begin();
    if (i > 0 && f - cuts[i - 1] < kNearHalf) return -1;
    if (i < static_cast<long>(cuts.size()) && cuts[i] - f < kNearHalf) return -1;
    return static_cast<int>(i);
  }
};

// Spans of centres between pixels whose pixels are kept, per shape.
constexpr std::size_t kKeptSpans = 4096;

// What is kept of a shape: the offsets of its curve points from the centre
// (rx cos t, ry sin t, as the tracing works them out); when every point
// rounds alike from any whole-pixel centre, the pixels it sets around (0, 0);
// and the pixels for centres between pixels, by span across and down.
struct KeptOutline {
  long long segments = 0;
  std::vector<double> across, up;
  KeptPixels pixels;
  long long startX = 0, startY = 0, endX = 0, endY = 0;
  // False when some point of the curve lies so near a half pixel that its
  // rounding could depend on where the centre is.
  bool exact = true;
  AxisSteps stepsX, stepsY;
  // Index + 1 into between of each pair of spans; 0 until first drawn.
  std::vector<std::uint16_t> betweenIndex;
  std::vector<KeptPixels> between;
};

struct ShapeKey {
  std::uint64_t rx, ry, start, sweep;
  bool operator==(const ShapeKey&) const = default;
};

struct ShapeHash {
  std::size_t operator()(const ShapeKey& k) const {
    std::uint64_t h = k.rx;
    for (std::uint64_t v : {k.ry, k.start, k.sweep}) h = (h ^ v) * 0x100000001B3ull + (h >> 29);
    return static_cast<std::size_t>(h);
  }
};

// A curve point's offset rounds the same way from every whole-pixel centre
// of a page when it is well away from a half pixel, as the sum with the
// centre is then exact enough, or when it is a whole number of half pixels
// small enough to be added exactly.
bool RoundsAlike(double offset) {
  const double v = offset + 0.5;
  const double f = v - std::floor(v);
  if (f > kNearHalf && f < 1 - kNearHalf) return true;
  return std::fabs(offset) < 1 << 20 && 2 * offset == std::floor(2 * offset);
}

// The outline through point(k) traced on a scratch square around a centre
// (0, 0) that reach pixels hold on every side; every point lies inside, so
// no chord is clipped.
template <typename PointOf>
KeptPixels TraceKept(int reach, long long segments, const PointOf& point) {
  const int side = 2 * reach + 1;
  thread_local std::vector<std::uint8_t> scratch;
  scratch.assign(static_cast<std::size_t>(side) * side, 0);
  Surface square{scratch.data(), side, side};
  // Chords lie within the bounds of the points, and so does every pixel set.
  long long left = side, top = side, right = -1, bottom = -1;
  TraceOutline(square, segments, 1, [&](long long k, long long& x, long long& y) {
    point(k, x, y);
    x += reach, y += reach;
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  });
  KeptPixels p;
  p.left = p.top = side, p.right = p.bottom = -side;
  // An outline sets about as many pixels as its bounds' perimeter: room
  // for them at once rather than growing pixel by pixel.
  const auto room = static_cast<std::size_t>(std::max(2 * (right - left + bottom - top + 2), 0LL));
  p.xs.reserve(room);
  p.ys.reserve(room);
  for (int y = static_cast<int>(top); y <= bottom; ++y)
    for (int x = static_cast<int>(left); x <= right; ++x) {
      if (!scratch[static_cast<std::size_t>(y) * side + x]) continue;
      p.xs.push_back(static_cast<std::int16_t>(x - reach));
      p.ys.push_back(static_cast<std::int16_t>(y - reach));
      p.left = std::min(p.left, x - reach), p.right = std::max(p.right, x - reach);
      p.top = std::min(p.top, y - reach), p.bottom = std::max(p.bottom, y - reach);
    }
  return p;
}

int KeptReach(const Ellipse& shape) {
  return static_cast<int>(std::ceil(std::max(shape.rx, shape.ry))) + 2;
}

KeptOutline TraceAroundOrigin(const Ellipse& shape) {
  KeptOutline o;
  o.segments = SegmentCount(std::max(shape.rx, shape.ry), shape.sweep);
  for (long long k = 0; k <= o.segments; ++k) {
    const double t = PointAngle(shape, k, o.segments);
    o.across.push_back(shape.rx * std::cos(t));
    o.up.push_back(shape.ry * std::sin(t));
    o.stepsX.add(o.across.back());
    o.stepsY.add(-o.up.back());
    if (!RoundsAlike(o.across.back()) || !RoundsAlike(-o.up.back())) o.exact = false;
  }
  o.stepsX.sortCuts();
  o.stepsY.sortCuts();
  if (!o.exact) return o;
  const int reach = KeptReach(shape);
  Ellipse centred = shape;
  centred.cx = centred.cy = reach;
  o.pixels = TraceKept(reach, o.segments, [&](long long k, long long& x, long long& y) {
    EllipsePoint(centred, PointAngle(centred, k, o.segments), x, y);
    x -= reach, y -= reach;
  });
  EllipsePoint(centred, centred.start, o.startX, o.startY);
  EllipsePoint(centred, centred.start + centred.sweep, o.endX, o.endY);
  o.startX -= reach, o.startY -= reach, o.endX -= reach, o.endY -= reach;
  return o;
}

// What is kept of e's shape, or null when it is too large to keep.
KeptOutline* Kept(const Ellipse& e) {
  if (e.rx > kKeptRadius || e.ry > kKeptRadius) return nullptr;
  thread_local std::unordered_map<ShapeKey, KeptOutline, ShapeHash> kept;
  // The last few shapes found, looked at before the map: a picture draws
  // the same two or three over and over.
  struct Recent {
    ShapeKey key;
    KeptOutline* outline;
  };
  thread_local std::array<Recent, 4> recent{};
  thread_local std::size_t next = 0;
  const ShapeKey key{std::bit_cast<std::uint64_t>(e.rx), std::bit_cast<std::uint64_t>(e.ry),
                     std::bit_cast<std::uint64_t>(e.start), std::bit_cast<std::uint64_t>(e.sweep)};
  for (const Recent& r : recent)
    if (r.outline && r.key == key) return r.outline;
  auto it = kept.find(key);
  if (it == kept.end()) {
    if (kept.size() >= kKeptShapes) kept.clear(), recent = {};
    it = kept.emplace(key, TraceAroundOrigin(e)).first;
  }
  recent[next] = {key, &it->second};
  next = (next + 1) % recent.size();
  return &it->second;
}

// The kept pixels hold for e's centre.
bool PixelsHold(const KeptOutline& o, const Ellipse& e) {
  return o.exact && std::fabs(e.cx) <= kKeptCentre && std::fabs(e.cy) <= kKeptCentre &&
         e.cx == static_cast<double>(FloorOf(e.cx)) && e.cy == static_cast<double>(FloorOf(e.cy));
}

// The pixels around (0, 0) of the shape for a centre between pixels with
// fractions fx, fy, kept on first use; null when the centre is so near a cut
// (or the shape has so many spans) that they are traced afresh.
KeptPixels* PixelsBetween(KeptOutline& o, const Ellipse& shape, double fx, double fy) {
  const int i = o.stepsX.span(fx), j = o.stepsY.span(fy);
  if (i < 0 || j < 0) return nullptr;
  const std::size_t columns = o.stepsY.cuts.size() + 1;
  const std::size_t spans = (o.stepsX.cuts.size() + 1) * columns;
  if (spans > kKeptSpans) return nullptr;
  if (o.betweenIndex.empty()) o.betweenIndex.assign(spans, 0);
  std::uint16_t& index = o.betweenIndex[static_cast<std::size_t>(i) * columns + j];
  if (!index) {
    o.between.push_back(
        TraceKept(KeptReach(shape), o.segments, [&](long long k, long long& x, long long& y) {
          x = o.stepsX.whole[k] + (fx >= o.stepsX.cut[k]);
          y = o.stepsY.whole[k] + (fy >= o.stepsY.cut[k]);
        }));
    index = static_cast<std::uint16_t>(o.between.size());
  }
  return &o.between[index - 1];
}

void DrawKept(Surface& s, KeptPixels& o, long long cx, long long cy, std::uint8_t colour) {
  const std::size_t n = o.xs.size();
  if (s.inside(cx + o.left, cy + o.top) && s.inside(cx + o.right, cy + o.bottom)) {
    if (o.offsetsWidth != s.width) {
      o.offsets.resize(n);
      for (std::size_t i = 0; i < n; ++i) o.offsets[i] = o.ys[i] * s.width + o.xs[i];
      o.offsetsWidth = s.width;
    }
    std::uint8_t* centre = s.pixels + cy * s.width + cx;
    for (const std::int32_t offset : o.offsets) centre[offset] = colour;
    return;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const long long x = cx + o.xs[i], y = cy + o.ys[i];
    if (s.inside(x, y)) s.pixels[y * s.width + x] = colour;
  }
}

}  // namespace

void RasterEllipseTraced(Surface& s, const Ellipse& e, std::uint8_t colour) {
  if (!Drawable(e)) return;
  const long long cx = ToPixel(e.cx), cy = ToPixel(e.cy);
  long long x, y;
  if (e.radiusAtStart) {
    EllipsePoint(e, e.start, x, y);
    RasterLine(s, cx, cy, x, y, colour, 0xFFFF);
  }
  if (e.radiusAtEnd) {
    EllipsePoint(e, e.start + e.sweep, x, y);
    RasterLine(s, cx, cy, x, y, colour, 0xFFFF);
  }
  if (!OutlineHidden(s, e)) TraceOutline(s, e, colour);
}

void RasterEllipse(Surface& s, const Ellipse& e, std::uint8_t colour) {
  if (!Drawable(e)) return;
  KeptOutline* o = Kept(e);
  if (!o) return RasterEllipseTraced(s, e, colour);
  const long long cx = ToPixel(e.cx), cy = ToPixel(e.cy);
  if (PixelsHold(*o, e)) {
    if (e.radiusAtStart) RasterLine(s, cx, cy, cx + o->startX, cy + o->startY, colour, 0xFFFF);
    if (e.radiusAtEnd) RasterLine(s, cx, cy, cx + o->endX, cy + o->endY, colour, 0xFFFF);
    if (!OutlineHidden(s, e)) DrawKept(s, o->pixels, cx, cy, colour);
    return;
  }
  if (std::fabs(e.cx) <= kKeptCentre && std::fabs(e.cy) <= kKeptCentre) {
    const auto wholeX = static_cast<double>(FloorOf(e.cx));
    const auto wholeY = static_cast<double>(FloorOf(e.cy));
    const double fx = e.cx - wholeX, fy = e.cy - wholeY;
    if (KeptPixels* p = PixelsBetween(*o, e, fx, fy)) {
      const auto ix = static_cast<long long>(wholeX), iy = static_cast<long long>(wholeY);
      auto point = [&](long long k, long long& x, long long& y) {
        x = ix + o->stepsX.whole[k] + (fx >= o->stepsX.cut[k]);
        y = iy + o->stepsY.whole[k] + (fy >= o->stepsY.cut[k]);
      };
      long long x, y;
      if (e.radiusAtStart) point(0, x, y), RasterLine(s, cx, cy, x, y, colour, 0xFFFF);
      if (e.radiusAtEnd) point(o->segments, x, y), RasterLine(s, cx, cy, x, y, colour, 0xFFFF);
      if (!OutlineHidden(s, e)) DrawKept(s, *p, ix, iy, colour);
      return;
    }
  }
  // Traced from the kept curve offsets: the same sums as tracing afresh.
  auto point = [&](long long k, long long& x, long long& y) {
    x = ToPixel(e.cx + o->across[k]);
    y = ToPixel(e.cy - o->up[k]);
  };
  long long x, y;
  if (e.radiusAtStart) {
    point(0, x, y);
    RasterLine(s, cx, cy, x, y, colour, 0xFFFF);
  }
  if (e.radiusAtEnd) {
    point(o->segments, x, y);
    RasterLine(s, cx, cy, x, y, colour, 0xFFFF);
  }
  if (!OutlineHidden(s, e)) TraceOutline(s, o->segments, colour, point);
}

}  // namespace toka
