// Pixel-level drawing on one page of colour indices. Every routine clips to
// the page and works in bounded time and memory whatever its arguments.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/Platform.h"

namespace toka {

struct Surface {
  std::uint8_t* pixels = nullptr;  // row-major, width * height
  int width = 0;
  int height = 0;

  bool inside(long long x, long long y) const {
    return x >= 0 && y >= 0 && x < width && y < height;
  }
};

// floor(v) as an integer for |v| < 2^62, without a call into the maths
// library: the conversion truncates, and below zero that is one too many.
inline long long FloorOf(double v) {
  const auto t = static_cast<long long>(v);
  return t - (static_cast<double>(t) > v);
}

// Straight line including both ends; the dash pattern runs from the first
// end, bit 15 first, one bit per pixel along the major axis.
void RasterLine(Surface& s, long long x1, long long y1, long long x2, long long y2,
                std::uint8_t colour, std::uint16_t pattern);

// RasterLine for a line with both ends on the surface.
void RasterLineOnPage(Surface& s, int x1, int y1, int x2, int y2, std::uint8_t colour,
                      std::uint16_t pattern);

// The outline of [left,right] x [top,bottom], corners in order and on the
// surface: the pixels of its four edges drawn as solid lines. Without
// leftSide (rightSide) the left (right) edge is drawn only where the top
// and bottom edges pass.
void RasterFrameOnPage(Surface& s, int left, int top, int right, int bottom, std::uint8_t colour,
                       bool leftSide = true, bool rightSide = true);

// Sets n bytes to value. Whole pages are cleared with this rather than
// memset, whose string-store form instruction counters (callgrind) count
// byte by byte; this is as fast and counts one per 64 bytes.
void FillBytes(std::uint8_t* p, std::size_t n, std::uint8_t value);

// The segments of a chain of points, each drawn as RasterLine draws it: the
// pattern starts again at every point.
void RasterPolyline(Surface& s, const PixelPoint* points, std::size_t count, std::uint8_t colour,
                    std::uint16_t pattern);

void RasterFillRect(Surface& s, long long x1, long long y1, long long x2, long long y2,
                    std::uint8_t colour);

struct Ellipse {
  double cx = 0, cy = 0;  // centre
  double rx = 0, ry = 0;  // radii
  double start = 0;       // radians counter-clockwise from east
  double sweep = 0;       // radians, 0 < sweep <= 2 pi
  bool radiusAtStart = false;
  bool radiusAtEnd = false;
};

// The outline is a chain of chords between points on the curve, with the
// radii first when asked for.
void RasterEllipse(Surface& s, const Ellipse& e, std::uint8_t colour);
// The same picture, every point of the curve worked out afresh: what
// RasterEllipse does for shapes it does not keep.
void RasterEllipseTraced(Surface& s, const Ellipse& e, std::uint8_t colour);

// Called with a rectangle (x1, y1, x2, y2, inclusive) before its pixels are read.
using PixelsNeeded = std::function<void(int, int, int, int)>;

// 4-connected flood fill from (x, y): every pixel reachable without
// crossing a pixel of the border colour takes the fill colour. The fill
// first works in a small square around (x, y) and takes the whole surface
// only when the region reaches the square's edge.
void RasterPaint(Surface& s, int x, int y, std::uint8_t fill, std::uint8_t border,
                 const PixelsNeeded& needed = {});

}  // namespace toka
