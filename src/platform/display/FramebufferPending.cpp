// Settling pending text: the cells that graphics are about to read or draw
// over are rasterised first, and the glyph rows they overwrite whole dropped.
#include <algorithm>
#include <bit>
#include <cstdlib>

#include "platform/display/FramebufferImpl.h"

namespace toka {
namespace {

// Glyph rows g0..g1 of a cell (0 <= g0, g1 < 16) as a mask; none when g1 < g0.
unsigned GlyphRows(long long g0, long long g1) {
  if (g1 < g0) return 0;
  return ((2u << g1) - 1) & ~((1u << g0) - 1);
}

// Ends beyond this are clipped by RasterLine before it draws; a line
// reaching them settles its whole bounding box.
constexpr long long kExactReach = 1 << 20;

}  // namespace

void Framebuffer::Impl::settleCells(int page, int row0, Columns columns) {
  std::uint16_t* cellRows = pendingGlyphRows[page].data() + row0 * kColumns;
  std::uint64_t* words = pendingCells[page].data() + 2 * row0;
  for (int w = 0; w < 2; ++w) {
    std::uint64_t& word = words[w];
    for (std::uint64_t todo = word & (w ? columns.high : columns.low); todo; todo &= todo - 1) {
      const int bit = std::countr_zero(todo), c = 64 * w + bit;
      if (cellRows[c]) rasterCell(page, row0, c, cellRows[c]);
      word &= ~(1ull << bit);
    }
  }
  if (!words[0] && !words[1]) pendingRows[page] &= ~(1ull << row0);
}

// Masks of cells not pending are rewritten before they count, so the whole
// span is cleared at once; a cell left without glyph rows keeps its pending
// bit until a settle reaches it.
void Framebuffer::Impl::dropCells(int page, int row0, int column0, int column1,
                                  unsigned glyphRows) {
  std::uint16_t* cellRows = pendingGlyphRows[page].data() + row0 * kColumns;
  const auto keep = static_cast<std::uint16_t>(~glyphRows);
  // Counted down so that the compiler knows the trip count and vectorises.
  std::uint16_t* cell = cellRows + column0;
  for (int n = column1 - column0 + 1; n > 0; --n) *cell++ &= keep;
}

namespace {

// Calls f(row, glyph rows) for each text row of the page with pending cells
// among the columns that pixel rows y1..y2 (on the page) reach.
template <typename PerRow>
void ForPendingRows(const Framebuffer::Impl& d, int page, long long y1, long long y2,
                    Framebuffer::Impl::Columns columns, const PerRow& f) {
  const int h = d.glyphHeight;
  const int r0 = d.textRowOf[y1], r1 = std::min<int>(d.textRowOf[y2], d.rows - 1);
  if (r0 > r1) return;
  const std::uint64_t* words = d.pendingCells[page].data();
  for (std::uint64_t todo = d.pendingRows[page] & BitRange(r0, r1); todo; todo &= todo - 1) {
    const int r = std::countr_zero(todo);
    if (!(words[2 * r] & columns.low) && !(words[2 * r + 1] & columns.high)) continue;
    const long long top = static_cast<long long>(r) * h;
    f(r, GlyphRows(std::max(y1 - top, 0LL), std::min(y2 - top, h - 1LL)));
  }
}

// Puts the corners in order and cuts the rectangle to the page; false when
// none of it is on the page.
bool OnPage(const Framebuffer::Impl& d, long long& x1, long long& y1, long long& x2,
            long long& y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0LL), y1 = std::max(y1, 0LL);
  x2 = std::min(x2, d.width - 1LL), y2 = std::min(y2, d.height - 1LL);
  return x1 <= x2 && y1 <= y2;
}

}  // namespace

