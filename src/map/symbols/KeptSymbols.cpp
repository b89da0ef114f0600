#include "map/symbols/KeptSymbols.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <typeinfo>
#include <vector>

#include "map/symbols/BoundedFill.h"
#include "map/symbols/SymbolCanvas.h"

namespace toka {
namespace {

using Run = Display::PixelRun;

// The pictures are worked out twice, in a light pen on black and in a
// black pen on white, so that every pixel tells whether it was drawn and
// whether in the pen's colour or in one of its own. Both passes use the
// two colours every mode has.
constexpr int kBlack = 0, kWhite = 15;

// A fill met while a picture was worked out: its start and the centre it
// keeps near, from the picture's centre, and its colours (or the pen's).
struct KeptFill {
  int dx = 0, dy = 0, cdx = 0, cdy = 0, reach = 0;
  int fill = 0, border = 0;
  bool fillIsPen = false, borderIsPen = false;
  // With a known region: the reach that holds it. The fill never goes
  // beyond its region, so within this reach it finds the same pixels and
  // reads (and settles the text of) a smaller square.
  int regionReach = 0;
};

// Pixels as runs from the picture's centre, and the box they lie in.
struct KeptRuns {
  std::vector<Run> runs;
  int left = 0, top = 0, right = -1, bottom = -1;
  Display::PixelRuns View() const { return {runs.data(), runs.size(), left, top, right, bottom}; }
};

// The pixels drawn between two fills.
using KeptSegment = KeptRuns;

struct KeptPicture {
  enum State : std::uint8_t { kUnknown, kPlain, kKept };
  State state = kUnknown;
  double verticalFactor = 0;
  // segments[k] is drawn before fills[k]; one segment more than fills.
  std::vector<KeptSegment> segments;
  std::vector<KeptFill> fills;
  // The region of each fill where it stays inside what the picture drew
  // before it in the pen's colour (empty when it does not), for fills in
  // the pen's colour up to it.
  std::vector<KeptRuns> regions;
  int left = 0, top = 0, right = -1, bottom = -1;  // every kept pixel
};

// What one pass of a picture drew: the screen around the centre read at
// every fill and at the end, and the fills themselves.
struct PassSegment {
  int left = 0, top = 0, right = -1, bottom = -1;  // from the centre; empty when right < left
  std::vector<std::uint8_t> pixels;
};

// A display that passes the drawing of one picture to a blank page and
// cuts it at every fill, which it notes instead of running. Anything that
// reads the screen or prints makes the picture one that cannot be kept.
class PassRecorder final : public Display {
 public:
  PassRecorder(Display& blank, int cx, int cy, int background)
      : d_(blank), cx_(cx), cy_(cy), background_(background) {}

  void Finish() { Cut(); }
  bool failed = false;
  // Every pixel the pass drew lies in this box (empty when right < left).
  int left = 0, top = 0, right = -1, bottom = -1;
  std::vector<PassSegment> segments;
  std::vector<KeptFill> fills;

  bool setMode(VideoMode) override { return Fail(false); }
  VideoMode mode() const override { return d_.mode(); }
  int width() const override { return d_.width(); }
  int height() const override { return d_.height(); }
  bool setTextRows(int) override { return Fail(false); }
  int textRows() const override { return d_.textRows(); }
  bool setPages(int, int) override { return Fail(false); }
  int activePage() const override { return 0; }
  int visiblePage() const override { return 0; }
  void setPalette(int, int) override { Fail(); }
  void setTextColour(int, int) override { Fail(); }
  void locate(int, int) override { Fail(); }
  int cursorRow() const override { return 1; }
  int cursorColumn() const override { return 1; }
  void print(std::string_view, bool) override { Fail(); }
  unsigned char charAt(int, int) const override { return Fail(' '); }
  void cls() override { Fail(); }
  int point(int, int) const override { return Fail(0); }
  void paint(int, int, int, int) override { Fail(); }
  PixelBlock get(int, int, int, int) const override { return Fail(PixelBlock{}); }
  void putXor(int, int, const PixelBlock&) override { Fail(); }

