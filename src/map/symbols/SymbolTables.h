// The fixed tables of the symbol set: the glyph strings, the default
// SSID-to-symbol table and the two symbol classes of the display filter.
#pragma once

#include <array>
#include <string_view>

namespace toka {

// Drawing strings of the small black glyphs: 0-9 the digits, 10 a plus,
// 11-20 the letters A to J, 21 a diagonal cross.
inline constexpr int kGlyphPlus = 10;
inline constexpr int kGlyphLetterA = 11;
inline constexpr int kGlyphCross = 21;
extern const std::array<std::string_view, 22> kGlyphs;

class DrawProgram;
// Glyph n (0..21) read once.
const DrawProgram& GlyphProgram(int n);

// SSID n (1..15) gives character n of this table.
inline constexpr std::string_view kDefaultSsidSymbols = "aBfbYX's>SOjRkv";

// The symbol for an SSID under a (possibly replaced) SSID table: "/" for
// SSID 0, an SSID outside 1..15 or a table too short to hold it.
char SsidSymbol(std::string_view table, int ssid);

// Mobile symbols are the first 27 characters of the class list, weather
// symbols the other 15 and the control character 23.
inline constexpr std::string_view kSymbolClassList = "'=>abvfjksABCDEFGHIJOPSUXY^$(*:<@QT_egptw{";

enum class SymbolClass { Mobile, Weather };

bool InSymbolClass(char code, SymbolClass cls);

}  // namespace toka
