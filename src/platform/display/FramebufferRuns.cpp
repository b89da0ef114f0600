// Kept pixel runs drawn again, fills of known regions, and blank
// framebuffers to work drawings out on.
#include <cstring>

#include "platform/display/FramebufferImpl.h"

namespace toka {
namespace {

// n pixels from p in c; the short runs most pictures are made of without
// a library call (overlapping stores of one value).
void FillRun(std::uint8_t* p, std::uint8_t c, unsigned n) {
  // Single pixels first: the pictures' slanted lines and circles are made of them.
  if (n == 1) {
    *p = c;
    return;
  }
  if (n >= 16) {
    std::memset(p, c, n);
    return;
  }
  const std::uint64_t v = 0x0101010101010101ull * c;
  if (n >= 8) {
    std::memcpy(p, &v, 8);
    std::memcpy(p + n - 8, &v, 8);
  } else if (n >= 4) {
    const auto w = static_cast<std::uint32_t>(v);
    std::memcpy(p, &w, 4);
    std::memcpy(p + n - 4, &w, 4);
  } else if (n >= 2) {
    const auto w = static_cast<std::uint16_t>(v);
    std::memcpy(p, &w, 2);
    std::memcpy(p + n - 2, &w, 2);
  }
}

}  // namespace

// The text under the runs' box is settled at once, as polyline() does: a
// cell settled sooner than the drawing would settle it keeps the same
// pixels, as nothing but the runs draw over the page in between.
void Framebuffer::drawRuns(int x, int y, const PixelRuns& runs, int penColour) {
  Impl& d = *impl_;
  const std::uint8_t pen = d.colour(penColour);
  const long long left = static_cast<long long>(x) + runs.left;
  const long long right = static_cast<long long>(x) + runs.right;
  const long long top = static_cast<long long>(y) + runs.top;
  const long long bottom = static_cast<long long>(y) + runs.bottom;
  std::uint8_t* px = d.pixels[d.active].data();
  if (d.onPage(left, top, right, bottom)) {
    d.settle(left, top, right, bottom);
    // The colours as stored, the pen's in the place of kPenColour.
    std::uint8_t stored[256];
    for (int c = 0; c < 16; ++c) stored[c] = d.colour(c);
    for (int c = 16; c < 256; c += 16) std::memcpy(stored + c, stored, 16);
    stored[PixelRun::kPenColour] = pen;
    std::uint8_t* at = px + static_cast<std::ptrdiff_t>(y) * d.width + x;
    const std::ptrdiff_t width = d.width;
    for (const PixelRun *r = runs.runs, *end = r + runs.count; r != end; ++r)
      FillRun(at + r->dy * width + r->dx, stored[r->colour], r->length);
    return d.touched();
  }
  for (std::size_t i = 0; i < runs.count; ++i) {
    const PixelRun& r = runs.runs[i];
    const long long ry = static_cast<long long>(y) + r.dy;
    const long long x1 = std::max(static_cast<long long>(x) + r.dx, 0LL);
    const long long x2 = std::min(static_cast<long long>(x) + r.dx + r.length - 1, d.width - 1LL);
    if (ry < 0 || ry >= d.height || x1 > x2) continue;
    d.settle(x1, ry, x2, ry);
    const std::uint8_t c = r.colour == PixelRun::kPenColour ? pen : d.colour(r.colour);
    FillRun(px + ry * d.width + x1, c, static_cast<unsigned>(x2 - x1 + 1));
  }
  d.touched();
}

// Pixels are compared with the border as stored, as paint() and point()
// both see them only for a border colour stored as it is given.
bool Framebuffer::fillKnownRegion(int x, int y, PixelPoint start, const PixelRuns& region,
                                  int fillColour, int borderColour) {
  Impl& d = *impl_;
  if (borderColour < 0 || borderColour > 15 || d.colour(borderColour) != borderColour) return false;
  const long long left = static_cast<long long>(x) + region.left;
  const long long right = static_cast<long long>(x) + region.right;
  const long long top = static_cast<long long>(y) + region.top;
  const long long bottom = static_cast<long long>(y) + region.bottom;
  if (!d.onPage(left, top, right, bottom)) return false;
  d.settle(left, top, right, bottom);
  std::uint8_t* at = d.pixels[d.active].data() + static_cast<std::ptrdiff_t>(y) * d.width + x;
  const auto border = static_cast<std::uint8_t>(borderColour);
  if (at[static_cast<std::ptrdiff_t>(start.y) * d.width + start.x] == border) return true;
  for (std::size_t i = 0; i < region.count; ++i) {
    const PixelRun& r = region.runs[i];
    const std::uint8_t* p = at + static_cast<std::ptrdiff_t>(r.dy) * d.width + r.dx;
    if (std::memchr(p, border, r.length)) return false;
  }
  const std::uint8_t fill = d.colour(fillColour);
  for (std::size_t i = 0; i < region.count; ++i) {
    const PixelRun& r = region.runs[i];
    FillRun(at + static_cast<std::ptrdiff_t>(r.dy) * d.width + r.dx, fill, r.length);
  }
  if (region.count) d.touched();
  return true;
}

// Without fonts: a drawing worked out on it prints no text.
std::unique_ptr<Display> Framebuffer::blankLike() const {
  Options o = impl_->options;
  o.fontDir = "/nonexistent";
  auto blank = std::make_unique<Framebuffer>(o);
  if (!blank->setMode(impl_->mode)) return nullptr;
  return blank;
}

}  // namespace toka
