/*
 * Reduces PSF console fonts to 256 glyphs, one for each code page 437 byte. LoadConsoleFont
 * decompresses each listed file and hands it to ParsePsf, which checks the header, reads the
 * Unicode table if there is one, picks a glyph for each byte and copies its rows with a fit score.
 * The files are then merged character by character on that score. A file that cannot be read or
 * parsed is passed over, so the result may be partly or wholly blank.
 */
#include "platform/display/ConsoleFont.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/display/Cp437.h"

namespace toka {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 22;
// Lies beyond the Unicode range, so it cannot equal a real code point.
constexpr char32_t kNone = 0xFFFFFFFF;

struct PsfImage {
  std::size_t glyphOffset = 0;
  std::size_t glyphCount = 0;
  std::size_t glyphBytes = 0;
  int glyphHeight = 0;
  int rowBytes = 1;
  std::size_t tableOffset = 0;  // 0: no Unicode table
  bool utf8 = false;
};

// The caller must make sure that four bytes exist at this offset. The cast to unsigned char keeps
// bytes above 127 from spreading their sign into the result.
std::uint32_t Le32(const std::string& d, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(d[at + i]);
  return v;
}

bool ReadHeader(const std::string& d, PsfImage& img) {
  if (d.size() >= 4 && static_cast<unsigned char>(d[0]) == 0x36 &&
      static_cast<unsigned char>(d[1]) == 0x04) {
    const unsigned mode = static_cast<unsigned char>(d[2]);
    img.glyphHeight = static_cast<unsigned char>(d[3]);
    img.glyphBytes = img.glyphHeight;
    img.glyphCount = (mode & 1) ? 512 : 256;
    img.glyphOffset = 4;
    // With 256 glyphs of 14 rows the table starts at 4 + 256 * 14 = 3588.
    if (mode & 6) img.tableOffset = 4 + img.glyphCount * img.glyphBytes;
  } else if (d.size() >= 32 && Le32(d, 0) == 0x864AB572u) {
    const std::uint32_t headerSize = Le32(d, 8), flags = Le32(d, 12), count = Le32(d, 16);
    const std::uint32_t bytes = Le32(d, 20), height = Le32(d, 24), width = Le32(d, 28);
    if (count > 65536 || height == 0 || height > 256 || width == 0 || width > 64) return false;
    // Rows are padded to whole bytes: a width of 8 takes 1 byte, a width of 9 takes 2.
    img.rowBytes = static_cast<int>((width + 7) / 8);
    if (bytes < height * img.rowBytes || bytes > 8192) return false;
    img.glyphHeight = static_cast<int>(height);
    img.glyphBytes = bytes;
    img.glyphCount = count;
    img.glyphOffset = headerSize;
    img.utf8 = true;
    if (flags & 1) img.tableOffset = headerSize + static_cast<std::size_t>(count) * bytes;
  } else {
    return false;
  }
  if (img.glyphHeight == 0) return false;
  // CopyGlyph indexes the data without checks of its own, so the whole glyph block has to end
  // inside the file.
  const std::size_t end = img.glyphOffset + img.glyphCount * img.glyphBytes;
  return end <= d.size() && img.tableOffset <= d.size();
}

// One UTF-8 sequence at d[at]; advances at. Returns kNone on a bad byte.
char32_t NextUtf8(const std::string& d, std::size_t& at) {
  const unsigned char b = static_cast<unsigned char>(d[at++]);
  // The lead byte tells how many bytes follow. E2 96 BA has two more: the mask 0x3F >> 2 keeps 0x2
  // of E2, and adding six bits at a time gives 0x96 and then 0x25BA.
  int more = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  if (more < 0) return kNone;
  char32_t cp = more == 0 ? b : b & (0x3F >> more);
  for (; more > 0; --more) {
    if (at >= d.size()) return kNone;
    const unsigned char c = static_cast<unsigned char>(d[at]);
    // The offending byte is not consumed, so decoding resumes on it and a 0xFF that ends the
    // glyph's entry is still seen.
    if ((c & 0xC0) != 0x80) return kNone;
    cp = (cp << 6) | (c & 0x3F);
    ++at;
  }
  return cp;
}

// Glyph index of each code point in the table (only those we look for).
std::vector<std::pair<char32_t, std::size_t>> ReadTable(const std::string& d, const PsfImage& img) {
  std::vector<std::pair<char32_t, std::size_t>> map;
  std::size_t at = img.tableOffset, glyph = 0;
  bool inSequence = false;
  while (at < d.size() && glyph < img.glyphCount) {
    char32_t cp;
    if (img.utf8) {
      const unsigned char b = static_cast<unsigned char>(d[at]);
      if (b == 0xFF || b == 0xFE) {
        ++at;
        // The one-byte PSF2 markers become the 16-bit PSF1 values, so the code below serves both
        // formats.
        cp = b == 0xFF ? 0xFFFF : 0xFFFE;
      } else {
        cp = NextUtf8(d, at);
      }
    } else {
      if (at + 1 >= d.size()) break;
      cp = static_cast<unsigned char>(d[at]) | (static_cast<unsigned char>(d[at + 1]) << 8);
      at += 2;
    }
    if (cp == 0xFFFF) {
      // The table has no glyph numbers; counting these end marks is what ties an entry to its
      // glyph.
      ++glyph;
      inSequence = false;
    } else if (cp == 0xFFFE) {
      inSequence = true;  // combining sequences are not single characters
    } else if (!inSequence && cp != kNone) {
      map.emplace_back(cp, glyph);
    }
  }
  return map;
}

// Copies only the first byte of each row, so a wider glyph is cut to its left 8 pixels. Rows the
// glyph does not reach are left alone, so out must be zeroed beforehand.
void CopyGlyph(const std::string& d, const PsfImage& img, std::size_t glyph, int height,
               std::uint8_t* out) {
  const std::size_t base = img.glyphOffset + glyph * img.glyphBytes;
  // A 16-row glyph in a 14-row cell skips (16 - 14) / 2 = 1 row, and rows 1 to 14 are copied. A
  // shorter glyph skips none.
  const int skip = std::max(0, img.glyphHeight - height) / 2;
  const int rows = std::min({height, img.glyphHeight - skip, ConsoleFont::kMaxHeight});
  for (int r = 0; r < rows; ++r)
    out[r] = static_cast<unsigned char>(d[base + (r + skip) * img.rowBytes]);
}

// Look-alikes for characters some fonts lack.
char32_t Alternate(char32_t cp) {
  switch (cp) {
    case 0x25BA:
      return 0x25B6;  // black right-pointing pointer -> triangle
    case 0x25C4:
      return 0x25C0;
    default:
      return kNone;
  }
}

// The first match wins if the table lists a code point twice; SIZE_MAX means not found.
std::size_t FindGlyph(const std::vector<std::pair<char32_t, std::size_t>>& table, char32_t cp) {
  for (const auto& [code, glyph] : table)
    if (code == cp) return glyph;
  return SIZE_MAX;
}

// Reading stops once kMaxFileBytes is reached, so a small file that expands enormously cannot fill
// the memory. gzread passes files that are not compressed through unchanged.
bool ReadGzip(const std::string& path, std::string& data) {
  gzFile f = gzopen(path.c_str(), "rb");
  if (!f) return false;
  char buf[16384];
  int n;
  while ((n = gzread(f, buf, sizeof buf)) > 0 && data.size() < kMaxFileBytes) data.append(buf, n);
  const bool ok = n >= 0;
  gzclose(f);
  return ok;
}

}  // namespace

