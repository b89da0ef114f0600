/*
 * Holds the display's mode, pages, palette and text layout, and turns the visible page into
 * pixels, a PNG or text. The constructor loads the fonts and then calls reset() for the best mode
 * offered; setMode() goes through the same reset. Pages store colour indices and the palette is
 * applied only in rgb(), so a palette change recolours the picture without touching a pixel.
 * Printed text may still be waiting to be drawn, so pixels for output are fetched through
 * visiblePixels(), which settles the page first.
 */
#include "platform/display/Framebuffer.h"

#include <algorithm>
#include <iterator>

#include "platform/display/FramebufferImpl.h"
#include "platform/display/PngWriter.h"

namespace toka {
namespace {

// The standard 16-colour palette as 0xRRGGBB.
constexpr std::uint32_t kColourValues[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// VGA-style console sets, merged glyph by glyph. The Greek sets carry
// their own glyphs for the double-line boxes, shades, blocks and the Greek
// and mathematical signs of the PC set (the Latin and Unicode sets draw the
// double lines with single-line look-alikes); Uni2 adds the Western accented
// letters they lack; the 16-row Uni2 set, trimmed, adds the last few signs
// to the 14-row font.
constexpr const char* kFonts14[] = {"FullGreek-VGA14.psf.gz", "Uni2-VGA14.psf.gz",
                                    "Lat15-VGA14.psf.gz", "Uni2-VGA16.psf.gz"};
constexpr const char* kFonts8[] = {"FullGreek-VGA8.psf.gz", "Uni2-VGA8.psf.gz",
                                   "Lat15-VGA8.psf.gz"};

// The two-colour mode needs no option, so the constructor always has a mode to fall back on.
bool Offered(const Framebuffer::Options& o, VideoMode mode) {
  switch (mode) {
    case VideoMode::Ega640x350:
      return o.ega;
    case VideoMode::Cga640x200:
      return o.cga;
    case VideoMode::Mono640x200:
      return true;
  }
  return false;
}

}  // namespace

void Framebuffer::Impl::reset(VideoMode newMode) {
  mode = newMode;
  width = 640;
  height = mode == VideoMode::Ega640x350 ? 350 : 200;
  pageCount = mode == VideoMode::Ega640x350 ? 2 : 1;
  for (int p = 0; p < kMaxPages; ++p) {
    // Pages the mode does not have are emptied. An EGA page takes 640 * 350 = 224000 bytes, one
    // per pixel.
    pixels[p].assign(p < pageCount ? static_cast<std::size_t>(width) * height : 0, 0);
    cells[p].assign(p < pageCount ? kColumns * kMaxRows : 0, ' ');
    cellColours[p].assign(p < pageCount ? kColumns * kMaxRows : 0, cellColour(15, 0));
    clearPending(p);
  }
  rows = 25;
  // Both heights fit 25 rows exactly: 25 * 14 = 350 and 25 * 8 = 200.
  setGlyphHeight(mode == VideoMode::Ega640x350 ? 14 : 8);
  active = visible = 0;
  for (int i = 0; i < 16; ++i) palette[i] = static_cast<std::uint8_t>(i);
  foreground = 15;
  background = 0;
  cursorRow = cursorColumn = 1;
  wrapPending = false;
  // The counter goes on instead of restarting, so a caller comparing it with an earlier value
  // notices the new mode.
  ++revision;
}

// Clears to colour index 0, whatever the text background is. Text still waiting to be drawn is
// dropped as well, or it would appear on the cleared page later.
void Framebuffer::Impl::clearPage(int page) {
  FillBytes(pixels[page].data(), pixels[page].size(), 0);
  FillBytes(cells[page].data(), cells[page].size(), ' ');
  clearPending(page);
}

Framebuffer::Framebuffer(const Options& options) : impl_(std::make_unique<Impl>()) {
  impl_->options = options;
  impl_->font14 = LoadConsoleFont(options.fontDir, kFonts14, std::size(kFonts14), 14);
  impl_->font8 = LoadConsoleFont(options.fontDir, kFonts8, std::size(kFonts8), 8);
  impl_->expandFonts();
  impl_->reset(options.ega   ? VideoMode::Ega640x350
               : options.cga ? VideoMode::Cga640x200
                             : VideoMode::Mono640x200);
}

Framebuffer::~Framebuffer() = default;

bool Framebuffer::setMode(VideoMode mode) {
  if (!Offered(impl_->options, mode)) return false;
  impl_->reset(mode);
  return true;
}

VideoMode Framebuffer::mode() const {
  return impl_->mode;
}
int Framebuffer::width() const {
  return impl_->width;
}
int Framebuffer::height() const {
  return impl_->height;
}

// 43 rows need the 8-line font: 43 * 8 = 344 of the 350 lines, with 6 left over at the bottom.
// Asking for the layout already in use succeeds and leaves the screen as it is.
bool Framebuffer::setTextRows(int rows) {
  Impl& d = *impl_;
  const bool ega = d.mode == VideoMode::Ega640x350;
  if (rows != 25 && !(rows == 43 && ega && d.options.maxRows >= 43)) return false;
  if (rows == d.rows) return true;
  // A new text layout starts from a clear screen, as the cells no longer
  // line up with what was drawn.
  d.rows = rows;
  d.setGlyphHeight(ega && rows == 25 ? 14 : 8);
  // The row count is shared by the pages, so the hidden one is cleared too.
  for (int p = 0; p < d.pageCount; ++p) d.clearPage(p);
  d.cursorRow = d.cursorColumn = 1;
  d.wrapPending = false;
  ++d.revision;
  return true;
}

int Framebuffer::textRows() const {
  return impl_->rows;
}

bool Framebuffer::setPages(int active, int visible) {
  Impl& d = *impl_;
  // Both numbers are checked before either is stored, so a refused call changes nothing.
  if (active < 0 || visible < 0 || active >= d.pageCount || visible >= d.pageCount) return false;
  d.active = active;
  // Only the visible page counts here; choosing another page to draw on does not alter the
  // picture.
  if (d.visible != visible) ++d.revision;
  d.visible = visible;
  return true;
}

int Framebuffer::activePage() const {
  return impl_->active;
}
int Framebuffer::visiblePage() const {
  return impl_->visible;
}

void Framebuffer::setPalette(int attribute, int colour) {
  if (attribute < 0 || attribute > 15 || colour < 0 || colour > 15) return;
  // Setting a colour an attribute already has is no change, so it does not raise the revision.
  if (impl_->palette[attribute] == colour) return;
  impl_->palette[attribute] = static_cast<std::uint8_t>(colour);
  ++impl_->revision;
}

// The pointer leads into the page itself, not to a copy. Fetch it again after drawing, as new text
// may need settling, and after a mode change, which may move the buffer.
const std::uint8_t* Framebuffer::visiblePixels() const {
  impl_->settlePage(impl_->visible);
  return impl_->pixels[impl_->visible].data();
}

// Only the low four bits count, so 17 is read as 1. After setPalette(1, 4), index 1 gives
// 0xAA0000; in the two-colour mode the palette is bypassed and any index but 0 is white.
std::uint32_t Framebuffer::rgb(int colourIndex) const {
  const int c = colourIndex & 15;
  if (impl_->mono()) return c ? 0xFFFFFF : 0x000000;
  return kColourValues[impl_->palette[c]];
}

// The colours are taken through the palette as it stands now, so the file matches the screen at
// the time of the call.
bool Framebuffer::writePng(const std::string& path) const {
  std::uint32_t colours[16];
  for (int i = 0; i < 16; ++i) colours[i] = rgb(i);
  return WritePalettedPng(path, impl_->width, impl_->height, visiblePixels(), colours, 16);
}

// Works from the text cells, so graphics do not appear and nothing has to be settled first. The
// bytes stay in code page 437. A blank row gives an empty line, and the last row has no line end:
// 25 rows hold 24 line feeds.
std::string Framebuffer::textDump() const {
  const Impl& d = *impl_;
  const auto& cells = d.cells[d.visible];
  std::string out;
  for (int r = 0; r < d.rows; ++r) {
    if (r > 0) out += '\n';
    auto begin = cells.begin() + r * Impl::kColumns;
    auto end = begin + Impl::kColumns;
    while (end != begin && *(end - 1) == ' ') --end;
    out.append(begin, end);
  }
  return out;
}

std::uint64_t Framebuffer::revision() const {
  return impl_->revision;
}

}  // namespace toka
