/*
 * Looks up glyph drawings, SSID symbols and filter classes by position in fixed tables, so the
 * order of the entries carries the meaning.
 */
#include "map/symbols/SymbolTables.h"

#include <vector>

#include "map/symbols/DrawString.h"

namespace toka {

// The digits and the letters set c0 themselves; the plus and the cross set no colour and take the
// pen's.
const std::array<std::string_view, 22> kGlyphs = {
    "c0bm-3,-2er3fd3gl3hu2",         // 0
    "c0u3ged5rl2",                   // 1
    "c0bm-3,-2er3fgm-4,2dr5",        // 2
    "c0bm-3,-2er3fglrfdgl3h",        // 3
    "c0bm+1,-3g5r6bm-1,-2d3",        // 4
    "c0bm+2,-3l5d2r4fdgl3h",         // 5
    "c0bm+2,-2hl3gd3fr3eu1hl3",      // 6
    "c0bm-2,-2ur5g4d",               // 7
    "c0bul2her3fgl3gdfr3euh",        // 8
    "c0bm-3,1fr3eu3hl3gfr4",         // 9
    "nl4nr4nu4nd4",                  // 10 plus
    "c0bm-3,+2u3e2f2d3bm-4,-2c0r3",  // A
    "c0bm-3,+2u5r3fgl3r3fdgl3",      // B
    "c0bm+1,-2hl2gd3fr2e",           // C
    "c0bm-3,+1u4r3fd3gl3",           // D
    "c0bm+1,-3l4d5r4bm-1,-3l2",      // E
    "c0bm+1,-3l4d5u2r3",             // F
    "c0bm+1,-2hl2gd3fr2eul",         // G
    "c0bm+1,-3d5u3l4u2d5",           // H
    "c0bm-1,0u3rl2rd5rl2r",          // I
    "c0bm+1,-3l2r2ld5l3hu",          // J
    "ne4nf4ng4nh4",                  // 21 cross
};

const DrawProgram& GlyphProgram(int n) {
  // Parsed on the first call and kept, so the returned references stay valid; n is not
  // range-checked.
  static const std::vector<DrawProgram> programs = [] {
    std::vector<DrawProgram> v;
    for (std::string_view g : kGlyphs) v.emplace_back(g);
    return v;
  }();
  return programs[static_cast<std::size_t>(n)];
}

char SsidSymbol(std::string_view table, int ssid) {
  if (ssid < 1 || ssid > 15 || ssid > static_cast<int>(table.size())) return '/';
  // SSIDs count from 1: in the default table 9 gives index 8, '>'.
  return table[ssid - 1];
}

bool InSymbolClass(char code, SymbolClass cls) {
  constexpr std::size_t kMobileCount = 27;
  const std::size_t at = kSymbolClassList.find(code);
  if (cls == SymbolClass::Mobile) return at != std::string_view::npos && at < kMobileCount;
  // Code 23 is not in the list and needs its own test. The npos test matters here, because npos is
  // also above 27.
  return code == 23 || (at != std::string_view::npos && at >= kMobileCount);
}

}  // namespace toka
