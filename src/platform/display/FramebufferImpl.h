// State of a Framebuffer, shared by its source files.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/display/ConsoleFont.h"
#include "platform/display/Framebuffer.h"
#include "platform/display/Raster.h"

namespace toka {

struct Framebuffer::Impl {
  static constexpr int kColumns = 80;
  static constexpr int kMaxRows = 43;
  static constexpr int kMaxPages = 2;

  Options options;
  VideoMode mode = VideoMode::Mono640x200;
  int width = 640;
  int height = 200;
  int pageCount = 1;
  std::array<std::vector<std::uint8_t>, kMaxPages> pixels;
  // The character last printed in each text cell, row-major 80 x kMaxRows.
  std::array<std::vector<unsigned char>, kMaxPages> cells;
  int rows = 25;
  int glyphHeight = 14;
  int active = 0;
  int visible = 0;
  std::array<std::uint8_t, 16> palette{};
  std::uint8_t foreground = 15;
  std::uint8_t background = 0;
  int cursorRow = 1;
  int cursorColumn = 1;
  // Set after a character went into column 80: the next one wraps first.
  bool wrapPending = false;
  ConsoleFont font14;
  ConsoleFont font8;
  std::uint64_t revision = 0;

  bool mono() const { return mode == VideoMode::Mono640x200; }
  // A colour argument as stored in a pixel: 0..15, and 0 or 15 in mono.
  std::uint8_t colour(int c) const {
    const auto v = static_cast<std::uint8_t>(c & 15);
    return mono() && v ? 15 : v;
  }
  Surface surface() { return {pixels[active].data(), width, height}; }
  // Drawing on the shown page changes the picture.
  void touched() {
    if (active == visible) ++revision;
  }

  void reset(VideoMode newMode);
  void clearPage(int page);
  void drawCell(int row, int column, unsigned char c);
  void newLine();
  void scroll();
};

}  // namespace toka
