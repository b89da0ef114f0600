// A display that only writes down the drawing calls it gets, one text per
// call ("line 1,2 3,4 c15"), to check what a drawing string asks for
// independently of any rasterisation.
#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"

namespace toka::test {

// Each recorded call appends one text to a shared list, while the queries give fixed answers of a
// 640x350 screen. No state is kept between them: point() stays 0 after a pset, and mode() stays
// Ega640x350 after setMode reports success.
class RecordingDisplay : public Display {
 public:
  // In the order received, duplicates included; cls adds an entry and does not empty the list.
  std::vector<std::string> calls;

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
  int cursorRow() const override { return 1; }
  int cursorColumn() const override { return 1; }
  void print(std::string_view, bool) override {}
  unsigned char charAt(int, int) const override { return ' '; }
  void cls() override { calls.push_back("cls"); }
  void pset(int x, int y, int c) override {
    calls.push_back("pset " + P(x, y) + " c" + std::to_string(c));
  }
  int point(int, int) const override { return 0; }
  // The line pattern is left out of the text, so two lines that differ only in it compare equal.
  void line(int x1, int y1, int x2, int y2, int c, std::uint16_t) override {
    calls.push_back("line " + P(x1, y1) + " " + P(x2, y2) + " c" + std::to_string(c));
  }
  void box(int x1, int y1, int x2, int y2, int c, bool filled) override {
    calls.push_back(std::string(filled ? "fbox " : "box ") + P(x1, y1) + " " + P(x2, y2) + " c" +
                    std::to_string(c));
  }
  // Centre and radius are cut toward zero, not rounded: 100.9 is written as 100 and -0.5 as 0. The
  // last three arguments are not recorded.
  void circle(double x, double y, double r, int c, double, double, double) override {
    calls.push_back("circle " + P(static_cast<int>(x), static_cast<int>(y)) + " r" +
                    std::to_string(static_cast<int>(r)) + " c" + std::to_string(c));
  }
  void paint(int x, int y, int fill, int border) override {
    calls.push_back("paint " + P(x, y) + " c" + std::to_string(fill) + " b" +
                    std::to_string(border));
  }
  // An empty block, since there are no pixels to copy; putXor leaves no entry either.
  PixelBlock get(int, int, int, int) const override { return {}; }
  void putXor(int, int, const PixelBlock&) override {}

 private:
  static std::string P(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
};

}  // namespace toka::test