  void pset(int x, int y, int colour) override {
    Grow(x, y, x, y);
    d_.pset(x, y, colour);
  }
  void line(int x1, int y1, int x2, int y2, int colour, std::uint16_t pattern) override {
    Grow(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    d_.line(x1, y1, x2, y2, colour, pattern);
  }
  void polyline(const PixelPoint* points, std::size_t count, int colour,
                std::uint16_t pattern) override {
    for (std::size_t i = 0; i < count; ++i)
      Grow(points[i].x, points[i].y, points[i].x, points[i].y);
    d_.polyline(points, count, colour, pattern);
  }
  void box(int x1, int y1, int x2, int y2, int colour, bool filled) override {
    Grow(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    d_.box(x1, y1, x2, y2, colour, filled);
  }
  void circle(double x, double y, double r, int colour, double start, double end,
              double aspect) override {
    // The radii as the display works them out; its pixels stay within a
    // pixel or two of them.
    const double a = aspect < 0 ? 4.0 / 3.0 * d_.height() / d_.width() : aspect;
    const double rx = a > 1 ? r / a : r, ry = a > 1 ? r : r * a;
    if (!std::isfinite(rx) || !std::isfinite(ry) || std::fabs(x) > 1e6 || std::fabs(y) > 1e6 ||
        rx > 1e6 || ry > 1e6)
      return Fail();
    Grow(static_cast<int>(std::floor(x - rx)) - 2, static_cast<int>(std::floor(y - ry)) - 2,
         static_cast<int>(std::ceil(x + rx)) + 2, static_cast<int>(std::ceil(y + ry)) + 2);
    d_.circle(x, y, r, colour, start, end, aspect);
  }
  NearPaint paintNear(int x, int y, int fillColour, int borderColour, int cx, int cy,
                      int reach) override {
    Cut();
    KeptFill f;
    f.dx = x - cx_, f.dy = y - cy_, f.cdx = cx - cx_, f.cdy = cy - cy_, f.reach = reach;
    f.fill = fillColour, f.border = borderColour;
    fills.push_back(f);
    return NearPaint::kPainted;
  }

 private:
  void Fail() const { failed_ = true; }
  template <class T>
  T Fail(T value) const {
    failed_ = true;
    return value;
  }

  // Everything a picture draws stays within kSymbolReach of its centre; a
  // drawing reaching further is not kept.
  void Grow(int x1, int y1, int x2, int y2) {
    if (x1 < cx_ - kSymbolReach || y1 < cy_ - kSymbolReach || x2 > cx_ + kSymbolReach ||
        y2 > cy_ + kSymbolReach) {
      failed_ = true;
      return;
    }
    Widen(left_, top_, right_, bottom_, x1, y1, x2, y2);
    Widen(left, top, right, bottom, x1, y1, x2, y2);
  }
  static void Widen(int& l, int& t, int& r, int& b, int x1, int y1, int x2, int y2) {
    if (r < l) {
      l = x1, t = y1, r = x2, b = y2;
      return;
    }
    l = std::min(l, x1), t = std::min(t, y1), r = std::max(r, x2), b = std::max(b, y2);
  }

  // The screen drawn since the last cut is read and made blank again.
  void Cut() {
    failed = failed || failed_;
    PassSegment s;
    if (right_ >= left_ && !failed) {
      const PixelBlock block = d_.get(left_, top_, right_, bottom_);
      s.left = left_ - cx_, s.top = top_ - cy_, s.right = right_ - cx_, s.bottom = bottom_ - cy_;
      s.pixels = block.pixels;
      if (block.width != right_ - left_ + 1 || block.height != bottom_ - top_ + 1) failed = true;
      d_.box(left_, top_, right_, bottom_, background_, true);
    }
    segments.push_back(std::move(s));
    left_ = 0, top_ = 0, right_ = -1, bottom_ = -1;
  }

  Display& d_;
  const int cx_, cy_, background_;
  mutable bool failed_ = false;
  int left_ = 0, top_ = 0, right_ = -1, bottom_ = -1;
};

// Widens a box (empty when right < left) to hold another.
void Include(int& left, int& top, int& right, int& bottom, const KeptRuns& r) {
  if (r.right < r.left) return;
  if (right < left) {
    left = r.left, top = r.top, right = r.right, bottom = r.bottom;
    return;
  }
  left = std::min(left, r.left), top = std::min(top, r.top);
  right = std::max(right, r.right), bottom = std::max(bottom, r.bottom);
}

// The colour a pixel of both passes was drawn in: a colour of its own,
// the pen's, or none.
constexpr int kNotDrawn = -1, kPen = -2, kMixed = -3;
int PixelClass(std::uint8_t light, std::uint8_t dark) {
  if (light == dark) return light;
  if (light == kWhite && dark == kBlack) return kPen;
  if (light == kBlack && dark == kWhite) return kNotDrawn;
  return kMixed;
}

// Adds the pixels of the box for which classOf(x, y) is not kNotDrawn, row
// by row, as runs of one class, and widens the runs' box.
template <class ClassOf>
void AddRuns(KeptRuns& out, int left, int top, int right, int bottom, ClassOf classOf) {
  for (int y = top; y <= bottom; ++y) {
    bool open = false;  // the last run goes on up to x - 1
    for (int x = left; x <= right; ++x) {
      const int c = classOf(x, y);
      if (c == kNotDrawn) {
        open = false;
        continue;
      }
      const auto colour = c == kPen ? Run::kPenColour : static_cast<std::uint8_t>(c);
      if (open && out.runs.back().colour == colour) {
        ++out.runs.back().length;
        continue;
      }
      Run r;
      r.dx = static_cast<std::int16_t>(x), r.dy = static_cast<std::int16_t>(y);
      r.length = 1, r.colour = colour;
      out.runs.push_back(r);
      open = true;
    }
  }
  for (const Run& r : out.runs) {
    const KeptRuns one{{}, r.dx, r.dy, r.dx + r.length - 1, r.dy};
    Include(out.left, out.top, out.right, out.bottom, one);
  }
}

// The region each fill of a picture finds when nothing on the screen
// under it is of the pen's colour: the pixels it reaches from its start
// without crossing one the picture drew in the pen's colour before it.
// Only for pictures whose fills are all in the pen's colour up to it: the
// pixels of that colour the picture drew are then still of it at every
// fill, so a fill on the screen never reaches beyond that region, and
// fills the whole of it when none of it is of the pen's colour. A region
// that leaves the fill's square is not kept (the fill then depends on the
// screen around it).
void KnownRegions(KeptPicture& p) {
  p.regions.assign(p.fills.size(), KeptRuns{});
  for (const KeptFill& f : p.fills)
    if (!f.fillIsPen || !f.borderIsPen) return;
  constexpr int kR = kSymbolReach, kSide = 2 * kR + 1;
  constexpr std::size_t kCells = static_cast<std::size_t>(kSide) * kSide;
  const auto pen = std::make_unique_for_overwrite<std::uint8_t[]>(kCells);
  const auto seen = std::make_unique_for_overwrite<std::uint8_t[]>(kCells);
  std::memset(pen.get(), 0, kCells);
  auto cell = [](int x, int y) { return static_cast<std::size_t>(y + kR) * kSide + (x + kR); };
  for (std::size_t k = 0; k < p.fills.size(); ++k) {
    for (const Run& r : p.segments[k].runs)
      for (int i = 0; i < r.length; ++i) pen[cell(r.dx + i, r.dy)] = r.colour == Run::kPenColour;
    const KeptFill& f = p.fills[k];
    auto inSquare = [&f](int x, int y) {
      return std::abs(x - f.cdx) <= f.reach && std::abs(y - f.cdy) <= f.reach;
    };
    auto inGrid = [](int x, int y) { return std::abs(x) <= kR && std::abs(y) <= kR; };
    if (!inSquare(f.dx, f.dy) || !inGrid(f.dx, f.dy) || pen[cell(f.dx, f.dy)]) continue;
    std::memset(seen.get(), 0, kCells);
    std::vector<PixelPoint> todo{{f.dx, f.dy}};
    seen[cell(f.dx, f.dy)] = 1;
    // Regions of pictures are small; one this large is most likely open,
    // and is not followed to the square's edge.
    constexpr int kMostPixels = 1500;
    int found = 0;
    bool escapes = false;
    int left = f.dx, top = f.dy, right = f.dx, bottom = f.dy;
    while (!todo.empty() && !escapes && ++found <= kMostPixels) {
      const PixelPoint q = todo.back();
      todo.pop_back();
      left = std::min(left, q.x), right = std::max(right, q.x);
      top = std::min(top, q.y), bottom = std::max(bottom, q.y);
      const PixelPoint next[4] = {{q.x + 1, q.y}, {q.x - 1, q.y}, {q.x, q.y + 1}, {q.x, q.y - 1}};
      for (const PixelPoint& n : next) {
        if (!inGrid(n.x, n.y)) {
          escapes = true;
          break;
        }
        const std::size_t i = cell(n.x, n.y);
        if (pen[i] || seen[i]) continue;
        if (!inSquare(n.x, n.y)) {
          escapes = true;
          break;
        }
        seen[i] = 1;
        todo.push_back(n);
      }
    }
    if (escapes || found > kMostPixels) continue;
    AddRuns(p.regions[k], left, top, right, bottom,
            [&](int x, int y) { return seen[cell(x, y)] ? kPen : kNotDrawn; });
    Include(p.left, p.top, p.right, p.bottom, p.regions[k]);
    p.fills[k].regionReach = std::max({f.cdx - left, right - f.cdx, f.cdy - top, bottom - f.cdy});
  }
}

// Joins the two passes of a picture; false when they do not agree.
bool Join(const PassRecorder& light, const PassRecorder& dark, KeptPicture& p) {
  if (light.failed || dark.failed || light.segments.size() != dark.segments.size() ||
      light.fills.size() != dark.fills.size() || light.segments.size() != light.fills.size() + 1)
    return false;
  for (std::size_t k = 0; k < light.fills.size(); ++k) {
    KeptFill f = light.fills[k];
    const KeptFill& g = dark.fills[k];
    if (f.dx != g.dx || f.dy != g.dy || f.cdx != g.cdx || f.cdy != g.cdy || f.reach != g.reach)
      return false;
    f.fillIsPen = f.fill != g.fill;
    f.borderIsPen = f.border != g.border;
    if ((f.fillIsPen && (f.fill != kWhite || g.fill != kBlack)) ||
        (f.borderIsPen && (f.border != kWhite || g.border != kBlack)))
      return false;
    p.fills.push_back(f);
  }
  for (std::size_t k = 0; k < light.segments.size(); ++k) {
    const PassSegment& a = light.segments[k];
    const PassSegment& b = dark.segments[k];
    if (a.left != b.left || a.top != b.top || a.right != b.right || a.bottom != b.bottom ||
        a.pixels.size() != b.pixels.size())
      return false;
    KeptSegment s;
    const int w = a.right - a.left + 1;
    bool mixed = false;
    AddRuns(s, a.left, a.top, a.right, a.bottom, [&](int x, int y) {
      const std::size_t i = static_cast<std::size_t>(y - a.top) * w + (x - a.left);
      const int c = PixelClass(a.pixels[i], b.pixels[i]);
      mixed = mixed || c == kMixed;
      return c == kMixed ? kNotDrawn : c;
    });
    if (mixed) return false;
    Include(p.left, p.top, p.right, p.bottom, s);
    p.segments.push_back(std::move(s));
  }
  KnownRegions(p);
  return true;
}

// The pictures kept for one kind of display in one mode.
struct KeptSymbolCache {
  const std::type_info* type = nullptr;
  VideoMode mode = VideoMode::Ega640x350;
  int width = 0, height = 0;
  // Black but while a picture is worked out on it.
  std::unique_ptr<Display> blank;
  std::array<KeptPicture, 256> pictures;
};

// The codes whose picture depends on more than the mode and the vertical
// factor: area objects, the range-windowed and text-grid shapes, and the
// aircraft turned by their heading.
bool Keepable(char code) {
  switch (code) {
    case 'l':
    case 'i':
    case 'm':
    case 'c':
    case 'q':
    case '?':
    case '\'':
    case '^':
      return false;
    default:
      return true;
  }
}

// The cache for this display, made anew for another kind or mode; null
// when the display offers no blank copy.
KeptSymbolCache* CacheFor(Display& display) {
  thread_local std::unique_ptr<KeptSymbolCache> cache;
  const int w = display.width(), h = display.height();
  const VideoMode mode = display.mode();
  if (cache && cache->type && *cache->type == typeid(display) && cache->mode == mode &&
      cache->width == w && cache->height == h)
    return cache.get();
  auto blank = display.blankLike();
  if (!blank || blank->width() != w || blank->height() != h || blank->mode() != mode)
    return nullptr;
  cache = std::make_unique<KeptSymbolCache>();
  cache->type = &typeid(display);
  cache->mode = mode;
  cache->width = w;
  cache->height = h;
  cache->blank = std::move(blank);
  return cache.get();
}

void WorkOut(KeptSymbolCache& cache, const SymbolContext& ctx, char code, KeptPicture& p) {
  p = KeptPicture{};
  p.verticalFactor = ctx.verticalFactor;
  Display& b = *cache.blank;
  const int cx = cache.width / 2, cy = cache.height / 2;
  PassRecorder light(b, cx, cy, kBlack);
  PaintSymbolAnywhere(light, ctx, code, 0, 0, cx, cy, kWhite);
  light.Finish();
  // Each pass leaves what it read as it found it; a picture that drew
  // beyond its reach may have drawn anywhere, and the page is cleared.
  if (light.right >= light.left)
    b.box(light.left, light.top, light.right, light.bottom, kWhite, true);
  PassRecorder dark(b, cx, cy, kWhite);
  PaintSymbolAnywhere(dark, ctx, code, 0, 0, cx, cy, kBlack);
  dark.Finish();
  if (light.failed || dark.failed) {
    b.box(0, 0, cache.width - 1, cache.height - 1, kBlack, true);
  } else {
    for (const PassRecorder* pass : {&light, &dark})
      if (pass->right >= pass->left)
        b.box(pass->left, pass->top, pass->right, pass->bottom, kBlack, true);
  }
  const bool kept = Join(light, dark, p);
  if (!kept) {
    p.segments.clear();
    p.fills.clear();
  }
  p.state = kept ? KeptPicture::kKept : KeptPicture::kPlain;
}

}  // namespace

bool PaintKeptSymbol(Display& display, const SymbolContext& ctx, char code, double x, double y,
                     int colour) {
  if (!Keepable(code)) return false;
  KeptSymbolCache* cache = CacheFor(display);
  if (!cache) return false;
  KeptPicture& p = cache->pictures[static_cast<unsigned char>(code)];
  if (p.state == KeptPicture::kUnknown || p.verticalFactor != ctx.verticalFactor)
    WorkOut(*cache, ctx, code, p);
  if (p.state != KeptPicture::kKept) return false;
  const int cx = SymbolCanvas::Pixel(x), cy = SymbolCanvas::Pixel(y);
  // Wholly on the page, the picture is the one worked out, moved.
  if (p.right < p.left || cx + p.left < 0 || cy + p.top < 0 || cx + p.right >= cache->width ||
      cy + p.bottom >= cache->height)
    return false;
  for (std::size_t k = 0; k < p.segments.size(); ++k) {
    const KeptSegment& s = p.segments[k];
    if (!s.runs.empty()) display.drawRuns(cx, cy, s.View(), colour);
    if (k < p.fills.size()) {
      const KeptFill& f = p.fills[k];
      const KeptRuns& region = p.regions[k];
      if (!region.runs.empty() &&
          display.fillKnownRegion(cx, cy, {f.dx, f.dy}, region.View(), colour, colour))
        continue;
      BoundedFill(display, cx + f.dx, cy + f.dy, f.fillIsPen ? colour : f.fill,
                  f.borderIsPen ? colour : f.border, cx + f.cdx, cy + f.cdy,
                  region.runs.empty() ? f.reach : f.regionReach);
    }
  }
  return true;
}

}  // namespace toka