// When the header is refused, font stays as the caller had it; otherwise it is replaced whole.
bool ParsePsf(const std::string& data, int height, ConsoleFont& font) {
  PsfImage img;
  if (!ReadHeader(data, img)) return false;
  font = ConsoleFont{};
  font.height = std::clamp(height, 1, ConsoleFont::kMaxHeight);
  std::array<std::size_t, 256> chosen;
  chosen.fill(SIZE_MAX);
  std::array<bool, 256> lookAlike{};
  if (img.tableOffset == 0) {
    // Without a Unicode table the glyph order is taken as the PC order.
    for (std::size_t c = 0; c < 256 && c < img.glyphCount; ++c) chosen[c] = c;
  } else {
    const auto table = ReadTable(data, img);
    for (int c = 0; c < 256; ++c) {
      const char32_t cp = Cp437ToUnicode(static_cast<unsigned char>(c));
      chosen[c] = FindGlyph(table, cp);
      if (chosen[c] == SIZE_MAX && Alternate(cp) != kNone) {
        chosen[c] = FindGlyph(table, Alternate(cp));
        // Set even when the look-alike is missing too, which does no harm: the loop below skips
        // characters without a glyph.
        lookAlike[c] = true;
      }
    }
  }
  for (int c = 0; c < 256; ++c) {
    if (chosen[c] == SIZE_MAX) continue;
    CopyGlyph(data, img, chosen[c], font.height, font.rows[c].data());
    // If a file draws both a double and a single line with one glyph, uses is 2 and both
    // characters score 1, so another file that has a separate glyph for either can replace it.
    const auto uses = std::count(chosen.begin(), chosen.end(), chosen[c]);
    font.fit[c] = lookAlike[c] || uses > 1 ? 1 : 2;
  }
  font.loaded = true;
  return true;
}

ConsoleFont LoadConsoleFont(const std::string& fontDir, const char* const* names, int count,
                            int height) {
  ConsoleFont font;
  font.height = std::clamp(height, 1, ConsoleFont::kMaxHeight);
  for (int i = 0; i < count; ++i) {
    std::string data;
    ConsoleFont file;
    if (!ReadGzip(fontDir + "/" + names[i], data) || !ParsePsf(data, font.height, file)) continue;
    font.loaded = true;
    for (int c = 0; c < 256; ++c) {
      // Skipping equal scores lets the earlier file win. A character the file lacks scores 0 and
      // so never overwrites anything.
      if (file.fit[c] <= font.fit[c]) continue;
      font.rows[c] = file.rows[c];
      font.fit[c] = file.fit[c];
    }
  }
  return font;
}

}  // namespace toka
