// Settling pending text: the cells that graphics are about to read or draw
// over are rasterised first, and the glyph rows they overwrite whole dropped.
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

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
  std::uint64_t* sideWords = sideCells[page].data() + 2 * row0;
  const unsigned allRows = (1u << glyphHeight) - 1;
  for (int w = 0; w < 2; ++w) {
    std::uint64_t& word = words[w];
    const std::uint64_t cells = word & (w ? columns.high : columns.low);
    if (!cells) continue;
    // Cells with every glyph row pending, most of them, are drawn together.
    std::uint64_t whole = 0;
    for (std::uint64_t todo = cells; todo; todo &= todo - 1) {
      const int bit = std::countr_zero(todo), c = 64 * w + bit;
      if (cellRows[c] == allRows)
        whole |= 1ull << bit;
      else if (cellRows[c])
        rasterCell(page, row0, c, cellRows[c]);
    }
    if (whole) rasterWholeCells(page, row0, 64 * w, whole);
    word &= ~cells;
    // The sides go over the glyphs.
    if (const std::uint64_t withSides = sideWords[w] & cells) {
      for (std::uint64_t todo = withSides; todo; todo &= todo - 1)
        drawSide(page, row0, 64 * w + std::countr_zero(todo));
      sideWords[w] &= ~withSides;
    }
  }
  if (!words[0] && !words[1]) pendingRows[page] &= ~(1ull << row0);
}

void Framebuffer::Impl::drawSide(int page, int row0, int column0) {
  const PendingSide side = sides[page][static_cast<std::size_t>(row0) * kColumns + column0];
  const std::ptrdiff_t w = width;
  std::uint8_t* cell = pixels[page].data() + row0 * glyphHeight * w + column0 * 8;
  for (unsigned g = side.glyphRows; g; g &= g - 1) {
    std::uint8_t* line = cell + std::countr_zero(g) * w;
    for (unsigned k = side.columns; k; k &= k - 1) line[std::countr_zero(k)] = side.colour;
  }
}

// Masks of cells not pending are rewritten before they count, so the whole
// span is cleared at once; a cell left without glyph rows keeps its pending
// bit until a settle reaches it.
void Framebuffer::Impl::dropCells(int page, int row0, int column0, int column1,
                                  unsigned glyphRows) {
  std::uint16_t* cell = pendingGlyphRows[page].data() + row0 * kColumns + column0;
  const auto keep = static_cast<std::uint16_t>(~glyphRows);
  const int n = column1 - column0 + 1;
  const Columns range = columnRange(column0, column1);
  const std::uint64_t* sideWords = sideCells[page].data() + 2 * row0;
  for (int w = 0; w < 2; ++w)
    for (std::uint64_t todo = sideWords[w] & (w ? range.high : range.low); todo; todo &= todo - 1)
      sides[page][row0 * kColumns + 64 * w + std::countr_zero(todo)].glyphRows &= keep;
  // Clearing bits twice changes nothing, so the last block of 16 (or 4)
  // cells may overlap the one before it.
  auto clear = [&]<int kCells>(int at) {
    std::uint16_t block[kCells];
    std::memcpy(block, cell + at, sizeof block);
    for (std::uint16_t& b : block) b &= keep;
    std::memcpy(cell + at, block, sizeof block);
  };
  if (n >= 16) {
    for (int i = 0; i < n - 16; i += 16) clear.template operator()<16>(i);
    clear.template operator()<16>(n - 16);
  } else if (n >= 4) {
    for (int i = 0; i < n - 4; i += 4) clear.template operator()<4>(i);
    clear.template operator()<4>(n - 4);
  } else {
    for (int i = 0; i < n; ++i) cell[i] &= keep;
  }
}

void Framebuffer::Impl::settleSpan(int page, const CellSpan& span) {
  for (std::uint64_t todo = span.rows; todo; todo &= todo - 1)
    settleCells(page, std::countr_zero(todo), span.columns);
}

