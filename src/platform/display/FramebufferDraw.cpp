// Graphics operations on the active page.
#include <algorithm>
#include <cmath>

#include "platform/display/FramebufferImpl.h"

namespace toka {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// An arc angle as a magnitude in [0, 2 pi].
double ArcAngle(double a) {
  a = std::fabs(a);
  return a > kTwoPi ? std::fmod(a, kTwoPi) : a;
}

}  // namespace

void Framebuffer::cls() {
  impl_->clearPage(impl_->active);
  impl_->cursorRow = impl_->cursorColumn = 1;
  impl_->wrapPending = false;
  impl_->touched();
}

void Framebuffer::pset(int x, int y, int colour) {
  Impl& d = *impl_;
  if (static_cast<unsigned>(x) >= static_cast<unsigned>(d.width) ||
      static_cast<unsigned>(y) >= static_cast<unsigned>(d.height))
    return;
  d.settle(x, y, x, y);
  d.pixels[d.active][static_cast<std::size_t>(y) * d.width + x] = d.colour(colour);
  d.touched();
}

int Framebuffer::point(int x, int y) const {
  const Impl& d = *impl_;
  if (x < 0 || y < 0 || x >= d.width || y >= d.height) return 0;
  impl_->settle(x, y, x, y);
  return d.pixels[d.active][static_cast<std::size_t>(y) * d.width + x];
}

void Framebuffer::line(int x1, int y1, int x2, int y2, int colour, std::uint16_t pattern) {
  impl_->drawLine(x1, y1, x2, y2, impl_->colour(colour), pattern);
  impl_->touched();
}

// The text under the whole chain is settled at once: one look at the
// pending rows for a chain of many short segments. A cell settled sooner
// than a single line would settle it keeps the same pixels: nothing but
// the chain draws over the page in between. A chain wholly beside the page
// draws nothing.
void Framebuffer::polyline(const PixelPoint* points, std::size_t count, int colour,
                           std::uint16_t pattern) {
  if (count < 2) return;
  Impl& d = *impl_;
  int left = points[0].x, right = left, top = points[0].y, bottom = top;
  for (std::size_t i = 1; i < count; ++i) {
    left = std::min(left, points[i].x), right = std::max(right, points[i].x);
    top = std::min(top, points[i].y), bottom = std::max(bottom, points[i].y);
  }
  if (right < 0 || bottom < 0 || left >= d.width || top >= d.height) return d.touched();
  d.settle(left, top, right, bottom);
  Surface s = d.surface();
  const std::uint8_t c = d.colour(colour);
  RasterPolyline(s, points, count, c, pattern);
  d.touched();
}

void Framebuffer::box(int x1, int y1, int x2, int y2, int colour, bool filled) {
  Impl& d = *impl_;
  const std::uint8_t c = d.colour(colour);
  if (filled) {
    d.cover(x1, y1, x2, y2);
    Surface s = d.surface();
    RasterFillRect(s, x1, y1, x2, y2, c);
  } else {
    // The edges are of one colour, so the text under all four may be
    // settled before any is drawn. With both corners on the page, every
    // edge is, and nothing is clipped: the edges are settled together and
    // drawn as one outline. Otherwise the top and bottom ones are settled
    // first, so that the sides find the glyph rows those overwrite dropped.
    Surface s = d.surface();
    if (d.onPage(x1, y1, x2, y2)) {
      const int left = std::min(x1, x2), right = std::max(x1, x2);
      const int top = std::min(y1, y2), bottom = std::max(y1, y2);
      if (left % 8 == 0 && right % 8 == 7 && top % d.glyphHeight == 0 &&
          bottom == top + d.glyphHeight - 1 && top / d.glyphHeight < d.rows) {
        d.frameRow(top / d.glyphHeight, left / 8, right / 8, c);
        return d.touched();
      }
      d.settleFrame(left, top, right, bottom, c);
      RasterFrameOnPage(s, left, top, right, bottom, c);
    } else {
      d.settleLine(x1, y1, x2, y1, 0xFFFF);
      d.settleLine(x2, y2, x1, y2, 0xFFFF);
      d.settleLine(x2, y1, x2, y2, 0xFFFF);
      d.settleLine(x1, y2, x1, y1, 0xFFFF);
      RasterLine(s, x1, y1, x2, y1, c, 0xFFFF);
      RasterLine(s, x2, y1, x2, y2, c, 0xFFFF);
      RasterLine(s, x2, y2, x1, y2, c, 0xFFFF);
      RasterLine(s, x1, y2, x1, y1, c, 0xFFFF);
    }
  }
  d.touched();
}

