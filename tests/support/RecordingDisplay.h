// A display that writes down the drawing calls and printed texts it gets
// and passes every call on to another display (by default a blank one, to
// check what code asks for independently of any rasterisation):
//   RecordingDisplay d;              // records only
//   RecordingDisplay d(framebuffer); // records and draws
// Text form of a call: "line 1,2 3,4 c15", "pset 1,2 c4", "box ..", "fbox ..",
// "circle 1,2 r3 c4", "paint 1,2 c4 b15", "cls".
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "support/BlankDisplay.h"

namespace toka::test {

struct DrawCall {
  std::string kind;                    // "cls", "pset", "line", "box", "fbox", "circle", "paint"
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a pset's point twice
  int colour = 0;
  unsigned pattern = 0;  // lines only
  int extra = 0;         // circle radius, paint border colour

  std::string Text() const {
    auto p = [](int x, int y) { return std::to_string(x) + "," + std::to_string(y); };
    const std::string c = " c" + std::to_string(colour);
    if (kind == "cls") return kind;
    if (kind == "pset") return kind + " " + p(x1, y1) + c;
    if (kind == "circle") return kind + " " + p(x1, y1) + " r" + std::to_string(extra) + c;
    if (kind == "paint") return kind + " " + p(x1, y1) + c + " b" + std::to_string(extra);
    return kind + " " + p(x1, y1) + " " + p(x2, y2) + c;
  }
};

class RecordingDisplay : public Display {
 public:
  RecordingDisplay() : owned_(std::make_unique<BlankDisplay>()), inner_(*owned_) {}
  explicit RecordingDisplay(Display& inner) : inner_(inner) {}

  bool recording = true;
  std::vector<DrawCall> drawn;
  std::vector<std::pair<int, std::string>> printed;  // text row and text

  void Forget() {
    drawn.clear();
    printed.clear();
  }
  std::vector<DrawCall> Of(const std::string& kind) const {
    std::vector<DrawCall> out;
    for (const DrawCall& d : drawn)
      if (d.kind == kind) out.push_back(d);
    return out;
  }
  std::vector<std::string> Calls() const {
    std::vector<std::string> out;
    for (const DrawCall& d : drawn) out.push_back(d.Text());
    return out;
  }
  // A printed text holding the part.
  bool Printed(const std::string& part) const {
    for (const auto& p : printed)
      if (p.second.find(part) != std::string::npos) return true;
    return false;
  }

  bool setMode(VideoMode m) override { return inner_.setMode(m); }
  VideoMode mode() const override { return inner_.mode(); }
  int width() const override { return inner_.width(); }
  int height() const override { return inner_.height(); }
  bool setTextRows(int rows) override { return inner_.setTextRows(rows); }
  int textRows() const override { return inner_.textRows(); }
  bool setPages(int a, int v) override { return inner_.setPages(a, v); }
  int activePage() const override { return inner_.activePage(); }
  int visiblePage() const override { return inner_.visiblePage(); }
  void setPalette(int a, int c) override { inner_.setPalette(a, c); }
  void setTextColour(int f, int b) override { inner_.setTextColour(f, b); }
  void locate(int r, int c) override { inner_.locate(r, c); }
  int cursorRow() const override { return inner_.cursorRow(); }
  int cursorColumn() const override { return inner_.cursorColumn(); }
  void print(std::string_view text, bool newline) override {
    if (recording) printed.emplace_back(inner_.cursorRow(), std::string(text));
    inner_.print(text, newline);
  }
  unsigned char charAt(int r, int c) const override { return inner_.charAt(r, c); }
  void cls() override {
    Note({.kind = "cls"});
    inner_.cls();
  }
  void pset(int x, int y, int c) override {
    Note({.kind = "pset", .x1 = x, .y1 = y, .x2 = x, .y2 = y, .colour = c});
    inner_.pset(x, y, c);
  }
  int point(int x, int y) const override { return inner_.point(x, y); }
  void line(int x1, int y1, int x2, int y2, int c, std::uint16_t pattern) override {
    Note({.kind = "line", .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = c, .pattern = pattern});
    inner_.line(x1, y1, x2, y2, c, pattern);
  }
  void box(int x1, int y1, int x2, int y2, int c, bool filled) override {
    Note({.kind = filled ? "fbox" : "box", .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = c});
    inner_.box(x1, y1, x2, y2, c, filled);
  }
  void circle(double x, double y, double r, int c, double start, double end,
              double aspect) override {
    Note({.kind = "circle",
          .x1 = static_cast<int>(x),
          .y1 = static_cast<int>(y),
          .colour = c,
          .extra = static_cast<int>(r)});
    inner_.circle(x, y, r, c, start, end, aspect);
  }
  void paint(int x, int y, int fill, int border) override {
    Note({.kind = "paint", .x1 = x, .y1 = y, .colour = fill, .extra = border});
    inner_.paint(x, y, fill, border);
  }
  PixelBlock get(int x1, int y1, int x2, int y2) const override {
    return inner_.get(x1, y1, x2, y2);
  }
  void putXor(int x, int y, const PixelBlock& block) override { inner_.putXor(x, y, block); }

 private:
  void Note(DrawCall call) {
    if (recording) drawn.push_back(std::move(call));
  }
  std::unique_ptr<Display> owned_;
  Display& inner_;
};

}  // namespace toka::test
