// State of a Framebuffer, shared by its source files.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/display/ConsoleFont.h"
#include "platform/display/Framebuffer.h"
#include "platform/display/Raster.h"

namespace toka {

// Bits lo..hi of a word, 0 <= lo <= hi <= 63.
inline std::uint64_t BitRange(int lo, int hi) {
  return (~0ull >> (63 - hi)) & (~0ull << lo);
}

// Columns 0..79 of a text row as two words, bit c % 64 of word c / 64 for
// column c (0-based).
struct TextColumns {
  std::uint64_t low = 0, high = 0;
};

// Columns 0..c - 1 for each c in 0..80.
inline constexpr std::array<TextColumns, 81> kColumnsBefore = [] {
  std::array<TextColumns, 81> before{};
  for (int c = 1; c <= 80; ++c) {
    before[c] = before[c - 1];
    (c <= 64 ? before[c].low : before[c].high) |= 1ull << ((c - 1) % 64);
  }
  return before;
}();

struct Framebuffer::Impl {
  static constexpr int kColumns = 80;
  static constexpr int kMaxRows = 43;
  static constexpr int kMaxPages = 2;

  Options options;
  VideoMode mode = VideoMode::Mono640x200;
  int width = 640;
  int height = 200;
  int pageCount = 1;
  std::array<std::vector<std::uint8_t>, kMaxPages> pixels;
  // The character last printed in each text cell, row-major 80 x kMaxRows.
  std::array<std::vector<unsigned char>, kMaxPages> cells;
  // Text is kept in the cells and rasterised only when its pixels are
  // needed: a page read (shown, captured, point, get) or graphics drawn over
  // it. A pending glyph row's 8 pixels are wholly that row of its glyph in
  // the cell's colours, so drawing it late gives the picture drawing it at
  // once would have. Graphics settle only the cells they touch, and a glyph
  // row they overwrite whole is dropped instead of drawn; a cell drawn later
  // draws only its rows still pending, keeping what was drawn over the others.
  // The colours of each cell: foreground in the low byte, background in
  // the high one (one word, so that a row of them is filled quickly).
  std::array<std::vector<std::uint16_t>, kMaxPages> cellColours;
  static std::uint16_t cellColour(std::uint8_t foreground, std::uint8_t background) {
    return static_cast<std::uint16_t>(foreground | background << 8);
  }
  // Cells that may have glyph rows not yet rasterised: two words per text
  // row, bit c % 64 of word c / 64 for column c (0-based). A clear bit means
  // nothing of the cell is pending.
  std::array<std::array<std::uint64_t, 2 * kMaxRows>, kMaxPages> pendingCells{};
  // Bit r set when text row r (0-based) may hold pending cells, so that a
  // settle skips the rows without any at once.
  std::array<std::uint64_t, kMaxPages> pendingRows{};
  // The glyph rows still to draw of each cell, bit g for glyph row g;
  // meaningful only while the cell's bit in pendingCells is set.
  std::array<std::array<std::uint16_t, kColumns * kMaxRows>, kMaxPages> pendingGlyphRows{};
  // The sides of an outline drawn over a pending cell, kept with the cell
  // rather than drawn into a glyph the next print would overwrite unseen:
  // when the cell is rasterised, its pixels in the given columns (bit k for
  // the cell's pixel k from the left) of the given glyph rows take the
  // colour, over the glyph. A cell has one only while its bit in sideCells
  // (laid out as pendingCells) is set, which implies its pendingCells bit.
  // Dropping glyph rows drops them here too; printing over the cell drops it.
  struct PendingSide {
    std::uint16_t glyphRows;
    std::uint8_t columns;
    std::uint8_t colour;
  };
  std::array<std::array<std::uint64_t, 2 * kMaxRows>, kMaxPages> sideCells{};
  std::array<std::array<PendingSide, kColumns * kMaxRows>, kMaxPages> sides{};
  int rows = 25;
  int glyphHeight = 14;
  // For each pixel row y, as bits of text rows: the rows from its own
  // (y / glyphHeight) on, and the rows of the layout up to its own. A span
  // of pixel rows y1..y2 reaches the rows rowsFrom[y1] & rowsTo[y2].
  std::array<std::uint64_t, 350> rowsFrom{}, rowsTo{};
  // After rows is set.
  void setGlyphHeight(int h) {
    glyphHeight = h;
    for (std::size_t y = 0; y < rowsFrom.size(); ++y) {
      const int r = static_cast<int>(y) / h;
      rowsFrom[y] = ~0ull << r;
      rowsTo[y] = ~0ull >> (63 - std::min(r, rows - 1));
    }
  }
  int active = 0;
  int visible = 0;
  std::array<std::uint8_t, 16> palette{};
  std::uint8_t foreground = 15;
  std::uint8_t background = 0;
  int cursorRow = 1;
  int cursorColumn = 1;
  // Set after a character went into column 80: the next one wraps first.
  bool wrapPending = false;
  ConsoleFont font14;
  ConsoleFont font8;
  // Each glyph row of the fonts as 8 pixel masks, 0xFF where the pixel is
  // set, leftmost pixel first in memory; glyph g's rows from g * height.
  // All clear for a font not loaded.
  std::vector<std::uint64_t> masks14, masks8;
  void expandFonts();
  std::uint64_t revision = 0;

