/*
 * Runs PickSymbol with scripted replies in place of a keyboard. PickSymbol calls back with a
 * prompt for each menu it opens, and the reply decides both the code and whether another menu
 * follows. One test checks the result and the sequence of prompts, the other walks the key lists
 * of the sub-menus.
 */
#include <gtest/gtest.h>

#include <vector>

#include "map/symbols/SymbolMenu.h"

namespace toka {
namespace {

// Replies are handed out one per prompt, in order; an empty code means that nothing was picked.
struct MenuCase {
  std::vector<std::string> replies;
  std::string code;
  std::vector<std::string> menus;  // first word of each prompt asked
};

// What an unmatched reply leaves depends on the menu: "." after SPECIAL, OBJECTs, MOBILES,
// VEHICLES, SELECT and STORMS, "W" after WEATHER, and no code after BUILDINGS.
const MenuCase kMenuCases[] = {
    // Direct picks of the top menu.
    {{"D"}, "\\", {"SYMBOLS:"}},
    {{"F"}, ":", {"SYMBOLS:"}},
    {{"L"}, "L", {"SYMBOLS:"}},
    // Nothing picked: no answer, a key outside the list, an extended key.
    {{""}, "", {"SYMBOLS:"}},
    {{"X"}, "", {"SYMBOLS:"}},
    {{std::string("\0H", 2)}, "", {"SYMBOLS:"}},
    // B is not in the top key list: nothing unless BUILDINGS picks.
    {{"B", "Q"}, "-", {"SYMBOLS:", "BUILDINGS:"}},
    {{"B", ""}, "", {"SYMBOLS:", "BUILDINGS:"}},
    {{"S", "M"}, "m", {"SYMBOLS:", "SPECIAL:"}},
    {{"S", "Z"}, ".", {"SYMBOLS:", "SPECIAL:"}},
    {{"O", "7"}, "7", {"SYMBOLS:", "OBJECTs:"}},
    {{"O", "A"}, "l", {"SYMBOLS:", "OBJECTs:"}},
    {{"O", "Z"}, "z", {"SYMBOLS:", "OBJECTs:"}},
    {{"O", ""}, ".", {"SYMBOLS:", "OBJECTs:"}},
    {{"P", "G"}, "&", {"SYMBOLS:", "PACKET"}},
    {{"P", "X"}, "%", {"SYMBOLS:", "PACKET"}},
    {{"M", "A"}, "'", {"SYMBOLS:", "MOBILES:"}},
    {{"M", "S"}, "Y", {"SYMBOLS:", "MOBILES:"}},
    {{"M", "Q"}, ".", {"SYMBOLS:", "MOBILES:"}},
    {{"M", "V", "B"}, "U", {"SYMBOLS:", "MOBILES:", "VEHICLES:"}},
    {{"M", "V", "Q"}, ".", {"SYMBOLS:", "MOBILES:", "VEHICLES:"}},
    {{"M", "V", "L", "C"}, "C", {"SYMBOLS:", "MOBILES:", "VEHICLES:", "SELECT"}},
    {{"M", "V", "L", "K"}, ".", {"SYMBOLS:", "MOBILES:", "VEHICLES:", "SELECT"}},
    {{"W", "R"}, "\"", {"SYMBOLS:", "WEATHER:"}},
    {{"W", "$"}, "$", {"SYMBOLS:", "WEATHER:"}},
    {{"W", "W"}, "_", {"SYMBOLS:", "WEATHER:"}},
    {{"W", "Q"}, "W", {"SYMBOLS:", "WEATHER:"}},
    {{"W", "S", "T"}, "T", {"SYMBOLS:", "WEATHER:", "STORMS:"}},
    {{"W", "S", "E"}, "!", {"SYMBOLS:", "WEATHER:", "STORMS:"}},
    {{"W", "S", ""}, ".", {"SYMBOLS:", "WEATHER:", "STORMS:"}},
};

TEST(SymbolMenu, PicksTheLastCodeFound) {
  for (const MenuCase& c : kMenuCases) {
    std::size_t next = 0;
    std::vector<std::string> asked;
    const std::string code = PickSymbol([&](std::string_view prompt) {
      // The prompt is cut at its first space and copied into a string, because a string_view does
      // not own its text and the list is compared after PickSymbol returns.
      asked.push_back(std::string(prompt.substr(0, prompt.find(' '))));
      // Once the script runs out the answer is empty, so an unexpected extra menu shows up as a
      // mismatch in the prompts instead of a read past the end.
      return next < c.replies.size() ? c.replies[next++] : std::string();
    });
    const std::string label = c.replies.empty() ? "" : c.replies[0] + "...";
    EXPECT_EQ(code, c.code) << label;
    EXPECT_EQ(asked, c.menus) << label;
  }
}

// Each sub-menu key picks the code at its position.
TEST(SymbolMenu, EveryKeyOfASubMenu) {
  struct Row {
    std::vector<std::string> path;
    std::string keys, codes;
  };
  // Keys and codes run in parallel and must have equal length: after M and V, key C at index 2
  // picks ">". Keys that open a further menu are left out, such as V under M, L under V and S
  // under W.
  const Row rows[] = {
      {{"B"}, "FHLQSY", "dhL-Ky"},
      {{"S"}, "ABIMSV", "rNimKV"},
      {{"O"}, "0123456789ABCDHJKQUXZ", "0123456789l!o/),+Qu.z"},
      {{"M"}, "ABHKOPRS", "'OXbSs=Y"},
      {{"M", "V"}, "ABCFJRTV", "aU>fjRkv"},
      {{"M", "V", "L"}, "ABCDEFGHIJ", "ABCDEFGHIJ"},
      {{"P"}, "BDGMNPQTX", "[#&]x;-}%"},
      {{"W"}, "CEFOPR$W", "(e{*p\"$_"},
      {{"W", "S"}, "AEFGHNQT", "<!wg@tQT"},
  };
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < row.keys.size(); ++i) {
      // A fresh copy of the path for each key, so that the key under test is the last reply.
      std::vector<std::string> replies = row.path;
      replies.push_back(std::string(1, row.keys[i]));
      std::size_t next = 0;
      const std::string code = PickSymbol([&](std::string_view) {
        return next < replies.size() ? replies[next++] : std::string();
      });
      EXPECT_EQ(code, std::string(1, row.codes[i])) << row.path[0] << " " << row.keys[i];
    }
  }
}

}  // namespace
}  // namespace toka