void Framebuffer::Impl::settleRect(int page, long long x1, long long y1, long long x2,
                                   long long y2) {
  if (!pendingRows[page]) return;
  if (!OnPage(*this, x1, y1, x2, y2)) return;
  const Columns columns = columnRange(static_cast<int>(x1 / 8), static_cast<int>(x2 / 8));
  ForPendingRows(*this, page, y1, y2, columns,
                 [&](int r, unsigned) { settleCells(page, r, columns); });
}

void Framebuffer::Impl::coverRect(long long x1, long long y1, long long x2, long long y2) {
  if (!pendingRows[active]) return;
  if (!OnPage(*this, x1, y1, x2, y2)) return;
  const int c0 = static_cast<int>(x1 / 8), c1 = static_cast<int>(x2 / 8);
  // Cells whose 8 pixels of a row the rectangle covers are dropped; the cut
  // ones at either end are settled.
  const int whole0 = static_cast<int>((x1 + 7) / 8), whole1 = static_cast<int>((x2 + 1) / 8) - 1;
  Columns cut = whole0 > whole1 ? columnRange(c0, c1) : Columns{};
  if (whole0 <= whole1) {
    if (whole0 > c0) cut = columnRange(c0, c0);
    if (whole1 < c1) {
      const Columns last = columnRange(c1, c1);
      cut.low |= last.low, cut.high |= last.high;
    }
  }
  ForPendingRows(*this, active, y1, y2, columnRange(c0, c1), [&](int r, unsigned glyphRows) {
    settleCells(active, r, cut);
    if (whole0 <= whole1) dropCells(active, r, whole0, whole1, glyphRows);
  });
}

// Each pixel a line sets lies within half a pixel across its major axis of
// the exact line, so within a pixel row range ya..yb its pixels lie in the
// columns the exact line crosses between ya - 0.5 and yb + 0.5, widened by
// one pixel on either side for rounding.
void Framebuffer::Impl::settleLine(long long x1, long long y1, long long x2, long long y2,
                                   std::uint16_t pattern) {
  if (!pendingRows[active]) return;
  if (y1 == y2 && pattern == 0xFFFF) return coverRect(x1, y1, x2, y2);
  // A line less than a cell wide, or within one pixel row, lies in the cells
  // of its bounding box row by row anyway.
  if (y1 == y2 || std::llabs(x2 - x1) < 8 || std::llabs(x1) > kExactReach ||
      std::llabs(y1) > kExactReach || std::llabs(x2) > kExactReach || std::llabs(y2) > kExactReach)
    return settleRect(active, x1, y1, x2, y2);
  const long long top = std::max(std::min(y1, y2), 0LL);
  const long long bottom = std::min(std::max(y1, y2), height - 1LL);
  if (top > bottom) return;
  const long long left = std::max(std::min(x1, x2), 0LL);
  const long long right = std::min(std::max(x1, x2), width - 1LL);
  if (left > right) return;
  const double slope = static_cast<double>(x2 - x1) / static_cast<double>(y2 - y1);
  const Columns reach = columnRange(static_cast<int>(left / 8), static_cast<int>(right / 8));
  ForPendingRows(*this, active, top, bottom, reach, [&](int r, unsigned) {
    const long long rowTop = static_cast<long long>(r) * glyphHeight;
    const long long ya = std::max(top, rowTop), yb = std::min(bottom, rowTop + glyphHeight - 1);
    double xa = static_cast<double>(x1) + (static_cast<double>(ya - y1) - 0.5) * slope;
    double xb = static_cast<double>(x1) + (static_cast<double>(yb - y1) + 0.5) * slope;
    if (xa > xb) std::swap(xa, xb);
    // Truncation is within a pixel of floor and ceil.
    const long long lo = std::max(static_cast<long long>(xa) - 2, left);
    const long long hi = std::min(static_cast<long long>(xb) + 2, right);
    if (lo <= hi)
      settleCells(active, r, columnRange(static_cast<int>(lo / 8), static_cast<int>(hi / 8)));
  });
}

void Framebuffer::Impl::clearPending(int page) {
  pendingCells[page].fill(0);
  pendingRows[page] = 0;
}

}  // namespace toka