void Framebuffer::circle(double x, double y, double r, int colour, double start, double end,
                         double aspect) {
  Impl& d = *impl_;
  if (aspect < 0) aspect = 4.0 / 3.0 * d.height / d.width;
  if (!std::isfinite(aspect) || !std::isfinite(r) || r < 0) return;
  Ellipse e;
  e.cx = x;
  e.cy = y;
  e.rx = aspect > 1 ? r / aspect : r;
  e.ry = aspect > 1 ? r : r * aspect;
  e.radiusAtStart = start < 0;
  e.radiusAtEnd = end < 0;
  e.start = ArcAngle(start);
  e.sweep = ArcAngle(end) - e.start;
  if (e.sweep < 0) e.sweep += kTwoPi;
  // The outline and both radii lie inside the ellipse's bounding box.
  if (std::fabs(x) < 1e9 && std::fabs(y) < 1e9 && r < 1e9)
    d.settle(FloorOf(x - e.rx) - 2, FloorOf(y - e.ry) - 2, -FloorOf(-(x + e.rx)) + 2,
             -FloorOf(-(y + e.ry)) + 2);
  else
    d.settlePage(d.active);
  Surface s = d.surface();
  RasterEllipse(s, e, d.colour(colour));
  d.touched();
}

void Framebuffer::paint(int x, int y, int fillColour, int borderColour) {
  Impl& d = *impl_;
  Surface s = d.surface();
  RasterPaint(s, x, y, d.colour(fillColour), d.colour(borderColour),
              [&d](int x1, int y1, int x2, int y2) { d.settle(x1, y1, x2, y2); });
  impl_->touched();
}

PixelBlock Framebuffer::get(int x1, int y1, int x2, int y2) const {
  const Impl& d = *impl_;
  const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), d.width - 1);
  const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), d.height - 1);
  PixelBlock block;
  if (left > right || top > bottom) return block;
  impl_->settle(left, top, right, bottom);
  block.width = right - left + 1;
  block.height = bottom - top + 1;
  block.pixels.reserve(static_cast<std::size_t>(block.width) * block.height);
  const std::uint8_t* px = d.pixels[d.active].data();
  for (int y = top; y <= bottom; ++y) {
    const std::uint8_t* row = px + static_cast<std::size_t>(y) * d.width;
    block.pixels.insert(block.pixels.end(), row + left, row + right + 1);
  }
  return block;
}

void Framebuffer::putXor(int x, int y, const PixelBlock& block) {
  Impl& d = *impl_;
  if (block.width <= 0 || block.height <= 0) return;
  const long long w = block.width;
  // A block with fewer pixels than its size claims uses the rows it has.
  const long long h = std::min<long long>(block.height, block.pixels.size() / w);
  const long long i0 = std::max(0LL, -static_cast<long long>(x));
  const long long i1 = std::min(w, static_cast<long long>(d.width) - x);
  const long long j0 = std::max(0LL, -static_cast<long long>(y));
  const long long j1 = std::min(h, static_cast<long long>(d.height) - y);
  if (i0 >= i1 || j0 >= j1) return d.touched();
  d.settle(x + i0, y + j0, x + i1 - 1, y + j1 - 1);
  std::uint8_t* px = d.pixels[d.active].data();
  for (long long j = j0; j < j1; ++j) {
    std::uint8_t* row = px + (y + j) * d.width;
    const std::uint8_t* src = block.pixels.data() + j * w;
    for (long long i = i0; i < i1; ++i) row[x + i] ^= d.colour(src[i]);
  }
  d.touched();
}

}  // namespace toka
