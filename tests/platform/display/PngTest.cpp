/*
 * Writes the visible page to a PNG file and takes the file apart again without a PNG library,
 * using zlib only for checksums and decompression. The chunks are walked in order, the palette and
 * image data gathered on the way, and the unpacked rows compared with the framebuffer's pixels.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DisplayTestUtil.h"

namespace toka {
namespace {

// Reads a big-endian number, as PNG stores them: bytes 00 00 02 80 give 640. The cast to unsigned
// char keeps a byte such as 0x80 from being sign-extended into the upper bits. The caller must
// make sure that four bytes exist at the offset.
std::uint32_t Be32(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}

// A file that cannot be opened gives an empty string, which the size check in the caller then
// catches.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Png, WritesTheVisiblePageAsAValidPalettedImage) {
  struct Case {
    VideoMode mode;
    int height;
  };
  for (const Case& c : {Case{VideoMode::Ega640x350, 350}, Case{VideoMode::Cga640x200, 200}}) {
    Framebuffer fb(testing::NoFonts());
    ASSERT_TRUE(fb.setMode(c.mode));
    fb.setPalette(2, 12);
    fb.box(10, 10, 100, 50, 2, true);
    fb.line(0, 0, 639, c.height - 1, 14);
    const std::string path = ::testing::TempDir() + "/toka_display.png";
    ASSERT_TRUE(fb.writePng(path));
    const std::string png = ReadFile(path);
    // The parts are the signature, IHDR with 13 bytes of data, PLTE with 48, and the bare frames
    // of IDAT and IEND at 12 bytes each.
    ASSERT_GT(png.size(), 8u + 25 + 60 + 12 + 12);
    EXPECT_LT(png.size(), 640u * c.height / 10);  // compressed
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));

    // Walk the chunks, checking each CRC, and gather the image data.
    std::size_t at = 8;
    std::string types, idat, plte;
    while (at + 12 <= png.size()) {
      const std::uint32_t len = Be32(png, at);
      ASSERT_LE(at + 12 + len, png.size());
      const std::string type = png.substr(at + 4, 4);
      const auto* bytes = reinterpret_cast<const Bytef*>(png.data() + at + 4);
      // The checksum covers the type and the data but not the length field, hence 4 + len bytes
      // starting at the type.
      EXPECT_EQ(Be32(png, at + 8 + len), crc32(0L, bytes, 4 + len)) << type;
      if (type == "IHDR") {
        EXPECT_EQ(Be32(png, at + 8), 640u);
        EXPECT_EQ(Be32(png, at + 12), static_cast<std::uint32_t>(c.height));
        EXPECT_EQ(png[at + 16], 8);  // bit depth
        EXPECT_EQ(png[at + 17], 3);  // paletted
      }
      if (type == "PLTE") plte = png.substr(at + 8, len);
      if (type == "IDAT") idat += png.substr(at + 8, len);
      types += type + " ";
      at += 12 + len;
    }
    EXPECT_EQ(types, "IHDR PLTE IDAT IEND ");
    ASSERT_EQ(plte.size(), 48u);
    // Entries are three bytes each, so attribute 2 starts at byte 6.
    EXPECT_EQ(plte.substr(6, 3), "\xFF\x55\x55");  // attribute 2 shows colour 12

    // Each row is one filter byte followed by 640 attributes.
    std::vector<Bytef> raw(641u * c.height);
    // uncompress takes the room available here and replaces it with the size produced, so the
    // later comparison also catches data that is too short.
    uLongf rawSize = raw.size();
    ASSERT_EQ(
        uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(idat.data()), idat.size()),
        Z_OK);
    ASSERT_EQ(rawSize, raw.size());
    for (int y = 0; y < c.height; ++y) {
      // Filter 0 leaves the row's bytes as they are, which is what allows the direct comparison
      // with the pixels below.
      ASSERT_EQ(raw[y * 641u], 0) << "filter byte of row " << y;
      ASSERT_TRUE(std::equal(raw.begin() + y * 641 + 1, raw.begin() + (y + 1) * 641,
                             fb.visiblePixels() + y * 640))
          << "row " << y;
    }
  }
}

TEST(Png, ReportsAnUnwritablePath) {
  Framebuffer fb(testing::NoFonts());
  EXPECT_FALSE(fb.writePng("/nonexistent-dir/x.png"));
}

}  // namespace
}  // namespace toka
