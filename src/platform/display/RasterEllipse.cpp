// Ellipse outlines and arcs. The outline is traced as chords between points
// on the curve; small outlines around whole-pixel centres are traced once
// per shape and kept as pixel offsets from the centre, since the symbols
// draw the same few circles over and over.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/display/Raster.h"

namespace toka {
namespace {

constexpr double kTwoPi = 6.283185307179586;

long long ToPixel(double v) {
  return static_cast<long long>(std::floor(std::clamp(v, -1e12, 1e12) + 0.5));
}

void EllipsePoint(const Ellipse& e, double t, long long& x, long long& y) {
  x = ToPixel(e.cx + e.rx * std::cos(t));
  y = ToPixel(e.cy - e.ry * std::sin(t));
}

// True when the whole surface lies strictly inside the ellipse, so that
// no point of its outline can show.
bool CoversSurface(const Surface& s, const Ellipse& e) {
  if (e.rx < 1 || e.ry < 1) return false;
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

// The chords of the outline from its first point to its last.
void TraceOutline(Surface& s, const Ellipse& e, std::uint8_t colour) {
  const long long segments = SegmentCount(std::max(e.rx, e.ry), e.sweep);
  const double end = e.start + e.sweep;
  long long px, py, x, y;
  EllipsePoint(e, e.start, px, py);
  if (s.inside(px, py)) s.pixels[py * s.width + px] = colour;
  for (long long k = 1; k <= segments; ++k) {
    const double t = k == segments ? end : e.start + e.sweep * k / segments;
    EllipsePoint(e, t, x, y);
    if (x == px && y == py) continue;
    RasterLine(s, px, py, x, y, colour, 0xFFFF);
    px = x, py = y;
  }
}

// Outlines up to this radius around whole-pixel centres are kept.
constexpr double kKeptRadius = 64;
constexpr std::size_t kKeptShapes = 512;

// An outline traced around (0, 0): the pixels it sets and its end points.
struct KeptOutline {
  std::vector<std::int16_t> xs, ys;
  int left = 0, top = 0, right = 0, bottom = 0;
  long long startX = 0, startY = 0, endX = 0, endY = 0;
  // False when some point of the curve lies so near a half pixel that its
  // rounding could depend on where the centre is: then it is traced anew.
  bool exact = true;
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
// of a page when it is well away from a half pixel: the sum with the centre
// is then exact enough.
bool RoundsAlike(double offset) {
  const double v = offset + 0.5;
  const double f = v - std::floor(v);
  return f > 1e-7 && f < 1 - 1e-7;
}

void CheckPoint(KeptOutline& o, const Ellipse& e, double t) {
  if (!RoundsAlike(e.rx * std::cos(t)) || !RoundsAlike(-(e.ry * std::sin(t)))) o.exact = false;
}

KeptOutline TraceAroundOrigin(const Ellipse& shape) {
  KeptOutline o;
  const long long segments = SegmentCount(std::max(shape.rx, shape.ry), shape.sweep);
  for (long long k = 0; k <= segments && o.exact; ++k)
    CheckPoint(o, shape,
               k == 0          ? shape.start
               : k == segments ? shape.start + shape.sweep
                               : shape.start + shape.sweep * k / segments);
  if (!o.exact) return o;
  // Traced on a scratch square with the centre in its middle; every point
  // lies inside, so no chord is clipped.
  const int reach = static_cast<int>(std::ceil(std::max(shape.rx, shape.ry))) + 2;
  const int side = 2 * reach + 1;
  thread_local std::vector<std::uint8_t> scratch;
  scratch.assign(static_cast<std::size_t>(side) * side, 0);
  Surface square{scratch.data(), side, side};
  Ellipse centred = shape;
  centred.cx = centred.cy = reach;
  TraceOutline(square, centred, 1);
  EllipsePoint(centred, centred.start, o.startX, o.startY);
  EllipsePoint(centred, centred.start + centred.sweep, o.endX, o.endY);
  o.startX -= reach, o.startY -= reach, o.endX -= reach, o.endY -= reach;
  o.left = o.top = side, o.right = o.bottom = -side;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      if (!scratch[static_cast<std::size_t>(y) * side + x]) continue;
      o.xs.push_back(static_cast<std::int16_t>(x - reach));
      o.ys.push_back(static_cast<std::int16_t>(y - reach));
      o.left = std::min(o.left, x - reach), o.right = std::max(o.right, x - reach);
      o.top = std::min(o.top, y - reach), o.bottom = std::max(o.bottom, y - reach);
    }
  return o;
}

// The kept outline of e's shape, or null when e is to be traced.
const KeptOutline* Kept(const Ellipse& e) {
  if (e.cx != std::floor(e.cx) || e.cy != std::floor(e.cy)) return nullptr;
  if (std::fabs(e.cx) > 1e6 || std::fabs(e.cy) > 1e6) return nullptr;
  if (e.rx > kKeptRadius || e.ry > kKeptRadius) return nullptr;
  thread_local std::unordered_map<ShapeKey, KeptOutline, ShapeHash> kept;
  const ShapeKey key{std::bit_cast<std::uint64_t>(e.rx), std::bit_cast<std::uint64_t>(e.ry),
                     std::bit_cast<std::uint64_t>(e.start), std::bit_cast<std::uint64_t>(e.sweep)};
  auto it = kept.find(key);
  if (it == kept.end()) {
    if (kept.size() >= kKeptShapes) kept.clear();
    it = kept.emplace(key, TraceAroundOrigin(e)).first;
  }
  return it->second.exact ? &it->second : nullptr;
}

void DrawKept(Surface& s, const KeptOutline& o, long long cx, long long cy, std::uint8_t colour) {
  const std::size_t n = o.xs.size();
  if (s.inside(cx + o.left, cy + o.top) && s.inside(cx + o.right, cy + o.bottom)) {
    std::uint8_t* centre = s.pixels + cy * s.width + cx;
    for (std::size_t i = 0; i < n; ++i) centre[o.ys[i] * s.width + o.xs[i]] = colour;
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
  const KeptOutline* o = Kept(e);
  if (!o) return RasterEllipseTraced(s, e, colour);
  const long long cx = ToPixel(e.cx), cy = ToPixel(e.cy);
  if (e.radiusAtStart) RasterLine(s, cx, cy, cx + o->startX, cy + o->startY, colour, 0xFFFF);
  if (e.radiusAtEnd) RasterLine(s, cx, cy, cx + o->endX, cy + o->endY, colour, 0xFFFF);
  if (!OutlineHidden(s, e)) DrawKept(s, *o, cx, cy, colour);
}

}  // namespace toka