void Framebuffer::Impl::coverSpan(const CellSpan& span) {
  const long long x1 = span.x1, x2 = span.x2;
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
  const bool anyCut = cut.low | cut.high;
  for (std::uint64_t todo = span.rows; todo; todo &= todo - 1) {
    const int r = std::countr_zero(todo);
    if (anyCut) settleCells(active, r, cut);
    if (whole0 > whole1) continue;
    const long long top = static_cast<long long>(r) * glyphHeight;
    dropCells(active, r, whole0, whole1,
              GlyphRows(std::max(span.y1 - top, 0LL), std::min(span.y2 - top, glyphHeight - 1LL)));
  }
}

// In each text row: a side cell still pending keeps the side's pixels with
// it (PendingSide) when the top and bottom edges, if they pass through the
// cell there, cover its glyph rows whole; otherwise it is settled, or when
// it keeps a side already. Then, in the rows of the top or bottom edge, the
// cells wholly between the ends of the edge, side cells among them, lose
// that glyph row. The outline is drawn into the pixels in full all the same:
// the glyphs drawn later go under the sides they keep.
void Framebuffer::Impl::settleFrameSpan(const CellSpan& span, std::uint8_t colour) {
  const long long left = span.x1, right = span.x2, top = span.y1, bottom = span.y2;
  const int whole0 = static_cast<int>((left + 7) / 8),
            whole1 = static_cast<int>((right + 1) / 8) - 1;
  const int first = static_cast<int>(left / 8), last = static_cast<int>(right / 8);
  for (std::uint64_t todo = span.rows; todo; todo &= todo - 1) {
    const int r = std::countr_zero(todo);
    const long long rowTop = static_cast<long long>(r) * glyphHeight;
    unsigned edges = 0;
    if (top >= rowTop) edges |= 1u << (top - rowTop);
    if (bottom < rowTop + glyphHeight) edges |= 1u << (bottom - rowTop);
    const unsigned sideRows =
        GlyphRows(std::max(top - rowTop, 0LL), std::min(bottom - rowTop, glyphHeight - 1LL)) &
        ~edges;
    const std::uint64_t* words = pendingCells[active].data() + 2 * r;
    std::uint64_t* sideWords = sideCells[active].data() + 2 * r;
    Columns settleNow{};
    auto side = [&](int c) {
      const std::uint64_t bit = 1ull << (c % 64);
      const int w = c / 64;
      if (!(words[w] & bit)) return;
      const bool edgesWhole = !edges || (c >= whole0 && c <= whole1);
      if (!edgesWhole || (sideWords[w] & bit)) {
        (w ? settleNow.high : settleNow.low) |= bit;
        return;
      }
      if (!sideRows) return;
      unsigned columns = 0;
      if (c == first) columns |= 1u << (left % 8);
      if (c == last) columns |= 1u << (right % 8);
      sides[active][r * kColumns + c] = {static_cast<std::uint16_t>(sideRows),
                                         static_cast<std::uint8_t>(columns), colour};
      sideWords[w] |= bit;
    };
    side(first);
    if (last != first) side(last);
    if (settleNow.low | settleNow.high) settleCells(active, r, settleNow);
    if (edges && whole0 <= whole1) dropCells(active, r, whole0, whole1, edges);
  }
}

// settleFrameSpan for this outline: its edges cover the first and last
// glyph rows of every cell whole, and its sides run through the other rows
// of the two end cells.
void Framebuffer::Impl::frameCells(int page, int row0, int column0, int column1,
                                   std::uint8_t colour) {
  bool keptLeft = false, keptRight = false;
  if (pendingRows[page] >> row0 & 1) {
    const unsigned edges = 1u | 1u << (glyphHeight - 1);
    const auto sideRows = static_cast<std::uint16_t>(((1u << glyphHeight) - 1) & ~edges);
    const std::uint64_t* words = pendingCells[page].data() + 2 * row0;
    std::uint64_t* sideWords = sideCells[page].data() + 2 * row0;
    Columns settleNow{};
    auto keep = [&](int c, std::uint8_t columns) {
      const std::uint64_t bit = 1ull << (c % 64);
      const int w = c / 64;
      if (!(words[w] & bit)) return false;
      if (sideWords[w] & bit) {
        (w ? settleNow.high : settleNow.low) |= bit;
        return false;
      }
      sides[page][row0 * kColumns + c] = {sideRows, columns, colour};
      sideWords[w] |= bit;
      return true;
    };
    if (column0 == column1) {
      keptLeft = keptRight = keep(column0, 0x81);
    } else {
      keptLeft = keep(column0, 0x01);
      keptRight = keep(column1, 0x80);
    }
    if (settleNow.low | settleNow.high) settleCells(page, row0, settleNow);
    dropCells(page, row0, column0, column1, edges);
  }
  Surface s{pixels[page].data(), width, height};
  RasterFrameOnPage(s, column0 * 8, row0 * glyphHeight, column1 * 8 + 7,
                    (row0 + 1) * glyphHeight - 1, colour, !keptLeft, !keptRight);
}

