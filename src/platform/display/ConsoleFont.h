// 8-pixel-wide bitmap console fonts (PSF1 and PSF2, optionally gzipped),
// indexed by code page 437 byte.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace toka {

struct ConsoleFont {
  static constexpr int kMaxHeight = 16;
  int height = 0;       // glyph rows wanted by the text layout
  bool loaded = false;  // false: no glyph pixels are drawn
  // Row bits of each glyph, bit 7 the leftmost pixel.
  std::array<std::array<std::uint8_t, kMaxHeight>, 256> rows{};

  const std::uint8_t* glyph(unsigned char c) const { return rows[c].data(); }
};

// Loads the first readable file of the list (paths in fontDir) into a font
// of the given height; glyphs the file lacks stay blank. A font taller than
// the cell is cut at the bottom, a shorter one is padded.
ConsoleFont LoadConsoleFont(const std::string& fontDir, const char* const* names, int count,
                            int height);

// Parses one PSF image (already decompressed); false for anything malformed.
bool ParsePsf(const std::string& data, int height, ConsoleFont& font);

}  // namespace toka
