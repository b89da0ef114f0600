// Stand-in for the framebuffer until the real one is merged: keeps pixels
// and text cells so that the backends and dumps can be built and tested.
// Delete this file when src/platform/display/Framebuffer.cpp exists.
#include <zlib.h>

#include <algorithm>
#include <cstdio>

#include "platform/display/Framebuffer.h"

namespace toka {

// Two pages of pixels and text cells plus the cursor, mode and palette. Drawing and printing go to
// the active page; visiblePixels and textDump read the visible one. Pixels hold attributes from 0
// to 15, which become colours through the palette only in rgb, so a palette change recolours what
// is already drawn.
struct Framebuffer::Impl {
  Options options;
  VideoMode mode = VideoMode::Ega640x350;
  int width = 640, height = 350, rows = 25, active = 0, visible = 0;
  int fg = 15, bg = 0, row = 1, col = 1;
  std::uint64_t revision = 1;
  std::vector<std::uint8_t> pixels[2];
  std::vector<unsigned char> cells[2];
  int palette[16];

  void reset() {
    // Sized from the current width and height, so these must be set before reset is called.
    for (auto& p : pixels) p.assign(width * height, 0);
    // Room for 43 rows is made in either text mode, so changing the row count needs no new
    // storage.
    for (auto& c : cells) c.assign(80 * 43, ' ');
    for (int i = 0; i < 16; ++i) palette[i] = i;
    ++revision;
  }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Drawing on a hidden page does not change the picture, so the revision stays.
  void touch() {
    if (active == visible) ++revision;
  }
};

// The Impl is owned through a raw pointer and freed in the destructor.
Framebuffer::Framebuffer(const Options& options) : impl_(new Impl) {
  impl_->options = options;
  impl_->reset();
}
Framebuffer::~Framebuffer() {
  delete impl_;
}

// Refusals come before any change, so a mode the options lack leaves the screen as it was.
bool Framebuffer::setMode(VideoMode mode) {
  if (mode == VideoMode::Ega640x350 && !impl_->options.ega) return false;
  if (mode == VideoMode::Cga640x200 && !impl_->options.cga) return false;
  impl_->mode = mode;
  impl_->height = mode == VideoMode::Ega640x350 ? 350 : 200;
  // Both pages go back to 0 because the second page is valid in the 640x350 mode alone.
  impl_->active = impl_->visible = 0;
  impl_->reset();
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
bool Framebuffer::setTextRows(int rows) {
  if (rows != 25 && rows != 43) return false;
  if (rows == 43 && (impl_->options.maxRows < 43 || impl_->height != 350)) return false;
  impl_->rows = rows;
  return true;
}
int Framebuffer::textRows() const {
  return impl_->rows;
}
bool Framebuffer::setPages(int active, int visible) {
  int pages = impl_->mode == VideoMode::Ega640x350 ? 2 : 1;
  if (active < 0 || visible < 0 || active >= pages || visible >= pages) return false;
  impl_->active = active;
  impl_->visible = visible;
  // Raised here directly, since showing another page changes the picture without any drawing.
  ++impl_->revision;
  return true;
}
int Framebuffer::activePage() const {
  return impl_->active;
}
int Framebuffer::visiblePage() const {
  return impl_->visible;
}
void Framebuffer::setPalette(int attribute, int colour) {
  // An attribute outside 0 to 15 is ignored, and the colour is cut to four bits so that it can
  // index the table in rgb.
  if (attribute >= 0 && attribute < 16) impl_->palette[attribute] = colour & 15;
  ++impl_->revision;
}
void Framebuffer::setTextColour(int foreground, int background) {
  impl_->fg = foreground;
  impl_->bg = background;
}
void Framebuffer::locate(int row, int column) {
  // Rows and columns count from 1, and out-of-range values move to the nearest edge.
  impl_->row = std::clamp(row, 1, impl_->rows);
  impl_->col = std::clamp(column, 1, 80);
}
int Framebuffer::cursorRow() const {
  return impl_->row;
}
int Framebuffer::cursorColumn() const {
  return impl_->col;
}
void Framebuffer::print(std::string_view text, bool newline) {
  auto& cells = impl_->cells[impl_->active];
  for (char c : text) {
    // The wrap waits for the next character: after 80 characters the column is 81 and the row
    // unchanged. A newline then moves down one row, not two. On the last row the row number stays,
    // and further text goes over that line.
    if (impl_->col > 80) {
      impl_->col = 1;
      impl_->row = std::min(impl_->row + 1, impl_->rows);
    }
    // Row 2, column 1 is cell 80.
    cells[(impl_->row - 1) * 80 + impl_->col - 1] = static_cast<unsigned char>(c);
    ++impl_->col;
  }
  if (newline) {
    impl_->col = 1;
    impl_->row = std::min(impl_->row + 1, impl_->rows);
  }
  impl_->touch();
}
unsigned char Framebuffer::charAt(int row, int column) const {
  // The limit is the 43 rows of storage, not the current row count.
  if (row < 1 || row > 43 || column < 1 || column > 80) return ' ';
  return impl_->cells[impl_->active][(row - 1) * 80 + column - 1];
}
void Framebuffer::cls() {
  std::fill(impl_->pixels[impl_->active].begin(), impl_->pixels[impl_->active].end(), 0);
  std::fill(impl_->cells[impl_->active].begin(), impl_->cells[impl_->active].end(), ' ');
  impl_->row = impl_->col = 1;
  impl_->touch();
}
void Framebuffer::pset(int x, int y, int colour) {
  // Points outside are dropped without an error, so line and box may pass coordinates beyond the
  // screen.
  if (!impl_->inside(x, y)) return;
  impl_->pixels[impl_->active][y * impl_->width + x] = colour & 15;
  impl_->touch();
}
int Framebuffer::point(int x, int y) const {
  // -1 cannot be mistaken for an attribute, as stored pixels are 0 to 15.
  if (!impl_->inside(x, y)) return -1;
  return impl_->pixels[impl_->active][y * impl_->width + x];
}
void Framebuffer::line(int x1, int y1, int x2, int y2, int colour, std::uint16_t) {
  // Bresenham's method with dy kept negative, so one error term serves all directions. From (0,0)
  // to (3,1), dx is 3, dy is -1 and e starts at 2; the points drawn are (0,0), (1,0), (2,1) and
  // (3,1).
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1, e = dx + dy;
  for (;;) {
    pset(x1, y1, colour);
    // Tested after the pixel is set, so a line whose ends coincide still draws one point.
    if (x1 == x2 && y1 == y2) break;
    // Both tests below use this saved value; with e already changed by the first, the second could
    // choose a wrong step.
    int e2 = 2 * e;
    if (e2 >= dy) e += dy, x1 += sx;
    if (e2 <= dx) e += dx, y1 += sy;
  }
}
void Framebuffer::box(int x1, int y1, int x2, int y2, int colour, bool filled) {
  // The corners may come in any order; the loops below need them ascending.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (filled || y == y1 || y == y2 || x == x1 || x == x2) pset(x, y, colour);
}
void Framebuffer::circle(double, double, double, int, double, double, double) {}
void Framebuffer::paint(int, int, int, int) {}
PixelBlock Framebuffer::get(int x1, int y1, int x2, int y2) const {
  PixelBlock b;
  // Both corners belong to the block: columns 10 to 19 give a width of 10.
  b.width = std::abs(x2 - x1) + 1;
  b.height = std::abs(y2 - y1) + 1;
  // Stored row by row, the order putXor reads. Pixels off the screen, where point gives -1, are
  // stored as 0.
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x)
      b.pixels.push_back(static_cast<std::uint8_t>(std::max(0, point(x1 + x, y1 + y))));
  return b;
}
void Framebuffer::putXor(int x, int y, const PixelBlock& block) {
  // Putting the same block twice at the same place restores the picture: 5 ^ 3 is 6, and 6 ^ 3 is
  // 5 again. Parts off the screen are skipped.
  for (int j = 0; j < block.height; ++j)
    for (int i = 0; i < block.width; ++i)
      if (impl_->inside(x + i, y + j))
        pset(x + i, y + j, point(x + i, y + j) ^ block.pixels[j * block.width + i]);
}
const std::uint8_t* Framebuffer::visiblePixels() const {
  // Points into the page's own storage, which setMode refills and setPages may swap for the other
  // page, so fetch it again after either call.
  return impl_->pixels[impl_->visible].data();
}
std::uint32_t Framebuffer::rgb(int colourIndex) const {
  static const std::uint32_t kColours[16] = {
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  return kColours[impl_->palette[colourIndex & 15]];
}

namespace {
void PutChunk(std::FILE* f, const char* type, const std::vector<unsigned char>& data) {
  // PNG stores numbers with the high byte first. The length counts the data alone, without type or
  // checksum.
  unsigned char len[4] = {
      static_cast<unsigned char>(data.size() >> 24), static_cast<unsigned char>(data.size() >> 16),
      static_cast<unsigned char>(data.size() >> 8), static_cast<unsigned char>(data.size())};
  std::fwrite(len, 1, 4, f);
  std::fwrite(type, 1, 4, f);
  if (!data.empty()) std::fwrite(data.data(), 1, data.size(), f);
  // The checksum starts with the type and carries on over the data; the length is not part of it.
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
  crc = crc32(crc, data.data(), data.size());
  unsigned char c[4] = {static_cast<unsigned char>(crc >> 24),
                        static_cast<unsigned char>(crc >> 16), static_cast<unsigned char>(crc >> 8),
                        static_cast<unsigned char>(crc)};
  std::fwrite(c, 1, 4, f);
}
}  // namespace

bool Framebuffer::writePng(const std::string& path) const {
  int w = impl_->width, h = impl_->height;
  std::vector<unsigned char> raw;
  for (int y = 0; y < h; ++y) {
    // Each PNG row starts with a filter byte; 0 means the row is stored unfiltered.
    raw.push_back(0);
    for (int x = 0; x < w; ++x) {
      // The current palette is applied here, so the file holds final colours.
      std::uint32_t c = rgb(visiblePixels()[y * w + x]);
      raw.push_back(c >> 16);
      raw.push_back(c >> 8);
      raw.push_back(c);
    }
  }
  // compressBound gives the largest size the result can have; compress then puts the real size in
  // the same variable, and the buffer is cut to it.
  uLongf size = compressBound(raw.size());
  std::vector<unsigned char> z(size);
  if (compress(z.data(), &size, raw.data(), raw.size()) != Z_OK) return false;
  z.resize(size);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  std::fwrite("\x89PNG\r\n\x1a\n", 1, 8, f);
  // Width and height as four bytes each (640 is 0, 0, 2, 128), then 8 bits per channel, colour
  // type 2 for plain RGB, and zeros for compression, filter and interlace.
  std::vector<unsigned char> ihdr = {0,
                                     0,
                                     static_cast<unsigned char>(w >> 8),
                                     static_cast<unsigned char>(w),
                                     0,
                                     0,
                                     static_cast<unsigned char>(h >> 8),
                                     static_cast<unsigned char>(h),
                                     8,
                                     2,
                                     0,
                                     0,
                                     0};
  PutChunk(f, "IHDR", ihdr);
  PutChunk(f, "IDAT", z);
  PutChunk(f, "IEND", {});
  // Closing flushes buffered bytes, so an error at that point is reported as a failure.
  return std::fclose(f) == 0;
}

std::string Framebuffer::textDump() const {
  std::string out;
  for (int r = 0; r < impl_->rows; ++r) {
    // The cells have no terminating NUL, so the length of 80 must be given.
    std::string line(reinterpret_cast<const char*>(&impl_->cells[impl_->visible][r * 80]), 80);
    // Trims trailing blanks. On a blank row the search gives npos, and adding 1 wraps to 0, so the
    // whole row is erased and an empty line remains.
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + "\n";
  }
  return out;
}
std::uint64_t Framebuffer::revision() const {
  return impl_->revision;
}

}  // namespace toka
