// Writes an indexed-colour picture as an 8-bit paletted PNG file.
#pragma once

#include <cstdint>
#include <string>

namespace toka {

// pixels: width * height indices into palette (0xRRGGBB, paletteSize
// entries, 1..256). False when the file cannot be written.
bool WritePalettedPng(const std::string& path, int width, int height, const std::uint8_t* pixels,
                      const std::uint32_t* palette, int paletteSize);

}  // namespace toka
