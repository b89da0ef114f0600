// The 80-column text grid drawn over the graphics page.
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/display/FramebufferImpl.h"

namespace toka {

namespace {

// Each glyph row byte as 8 pixel masks, 0xFF where the pixel is set,
// leftmost pixel first in memory.
struct RowMasks {
  std::array<std::uint64_t, 256> mask{};
  RowMasks() {
    for (int b = 0; b < 256; ++b) {
      std::uint8_t bytes[8];
      for (int i = 0; i < 8; ++i) bytes[i] = (b & (0x80 >> i)) ? 0xFF : 0;
      std::memcpy(&mask[b], bytes, 8);
    }
  }
};

const RowMasks kRowMasks;

constexpr std::uint64_t kEveryByte = 0x0101010101010101ull;

// Sets the first n words of a to va and of b to vb, 16 at a time with the
// last 16 overlapping where n is not a multiple (4 at a time for short
// runs): a row of cells in a few stores.
void FillWords(std::uint16_t* a, std::uint16_t va, std::uint16_t* b, std::uint16_t vb, int n) {
  const std::uint64_t fourA = va * 0x0001000100010001ull, fourB = vb * 0x0001000100010001ull;
  if (n >= 16) {
    const std::uint64_t sixteenA[4] = {fourA, fourA, fourA, fourA};
    const std::uint64_t sixteenB[4] = {fourB, fourB, fourB, fourB};
    int i = 0;
    for (; i < n - 16; i += 16) std::memcpy(a + i, sixteenA, 32), std::memcpy(b + i, sixteenB, 32);
    std::memcpy(a + n - 16, sixteenA, 32), std::memcpy(b + n - 16, sixteenB, 32);
  } else if (n >= 4) {
    int i = 0;
    for (; i < n - 4; i += 4) std::memcpy(a + i, &fourA, 8), std::memcpy(b + i, &fourB, 8);
    std::memcpy(a + n - 4, &fourA, 8), std::memcpy(b + n - 4, &fourB, 8);
  } else {
    for (int i = 0; i < n; ++i) a[i] = va, b[i] = vb;
  }
}

// rasterWholeCells for glyphs kHeight rows high: what is the same for
// every cell is worked out once.
template <int kHeight>
void RasterWholeCells(Framebuffer::Impl& d, int page, int row0, int column0, std::uint64_t cells) {
  const std::size_t first = static_cast<std::size_t>(row0) * Framebuffer::Impl::kColumns + column0;
  const std::uint16_t* colours = d.cellColours[page].data() + first;
  const unsigned char* glyphs = d.cells[page].data() + first;
  const std::uint64_t* masks = (kHeight == 14 ? d.masks14 : d.masks8).data();
  const std::ptrdiff_t w = d.width;
  std::uint8_t* const line = d.pixels[page].data() + row0 * kHeight * w + column0 * 8;
  for (; cells; cells &= cells - 1) {
    const int c = std::countr_zero(cells);
    const unsigned pair = colours[c];
    const std::uint64_t back = (pair >> 8) * kEveryByte;
    const std::uint64_t flip = ((pair ^ pair >> 8) & 0xFF) * kEveryByte;
    const std::uint64_t* rows = masks + static_cast<std::size_t>(glyphs[c]) * kHeight;
    std::uint8_t* cell = line + 8 * c;
    for (int r = 0; r < kHeight; ++r) {
      const std::uint64_t v = back ^ (rows[r] & flip);
      std::memcpy(cell + r * w, &v, 8);
    }
  }
}

}  // namespace

void Framebuffer::Impl::rasterWholeCells(int page, int row0, int column0, std::uint64_t cells) {
  if (glyphHeight == 14) return RasterWholeCells<14>(*this, page, row0, column0, cells);
  RasterWholeCells<8>(*this, page, row0, column0, cells);
}

void Framebuffer::Impl::storeCells(int row, int column, std::string_view text) {
  const int r0 = row - 1, c0 = column - 1, n = static_cast<int>(text.size());
  // An outline kept on the row is overwritten unseen when the text covers
  // its cells; otherwise it is drawn before they change.
  if (framedRows[active] >> r0 & 1) {
    const PendingFrame& f = frames[active][r0];
    if (c0 <= f.column0 && c0 + n - 1 >= f.column1)
      framedRows[active] &= ~(1ull << r0);
    else
      drawFrames(active, 1ull << r0);
  }
  const std::size_t i = static_cast<std::size_t>(r0) * kColumns + c0;
  std::memcpy(cells[active].data() + i, text.data(), text.size());
  const unsigned allRows = (1u << glyphHeight) - 1;
  // The glyph rows are set whether text is deferred or not: they count only
  // for cells marked pending.
  FillWords(cellColours[active].data() + i, cellColour(foreground, background),
            pendingGlyphRows[active].data() + i, static_cast<std::uint16_t>(allRows), n);
  if (!options.deferText) {
    for (int c = c0; c < c0 + n; ++c) rasterCell(active, r0, c, allRows);
    return;
  }
  for (int w = 0; w < 2; ++w) {
    const int lo = std::max(c0 - 64 * w, 0), hi = std::min(c0 + n - 1 - 64 * w, 63);
    if (lo <= hi) {
      // The glyphs overwrite every pixel of their cells, frame sides too.
      pendingCells[active][2 * r0 + w] |= BitRange(lo, hi);
      sideCells[active][2 * r0 + w] &= ~BitRange(lo, hi);
    }
  }
  pendingRows[active] |= 1ull << r0;
}

void Framebuffer::Impl::expandFonts() {
  auto expand = [](const ConsoleFont& font, int height, std::vector<std::uint64_t>& masks) {
    masks.assign(static_cast<std::size_t>(256) * height, 0);
    if (!font.loaded) return;
    for (int g = 0; g < 256; ++g)
      for (int r = 0; r < height; ++r)
        masks[static_cast<std::size_t>(g) * height + r] = kRowMasks.mask[font.rows[g][r]];
  };
  expand(font14, 14, masks14);
  expand(font8, 8, masks8);
}

void Framebuffer::Impl::rasterCell(int page, int row0, int column0, unsigned glyphRows) {
  const std::size_t i = static_cast<std::size_t>(row0) * kColumns + column0;
  const unsigned colours = cellColours[page][i];
  const std::uint64_t back = (colours >> 8) * kEveryByte;
  const std::uint64_t flip = ((colours ^ colours >> 8) & 0xFF) * kEveryByte;
  const std::uint64_t* masks = (glyphHeight == 14 ? masks14.data() : masks8.data()) +
                               static_cast<std::size_t>(cells[page][i]) * glyphHeight;
  // A copy of the width, which the stores of pixels would otherwise make
  // the compiler fetch again for every row.
  const std::ptrdiff_t w = width;
  std::uint8_t* cell = pixels[page].data() + row0 * glyphHeight * w + column0 * 8;
  auto draw = [&](int r, std::uint8_t* line) {
    const std::uint64_t v = back ^ (masks[r] & flip);
    std::memcpy(line, &v, 8);
  };
  // A whole cell of a known height: the loop is unrolled.
  auto whole = [&]<int kHeight>() {
    for (int r = 0; r < kHeight; ++r) draw(r, cell + r * w);
  };
  if (glyphRows == (1u << glyphHeight) - 1)
    return glyphHeight == 14 ? whole.template operator()<14>() : whole.template operator()<8>();
  // The rows left are mostly one run (a cell with its top and bottom rows
  // drawn over by a frame), drawn run by run.
  while (glyphRows) {
    const int first = std::countr_zero(glyphRows), n = std::countr_zero(~(glyphRows >> first));
    std::uint8_t* line = cell + first * w;
    for (int r = first; r < first + n; ++r, line += w) draw(r, line);
    glyphRows &= ~(((1u << n) - 1) << first);
  }
}

void Framebuffer::Impl::scroll() {
  if (framedRows[active]) drawFrames(active, framedRows[active]);
  std::uint8_t* px = pixels[active].data();
  const std::size_t rowBytes = static_cast<std::size_t>(glyphHeight) * width;
  std::memmove(px, px + rowBytes, rowBytes * (rows - 1));
  std::fill(px + rowBytes * (rows - 1), px + rowBytes * rows, 0);
  unsigned char* text = cells[active].data();
  std::memmove(text, text + kColumns, static_cast<std::size_t>(kColumns) * (rows - 1));
  std::fill(text + kColumns * (rows - 1), text + kColumns * rows, ' ');
  auto& colours = cellColours[active];
  std::copy(colours.begin() + kColumns, colours.begin() + kColumns * rows, colours.begin());
  // Pending cells move up with their row; the new last row is blank pixels.
  auto& pending = pendingCells[active];
  std::copy(pending.begin() + 2, pending.begin() + 2 * rows, pending.begin());
  pending[2 * (rows - 1)] = pending[2 * (rows - 1) + 1] = 0;
  auto& glyphRows = pendingGlyphRows[active];
  std::copy(glyphRows.begin() + kColumns, glyphRows.begin() + kColumns * rows, glyphRows.begin());
  pendingRows[active] = (pendingRows[active] >> 1) & ~(1ull << (rows - 1));
  auto& sideBits = sideCells[active];
  std::copy(sideBits.begin() + 2, sideBits.begin() + 2 * rows, sideBits.begin());
  sideBits[2 * (rows - 1)] = sideBits[2 * (rows - 1) + 1] = 0;
  auto& kept = sides[active];
  std::copy(kept.begin() + kColumns, kept.begin() + kColumns * rows, kept.begin());
}

void Framebuffer::Impl::newLine() {
  cursorColumn = 1;
  wrapPending = false;
  if (cursorRow < rows)
    ++cursorRow;
  else
    scroll();
}

void Framebuffer::setTextColour(int foreground, int background) {
  impl_->foreground = impl_->colour(foreground);
  if (impl_->mode == VideoMode::Ega640x350) {
    // As on the EGA: the text background is the screen background. Text
    // cells keep colour 0 behind their glyphs and palette entry 0 shows the
    // background colour, so everything drawn in colour 0 takes it too.
    impl_->background = 0;
    setPalette(0, background & 15);
    return;
  }
  impl_->background = impl_->colour(background);
}

void Framebuffer::locate(int row, int column) {
  impl_->cursorRow = std::clamp(row, 1, impl_->rows);
  impl_->cursorColumn = std::clamp(column, 1, Impl::kColumns);
  impl_->wrapPending = false;
}

int Framebuffer::cursorRow() const {
  return impl_->cursorRow;
}
int Framebuffer::cursorColumn() const {
  return impl_->cursorColumn;
}

// A character in column 80 leaves the cursor there until the next one, so
// that a full line on the last row does not scroll the screen.
void Framebuffer::print(std::string_view text, bool newline) {
  Impl& d = *impl_;
  while (!text.empty()) {
    if (d.wrapPending) d.newLine();
    const std::size_t room = static_cast<std::size_t>(Impl::kColumns - d.cursorColumn + 1);
    const std::string_view part = text.substr(0, room);
    d.storeCells(d.cursorRow, d.cursorColumn, part);
    text.remove_prefix(part.size());
    if (part.size() < room)
      d.cursorColumn += static_cast<int>(part.size());
    else
      d.cursorColumn = Impl::kColumns, d.wrapPending = true;
  }
  if (newline) d.newLine();
  d.touched();
}

unsigned char Framebuffer::charAt(int row, int column) const {
  const Impl& d = *impl_;
  if (row < 1 || row > d.rows || column < 1 || column > Impl::kColumns) return ' ';
  return d.cells[d.active][(row - 1) * Impl::kColumns + (column - 1)];
}

}  // namespace toka
