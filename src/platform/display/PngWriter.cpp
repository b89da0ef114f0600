/*
 * Builds the whole PNG in memory and hands it to WriteHostFile in one call, so a bad argument or
 * failed compression returns false before the path is used. Chunks are appended in the order the
 * format demands: header, palette, one compressed data chunk, end mark. PutChunk frames each, with
 * Put32 for its length and checksum.
 */
#include "platform/display/PngWriter.h"

#include <zlib.h>

#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/common/HostFile.h"

namespace toka {
namespace {

// Most significant byte first, as PNG stores integers: 640 (0x280) goes out as 00 00 02 80.
void Put32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// Length, type, data and the CRC over type and data.
void PutChunk(std::string& out, const char* type, std::string_view data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  // An offset, not a pointer, as the appends below may move the string's buffer.
  const std::size_t typeAt = out.size();
  out.append(type, 4);
  out.append(data);
  const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + typeAt);
  Put32(out, static_cast<std::uint32_t>(crc32(0L, bytes, static_cast<uInt>(4 + data.size()))));
}

}  // namespace

bool WritePalettedPng(const std::string& path, int width, int height, const std::uint8_t* pixels,
                      const std::uint32_t* palette, int paletteSize) {
  if (width <= 0 || height <= 0 || !pixels || paletteSize < 1 || paletteSize > 256) return false;
  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string header;
  Put32(header, static_cast<std::uint32_t>(width));
  Put32(header, static_cast<std::uint32_t>(height));
  header += std::string("\x08\x03\x00\x00\x00", 5);  // depth 8, paletted, no interlace
  PutChunk(png, "IHDR", header);

  std::string plte;
  for (int i = 0; i < paletteSize; ++i)
    for (int shift = 16; shift >= 0; shift -= 8)
      plte.push_back(static_cast<char>((palette[i] >> shift) & 0xFF));
  PutChunk(png, "PLTE", plte);

  // Each scanline is filter type 0 followed by its indices.
  std::vector<Bytef> raw;
  raw.reserve(static_cast<std::size_t>(width + 1) * height);
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    raw.insert(raw.end(), pixels + static_cast<std::size_t>(y) * width,
               pixels + static_cast<std::size_t>(y + 1) * width);
  }
  // The worst-case size, so packed has room even for pixels that do not compress; compress2 then
  // lowers packedSize to the bytes used, and only those go into IDAT.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<Bytef> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
    return false;
  PutChunk(png, "IDAT", std::string_view(reinterpret_cast<const char*>(packed.data()), packedSize));
  PutChunk(png, "IEND", {});

  return WriteHostFile(path, png);
}

}  // namespace toka