  bool mono() const { return mode == VideoMode::Mono640x200; }
  // A colour argument as stored in a pixel: 0..15, and 0 or 15 in mono.
  std::uint8_t colour(int c) const {
    const auto v = static_cast<std::uint8_t>(c & 15);
    return mono() && v ? 15 : v;
  }
  Surface surface() { return {pixels[active].data(), width, height}; }
  using Columns = TextColumns;
  // Columns column0..column1, both in 0..79: those before column1 + 1 but
  // not before column0.
  static Columns columnRange(int column0, int column1) {
    const Columns& to = kColumnsBefore[column1 + 1];
    const Columns& from = kColumnsBefore[column0];
    return {to.low & ~from.low, to.high & ~from.high};
  }
  // A rectangle of a page cut to it, corners in order, with the text rows
  // holding pending cells among the columns it reaches.
  struct CellSpan {
    long long x1, y1, x2, y2;
    Columns columns;
    std::uint64_t rows;
  };
  // Finds the span of a rectangle (corners in any order); false when no
  // cell it reaches is pending. Inline, as most graphics find none.
  bool pendingUnder(int page, long long x1, long long y1, long long x2, long long y2,
                    CellSpan& span) {
    if (!pendingRows[page]) return false;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0LL), y1 = std::max(y1, 0LL);
    x2 = std::min(x2, width - 1LL), y2 = std::min(y2, height - 1LL);
    if (x1 > x2 || y1 > y2) return false;
    return pendingIn(page, x1, y1, x2, y2, span);
  }
  // pendingUnder for a rectangle on the page, corners in order.
  bool pendingIn(int page, long long x1, long long y1, long long x2, long long y2, CellSpan& span) {
    std::uint64_t todo = pendingRows[page] & rowsFrom[y1] & rowsTo[y2];
    if (!todo) return false;
    if (todo & framedRows[page]) drawFrames(page, todo & framedRows[page]);
    const Columns columns = columnRange(static_cast<int>(x1 >> 3), static_cast<int>(x2 >> 3));
    const std::uint64_t* words = pendingCells[page].data();
    std::uint64_t hit = 0;
    for (; todo; todo &= todo - 1) {
      const int r = std::countr_zero(todo);
      if ((words[2 * r] & columns.low) | (words[2 * r + 1] & columns.high)) hit |= 1ull << r;
    }
    if (!hit) return false;
    span = {x1, y1, x2, y2, columns, hit};
    return true;
  }
  // Both ends on the page. Unsigned, a coordinate below 0 is beyond it too.
  bool onPage(long long x1, long long y1, long long x2, long long y2) const {
    const auto w = static_cast<unsigned long long>(width);
    const auto h = static_cast<unsigned long long>(height);
    return static_cast<unsigned long long>(x1) < w && static_cast<unsigned long long>(x2) < w &&
           static_cast<unsigned long long>(y1) < h && static_cast<unsigned long long>(y2) < h;
  }
  // The pixels of the active page in [x1,x2] x [y1,y2] (any order, clipped)
  // are about to be read or drawn over: rasterise the text pending there.
  void settle(long long x1, long long y1, long long x2, long long y2) {
    CellSpan span;
    if (pendingUnder(active, x1, y1, x2, y2, span)) settleSpan(active, span);
  }
  void settlePage(int page) {
    CellSpan span;
    if (pendingUnder(page, 0, 0, width - 1, height - 1, span)) settleSpan(page, span);
  }
  // Every pixel of the rectangle of the active page is about to be
  // overwritten: glyph rows wholly inside are dropped, the others settled.
  void cover(long long x1, long long y1, long long x2, long long y2) {
    CellSpan span;
    if (pendingUnder(active, x1, y1, x2, y2, span)) coverSpan(span);
  }
  // RasterLine is about to draw this line on the active page.
  void settleLine(long long x1, long long y1, long long x2, long long y2, std::uint16_t pattern) {
    CellSpan span;
    if (pendingUnder(active, x1, y1, x2, y2, span)) settleLineSpan(x1, y1, x2, y2, pattern, span);
  }
  // settleLine for a line with both ends on the page.
  void settleLineOnPage(long long x1, long long y1, long long x2, long long y2,
                        std::uint16_t pattern) {
    CellSpan span;
    if (pendingRows[active] && pendingIn(active, std::min(x1, x2), std::min(y1, y2),
                                         std::max(x1, x2), std::max(y1, y2), span))
      settleLineSpan(x1, y1, x2, y2, pattern, span);
  }
  void settleLineSpan(long long x1, long long y1, long long x2, long long y2, std::uint16_t pattern,
                      const CellSpan& span);
  // The outline of the rectangle [left,right] x [top,bottom] on the active
  // page is about to be drawn in colour: the glyph rows its top and bottom
  // edges overwrite whole are dropped; the sides in cells still pending are
  // kept with them where they can be (see PendingSide), the other cells under
  // the sides settled.
  void settleFrame(int left, int top, int right, int bottom, std::uint8_t colour) {
    CellSpan span;
    if (pendingRows[active] && pendingIn(active, left, top, right, bottom, span))
      settleFrameSpan(span, colour);
  }
  void settleFrameSpan(const CellSpan& span, std::uint8_t colour);
  // The outline around the cells column0..column1 of text row row0 (all
  // 0-based) of a page, as settleFrame would settle it, and drawn; a side
  // kept with its cell is not drawn into the pixels. For the framed rows of
  // text the screens redraw on every update.
  void frameCells(int page, int row0, int column0, int column1, std::uint8_t colour);
  // An outline around cells of a text row with pending cells is kept as it
  // is, not drawn: the next print over the whole row would overwrite
  // it unseen. It is drawn (frameCells) before anything else reaches the
  // row: graphics or a read there (pendingIn), a print that leaves some of
  // its cells, a scroll. Bit r of framedRows is set while row r keeps one.
  struct PendingFrame {
    std::int8_t column0, column1;
    std::uint8_t colour;
  };
  std::array<std::array<PendingFrame, kMaxRows>, kMaxPages> frames{};
  std::array<std::uint64_t, kMaxPages> framedRows{};
  // box() for that outline on the active page: kept, or drawn at once.
  void frameRow(int row0, int column0, int column1, std::uint8_t colour);
  // Draws the outlines kept in these text rows of a page.
  void drawFrames(int page, std::uint64_t rows);
  // Draws the pending side of a cell over its pixels.
  void drawSide(int page, int row0, int column0);
  // settleLine, then the line; a line on the page needs no clipping.
  void drawLine(long long x1, long long y1, long long x2, long long y2, std::uint8_t colour,
                std::uint16_t pattern) {
    Surface s = surface();
    if (!onPage(x1, y1, x2, y2)) {
      settleLine(x1, y1, x2, y2, pattern);
      return RasterLine(s, x1, y1, x2, y2, colour, pattern);
    }
    settleLineOnPage(x1, y1, x2, y2, pattern);
    RasterLineOnPage(s, static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2),
                     static_cast<int>(y2), colour, pattern);
  }
  // Drawing on the shown page changes the picture.
  void touched() {
    if (active == visible) ++revision;
  }

  void reset(VideoMode newMode);
  void clearPage(int page);
  // Stores characters in the cells of one row of the active page from a
  // 1-based row and column, in the current colours; drawn at once unless
  // text is deferred.
  void storeCells(int row, int column, std::string_view text);
  // Draws the given glyph rows of a cell.
  void rasterCell(int page, int row0, int column0, unsigned glyphRows);
  // Draws every glyph row of the cells column0 + b of a text row for each
  // bit b of cells.
  void rasterWholeCells(int page, int row0, int column0, std::uint64_t cells);
  // The pending glyph rows of these cells of a text row are rasterised (all
  // of them: a cell touched once is often touched again, and one whole cell
  // is cheaper than its rows one by one).
  void settleCells(int page, int row0, Columns columns);
  // The same glyph rows of the cells column0..column1 are dropped.
  void dropCells(int page, int row0, int column0, int column1, unsigned glyphRows);
  // The pending cells of a span are rasterised.
  void settleSpan(int page, const CellSpan& span);
  // cover() on the active page once its span is found.
  void coverSpan(const CellSpan& span);
  void clearPending(int page);
  void newLine();
  void scroll();
};

}  // namespace toka
