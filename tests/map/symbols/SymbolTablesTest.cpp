/*
 * Checks two symbol look-ups against fixed expected values: which class a symbol code belongs to,
 * and which symbol a station's SSID selects from a table.
 */
#include <gtest/gtest.h>

#include "map/symbols/SymbolTables.h"

namespace toka {
namespace {

TEST(SymbolTables, Classes) {
  struct Row {
    char code;
    bool mobile, weather;
  };
  // The last five rows belong to neither class, so a look-up that answers yes too readily fails as
  // well.
  const Row rows[] = {
      {'\'', true, false}, {'=', true, false},   {'A', true, false},  {'^', true, false},
      {'Y', true, false},  {'$', false, true},   {'_', false, true},  {'{', false, true},
      {'*', false, true},  {23, false, true},    {'/', false, false}, {'-', false, false},
      {'l', false, false}, {'\0', false, false}, {'K', false, false},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(InSymbolClass(r.code, SymbolClass::Mobile), r.mobile) << int(r.code);
    EXPECT_EQ(InSymbolClass(r.code, SymbolClass::Weather), r.weather) << int(r.code);
  }
}

TEST(SymbolTables, SsidSymbol) {
  // Counting starts at 1: SSID n takes the character at index n - 1.
  EXPECT_EQ(SsidSymbol(kDefaultSsidSymbols, 1), 'a');
  EXPECT_EQ(SsidSymbol(kDefaultSsidSymbols, 9), '>');
  EXPECT_EQ(SsidSymbol(kDefaultSsidSymbols, 15), 'v');
  EXPECT_EQ(SsidSymbol(kDefaultSsidSymbols, 0), '/');
  EXPECT_EQ(SsidSymbol(kDefaultSsidSymbols, 16), '/');
  EXPECT_EQ(SsidSymbol(kDefaultSsidSymbols, -1), '/');
  // A replaced table that is too short gives the dot past its end.
  EXPECT_EQ(SsidSymbol("XY", 2), 'Y');
  // Index 2 lies past the two characters of "XY".
  EXPECT_EQ(SsidSymbol("XY", 3), '/');
}

}  // namespace
}  // namespace toka
