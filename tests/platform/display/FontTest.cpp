#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/display/ConsoleFont.h"
#include "platform/display/Cp437.h"

namespace toka {
namespace {

void Put16(std::string& s, unsigned v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}

void Put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// 256 glyphs of `height` rows; every row of glyph g holds the byte g.
std::string Glyphs(int height) {
  std::string s;
  for (int g = 0; g < 256; ++g) s.append(height, static_cast<char>(g));
  return s;
}

// PSF1 with a Unicode table: glyph 7 is the degree sign, glyph 0x41 'A',
// glyph 9 carries only a combining sequence.
std::string Psf1(int height) {
  std::string s = "\x36\x04";
  s.push_back(2);  // 256 glyphs with a table
  s.push_back(static_cast<char>(height));
  s += Glyphs(height);
  for (int g = 0; g < 256; ++g) {
    if (g == 7) Put16(s, 0x00B0);
    if (g == 0x41) Put16(s, 0x41);
    if (g == 9) Put16(s, 0xFFFE), Put16(s, 0x00B0), Put16(s, 0x0301);
    Put16(s, 0xFFFF);
  }
  return s;
}

// PSF2 with a UTF-8 table: glyph 200 is the box line U+2500, glyph 0x42 'B'.
std::string Psf2(int height, bool table) {
  std::string s;
  Put32(s, 0x864AB572u);
  Put32(s, 0);
  Put32(s, 32);
  Put32(s, table ? 1 : 0);
  Put32(s, 256);
  Put32(s, static_cast<std::uint32_t>(height));
  Put32(s, static_cast<std::uint32_t>(height));
  Put32(s, 8);
  s += Glyphs(height);
  if (table) {
    for (int g = 0; g < 256; ++g) {
      if (g == 200) s += "\xE2\x94\x80";
      if (g == 0x42) s += "B";
      s.push_back(static_cast<char>(0xFF));
    }
  }
  return s;
}

TEST(Cp437, MapsBytesToUnicode) {
  struct Case {
    unsigned char byte;
    char32_t unicode;
  };
  const Case cases[] = {{'A', U'A'},   {0, U' '},     {1, 0x263A},   {127, 0x2302},
                        {128, 0x00C7}, {176, 0x2591}, {196, 0x2500}, {219, 0x2588},
                        {224, 0x03B1}, {248, 0x00B0}, {255, 0x00A0}, {179, 0x2502}};
  for (const Case& c : cases) EXPECT_EQ(Cp437ToUnicode(c.byte), c.unicode) << int(c.byte);
}

TEST(ConsoleFont, ParsesPsf1AndPsf2ThroughTheUnicodeTable) {
  ConsoleFont one;
  ASSERT_TRUE(ParsePsf(Psf1(14), 14, one));
  EXPECT_TRUE(one.loaded);
  EXPECT_EQ(one.glyph(248)[0], 7);  // degree sign
  EXPECT_EQ(one.glyph(248)[13], 7);
  EXPECT_EQ(one.glyph('A')[5], 0x41);
  EXPECT_EQ(one.glyph('C')[0], 0);  // not in the table: blank
  EXPECT_NE(one.glyph(248)[0], 9);  // sequences are not single characters

  ConsoleFont two;
  ASSERT_TRUE(ParsePsf(Psf2(8, true), 8, two));
  EXPECT_EQ(two.glyph(196)[3], 200);
  EXPECT_EQ(two.glyph('B')[7], 0x42);
  EXPECT_EQ(two.glyph('A')[0], 0);

  ConsoleFont plain;  // no table: glyphs in PC order
  ASSERT_TRUE(ParsePsf(Psf2(8, false), 8, plain));
  EXPECT_EQ(plain.glyph(248)[0], 248);
}

TEST(ConsoleFont, CellHeightCutsOrPadsTheGlyph) {
  std::string tallData = Psf1(16);
  tallData[4 + 0x41 * 16] = 1;  // top row: trimmed away, as is the bottom one
  tallData[4 + 0x41 * 16 + 1] = 2;
  tallData[4 + 0x41 * 16 + 14] = 3;
  tallData[4 + 0x41 * 16 + 15] = 4;
  ConsoleFont tall;
  ASSERT_TRUE(ParsePsf(tallData, 14, tall));
  EXPECT_EQ(tall.glyph('A')[0], 2);
  EXPECT_EQ(tall.glyph('A')[13], 3);
  ConsoleFont shortFont;
  ASSERT_TRUE(ParsePsf(Psf1(6), 8, shortFont));
  EXPECT_EQ(shortFont.glyph('A')[5], 0x41);
  EXPECT_EQ(shortFont.glyph('A')[6], 0);
}

TEST(ConsoleFont, RejectsMalformedImages) {
  const std::string good = Psf1(8);
  std::string wideWidth = Psf2(8, true);
  wideWidth[28] = 0;  // width 0
  const std::string bad[] = {"",
                             "\x36\x04",
                             good.substr(0, 100),  // glyphs cut short
                             "PSF?" + std::string(100, 'x'),
                             Psf2(8, true).substr(0, 40),
                             wideWidth};
  for (const std::string& data : bad) {
    ConsoleFont f;
    EXPECT_FALSE(ParsePsf(data, 8, f)) << data.size();
    EXPECT_FALSE(f.loaded);
  }
  // A table cut anywhere still parses without reading past the end.
  for (std::size_t cut = 4 + 256 * 8; cut < good.size(); cut += 7) {
    ConsoleFont f;
    EXPECT_TRUE(ParsePsf(good.substr(0, cut), 8, f));
  }
}

TEST(ConsoleFont, MergedFilesPreferGlyphsOfTheirOwnOverLookAlikes) {
  // First file: 'A' shares glyph 0x41 with 'B' (a look-alike), 'C' its own.
  std::string first = "\x36\x04\x02\x08" + Glyphs(8);
  for (int g = 0; g < 256; ++g) {
    if (g == 0x41) Put16(first, 'A'), Put16(first, 'B');
    if (g == 0x43) Put16(first, 'C');
    Put16(first, 0xFFFF);
  }
  // Second file: its own glyphs for 'A' and 'C'.
  std::string second = "\x36\x04\x02\x08" + Glyphs(8);
  for (int g = 0; g < 256; ++g) {
    if (g == 0x61) Put16(second, 'A');
    if (g == 0x63) Put16(second, 'C');
    Put16(second, 0xFFFF);
  }
  const std::string dir = ::testing::TempDir();
  std::ofstream(dir + "/first.psf", std::ios::binary) << first;
  std::ofstream(dir + "/second.psf", std::ios::binary) << second;
  const char* names[] = {"absent.psf.gz", "first.psf", "second.psf"};
  const ConsoleFont f = LoadConsoleFont(dir, names, 3, 8);
  ASSERT_TRUE(f.loaded);
  EXPECT_EQ(f.glyph('A')[0], 0x61);  // own glyph from the second file
  EXPECT_EQ(f.glyph('B')[0], 0x41);  // only a look-alike exists
  EXPECT_EQ(f.glyph('C')[0], 0x43);  // a tie goes to the first file
  EXPECT_EQ(f.glyph('D')[0], 0);
}

TEST(ConsoleFont, LoadsTheInstalledConsoleFonts) {
  const char* names14[] = {"Uni2-VGA14.psf.gz"};
  const char* names8[] = {"missing.psf.gz", "Uni2-VGA8.psf.gz"};
  if (!std::filesystem::exists("/usr/share/consolefonts/Uni2-VGA14.psf.gz"))
    GTEST_SKIP() << "console fonts not installed";
  const ConsoleFont f14 = LoadConsoleFont("/usr/share/consolefonts", names14, 1, 14);
  const ConsoleFont f8 = LoadConsoleFont("/usr/share/consolefonts", names8, 2, 8);
  ASSERT_TRUE(f14.loaded);
  ASSERT_TRUE(f8.loaded);
  const unsigned char chars[] = {'A', 'z', '0', 248, 196, 225};
  for (unsigned char c : chars) {
    int lit14 = 0, lit8 = 0;
    for (int r = 0; r < 14; ++r) lit14 += f14.glyph(c)[r] != 0;
    for (int r = 0; r < 8; ++r) lit8 += f8.glyph(c)[r] != 0;
    EXPECT_GT(lit14, 0) << int(c);
    EXPECT_GT(lit8, 0) << int(c);
  }
  for (int r = 0; r < 14; ++r) EXPECT_EQ(f14.glyph(' ')[r], 0);
  EXPECT_FALSE(LoadConsoleFont("/nonexistent", names14, 1, 14).loaded);
}

}  // namespace
}  // namespace toka
