// A 640x350 EGA screen that keeps nothing: every read gives blank, every
// drawing call is dropped. For code whose screen side is not under test.
#pragma once

#include "platform/Platform.h"

namespace toka::test {

// Holds no state, so setters report success without changing what the getters answer: after
// setTextRows(43) textRows() is still 25, and after locate(5, 1) cursorRow() is still 1. Code that
// reads back what it drew or set can't be tested on it.
class BlankDisplay : public Display {
 public:
  bool setMode(VideoMode) override { return true; }
  VideoMode mode() const override { return VideoMode::Ega640x350; }
  int width() const override { return 640; }
  int height() const override { return 350; }
  bool setTextRows(int) override { return true; }
  int textRows() const override { return 25; }
  bool setPages(int, int) override { return true; }
  int activePage() const override { return 0; }
  int visiblePage() const override { return 0; }
  void setPalette(int, int) override {}
  void setTextColour(int, int) override {}
  void locate(int, int) override {}
  // A recorder on top of this display asks here for the row of each printed text, so all its texts
  // are filed under row 1.
  int cursorRow() const override { return 1; }
  int cursorColumn() const override { return 1; }
  void print(std::string_view, bool) override {}
  unsigned char charAt(int, int) const override { return ' '; }
  void cls() override {}
  void pset(int, int, int) override {}
  int point(int, int) const override { return 0; }
  void line(int, int, int, int, int, std::uint16_t) override {}
  void box(int, int, int, int, int, bool) override {}
  void circle(double, double, double, int, double, double, double) override {}
  void paint(int, int, int, int) override {}
  // An empty block whatever the rectangle, since there are no pixels to copy.
  PixelBlock get(int, int, int, int) const override { return {}; }
  void putXor(int, int, const PixelBlock&) override {}
};

}  // namespace toka::test
