// Our own indexed-colour framebuffer: every drawing operation of the
// program lands here, deterministically, in both backends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace toka {

class Framebuffer : public Display {
 public:
  // The implementation keeps its pages, palette, fonts and text cells here.
  struct Impl;

  struct Options {
    bool ega = true;   // 640x350 16 colours, two pages
    bool cga = true;   // 640x200 16 colours; 640x200 two colours is always there
    int maxRows = 43;  // 25 refuses the 43-row text layout
    std::string fontDir = "/usr/share/consolefonts";
    // Rasterise text when its pixels are needed rather than when printed;
    // the pictures are the same either way.
    bool deferText = true;
  };
  explicit Framebuffer(const Options& options);
  ~Framebuffer() override;
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;

  bool setMode(VideoMode mode) override;
  VideoMode mode() const override;
  int width() const override;
  int height() const override;
  bool setTextRows(int rows) override;
  int textRows() const override;
  bool setPages(int active, int visible) override;
  int activePage() const override;
  int visiblePage() const override;
  void setPalette(int attribute, int colour) override;
  void setTextColour(int foreground, int background) override;
  void locate(int row, int column) override;
  int cursorRow() const override;
  int cursorColumn() const override;
  void print(std::string_view text, bool newline) override;
  unsigned char charAt(int row, int column) const override;
  void cls() override;
  void pset(int x, int y, int colour) override;
  int point(int x, int y) const override;
  void line(int x1, int y1, int x2, int y2, int colour, std::uint16_t pattern = 0xFFFF) override;
  void polyline(const PixelPoint* points, std::size_t count, int colour,
                std::uint16_t pattern = 0xFFFF) override;
  void box(int x1, int y1, int x2, int y2, int colour, bool filled) override;
  void circle(double x, double y, double r, int colour, double start = 0,
              double end = 6.283185307179586, double aspect = -1) override;
  void paint(int x, int y, int fillColour, int borderColour) override;
  PixelBlock get(int x1, int y1, int x2, int y2) const override;
  void putXor(int x, int y, const PixelBlock& block) override;
  NearPaint paintNear(int x, int y, int fillColour, int borderColour, int cx, int cy,
                      int reach) override;
  void drawRuns(int x, int y, const PixelRuns& runs, int penColour) override;
  bool fillKnownRegion(int x, int y, PixelPoint start, const PixelRuns& region, int fillColour,
                       int borderColour) override;
  std::unique_ptr<Display> blankLike() const override;

  // For backends and dumps:
  // colour indices of the visible page, width() * height()
  const std::uint8_t* visiblePixels() const;
  // 0xRRGGBB of a colour index after the palette
  std::uint32_t rgb(int colourIndex) const;
  bool writePng(const std::string& path) const;
  // The text grid of the visible page, one line per text row, trailing blanks cut.
  std::string textDump() const;
  // Grows on every change of the visible picture.
  std::uint64_t revision() const;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace toka
