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
  // How well each glyph fits its character: 0 none, 1 a look-alike (a glyph
  // the file shares with another character), 2 a glyph of its own.
  std::array<std::uint8_t, 256> fit{};

  const std::uint8_t* glyph(unsigned char c) const { return rows[c].data(); }
};

// Loads the files of the list (names in fontDir) into one font of the given
// height: each character takes the best-fitting glyph, the earlier file
// winning a tie; characters no file has stay blank. A font taller than the
// cell loses rows evenly at top and bottom, a shorter one is padded below.
ConsoleFont LoadConsoleFont(const std::string& fontDir, const char* const* names, int count,
                            int height);

// Parses one PSF image (already decompressed); false for anything malformed.
bool ParsePsf(const std::string& data, int height, ConsoleFont& font);

}  // namespace toka