void Framebuffer::Impl::frameRow(int row0, int column0, int column1, std::uint8_t colour) {
  if (framedRows[active] >> row0 & 1) drawFrames(active, 1ull << row0);
  // Anything reaching the pixels of a row with pending cells looks the
  // row up in pendingIn first, and nothing settles the row's last pending
  // cell without that, so the row stays pending while it keeps the outline.
  if (pendingRows[active] >> row0 & 1) {
    frames[active][row0] = {static_cast<std::int8_t>(column0), static_cast<std::int8_t>(column1),
                            colour};
    framedRows[active] |= 1ull << row0;
    return;
  }
  frameCells(active, row0, column0, column1, colour);
}

void Framebuffer::Impl::drawFrames(int page, std::uint64_t rows) {
  framedRows[page] &= ~rows;
  for (; rows; rows &= rows - 1) {
    const int r = std::countr_zero(rows);
    const PendingFrame f = frames[page][r];
    frameCells(page, r, f.column0, f.column1, f.colour);
  }
}

// Each pixel a line sets lies within half a pixel across its major axis of
// the exact line, so within a pixel row range ya..yb its pixels lie in the
// columns the exact line crosses between ya - 0.5 and yb + 0.5, widened by
// one pixel on either side for rounding.
void Framebuffer::Impl::settleLineSpan(long long x1, long long y1, long long x2, long long y2,
                                       std::uint16_t pattern, const CellSpan& span) {
  if (y1 == y2 && pattern == 0xFFFF) return coverSpan(span);
  // A line less than a cell wide, or within one pixel row, lies in the cells
  // of its bounding box row by row anyway.
  if (y1 == y2 || std::llabs(x2 - x1) < 8 || std::llabs(x1) > kExactReach ||
      std::llabs(y1) > kExactReach || std::llabs(x2) > kExactReach || std::llabs(y2) > kExactReach)
    return settleSpan(active, span);
  const long long top = span.y1, bottom = span.y2, left = span.x1, right = span.x2;
  const double slope = static_cast<double>(x2 - x1) / static_cast<double>(y2 - y1);
  for (std::uint64_t todo = span.rows; todo; todo &= todo - 1) {
    const int r = std::countr_zero(todo);
    const long long rowTop = static_cast<long long>(r) * glyphHeight;
    const long long ya = std::max(top, rowTop), yb = std::min(bottom, rowTop + glyphHeight - 1);
    double xa = static_cast<double>(x1) + (static_cast<double>(ya - y1) - 0.5) * slope;
    double xb = static_cast<double>(x1) + (static_cast<double>(yb - y1) + 0.5) * slope;
    if (xa > xb) std::swap(xa, xb);
    // Truncation is within a pixel of floor and ceil.
    const long long lo = std::max(static_cast<long long>(xa) - 2, left);
    const long long hi = std::min(static_cast<long long>(xb) + 2, right);
    if (lo > hi) continue;
    const Columns columns = columnRange(static_cast<int>(lo / 8), static_cast<int>(hi / 8));
    const std::uint64_t* words = pendingCells[active].data() + 2 * r;
    if ((words[0] & columns.low) | (words[1] & columns.high)) settleCells(active, r, columns);
  }
}

void Framebuffer::Impl::clearPending(int page) {
  pendingCells[page].fill(0);
  sideCells[page].fill(0);
  framedRows[page] = 0;
  pendingRows[page] = 0;
}

}  // namespace toka
