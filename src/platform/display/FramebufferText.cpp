// The 80-column text grid drawn over the graphics page.
#include <algorithm>
#include <cstring>

#include "platform/display/FramebufferImpl.h"

namespace toka {

void Framebuffer::Impl::drawCell(int row, int column, unsigned char c) {
  cells[active][(row - 1) * kColumns + (column - 1)] = c;
  const ConsoleFont& font = glyphHeight == 14 ? font14 : font8;
  const std::uint8_t* bits = font.glyph(c);
  std::uint8_t* line = pixels[active].data() +
                       static_cast<std::size_t>(row - 1) * glyphHeight * width + (column - 1) * 8;
  for (int r = 0; r < glyphHeight; ++r, line += width) {
    const unsigned b = font.loaded ? bits[r] : 0;
    for (int i = 0; i < 8; ++i) line[i] = (b & (0x80u >> i)) ? foreground : background;
  }
}

void Framebuffer::Impl::scroll() {
  std::uint8_t* px = pixels[active].data();
  const std::size_t rowBytes = static_cast<std::size_t>(glyphHeight) * width;
  std::memmove(px, px + rowBytes, rowBytes * (rows - 1));
  std::fill(px + rowBytes * (rows - 1), px + rowBytes * rows, 0);
  unsigned char* text = cells[active].data();
  std::memmove(text, text + kColumns, static_cast<std::size_t>(kColumns) * (rows - 1));
  std::fill(text + kColumns * (rows - 1), text + kColumns * rows, ' ');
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
  for (char ch : text) {
    if (d.wrapPending) d.newLine();
    d.drawCell(d.cursorRow, d.cursorColumn, static_cast<unsigned char>(ch));
    if (d.cursorColumn < Impl::kColumns)
      ++d.cursorColumn;
    else
      d.wrapPending = true;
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
