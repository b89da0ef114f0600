// A real framebuffer to paint symbols on, and pixel helpers for the tests.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "map/symbols/SymbolPainter.h"
#include "platform/display/Framebuffer.h"

namespace toka::test {

using PixelSet = std::set<std::pair<int, int>>;

class SymbolScreen {
 public:
  explicit SymbolScreen(bool ega = true) : fb_(Options(ega)) {
    if (!ega) fb_.setMode(VideoMode::Cga640x200);
    ctx.verticalFactor = ega ? 1 : 0.5714286;
  }

  int Paint(char code, double x, double y, int colour, double heading = 0, double x2 = 0) {
    return PaintSymbol(fb_, ctx, code, heading, x2, x, y, colour);
  }

  // Every pixel that is not black, or of one colour.
  PixelSet Lit() const {
    return Matching([](int c) { return c != 0; });
  }
  PixelSet OfColour(int colour) const {
    return Matching([colour](int c) { return c == colour; });
  }
  int At(int x, int y) const { return fb_.point(x, y); }

  Framebuffer& fb() { return fb_; }
  SymbolContext ctx;

 private:
  static Framebuffer::Options Options(bool ega) {
    Framebuffer::Options o;
    o.ega = ega;
    return o;
  }
  template <class Test>
  PixelSet Matching(Test test) const {
    PixelSet out;
    for (int y = 0; y < fb_.height(); ++y)
      for (int x = 0; x < fb_.width(); ++x)
        if (test(fb_.point(x, y))) out.insert({x, y});
    return out;
  }
  Framebuffer fb_;
};

// True when every pixel lies within `reach` pixels of (x, y) on both axes.
inline bool Within(const PixelSet& pixels, int x, int y, int reach) {
  for (auto [px, py] : pixels)
    if (std::abs(px - x) > reach || std::abs(py - y) > reach) return false;
  return true;
}

inline PixelSet Shifted(const PixelSet& pixels, int dx, int dy) {
  PixelSet out;
  for (auto [px, py] : pixels) out.insert({px + dx, py + dy});
  return out;
}

}  // namespace toka::test
