/*
 * Checks the chart in two steps: first the spot computed for a code, then the painted screen,
 * sampled at single pixels and text cells.
 */
#include <gtest/gtest.h>

#include "map/symbols/SymbolChart.h"
#include "map/symbols/SymbolFixture.h"

namespace toka {
namespace {

using test::SymbolScreen;

TEST(SymbolChart, Spots) {
  struct Row {
    int code;
    double k;
    int x, y;
  };
  // With k = 1 these rows fit y = 23 + 3 * (code - 33), and x steps by 50 and wraps at 600: code
  // 54 gives y = 86 and x = 185 + 1050 - 1200 = 35. The factor k scales y alone: 299 * 0.5714286 =
  // 170.86, expected as 171.
  const Row rows[] = {
      {33, 1, 185, 23},   {44, 1, 135, 56},   {45, 1, 185, 59},           {54, 1, 35, 86},
      {124, 1, 535, 296}, {125, 1, 585, 299}, {125, 0.5714286, 585, 171}, {33, 0.5714286, 185, 13},
  };
  for (const Row& r : rows) {
    const ChartSpot spot = SymbolChartSpot(r.code, r.k);
    EXPECT_EQ(spot.x, r.x) << r.code;
    EXPECT_EQ(spot.y, r.y) << r.code << " k " << r.k;
  }
}

TEST(SymbolChart, DrawsEveryCodeInYellowInsideAWhiteFrame) {
  SymbolScreen s;
  s.fb().pset(300, 300, 9);  // cleared first
  SymbolChart(s.fb(), s.ctx);
  EXPECT_EQ(s.At(300, 300), 0);
  const std::string row1 = "ASCII ORDER OF ", row2 = "TOKA  SYMBOLS: ";
  for (int c = 1; c <= 15; ++c) {
    EXPECT_EQ(s.fb().charAt(1, c), static_cast<unsigned char>(row1[c - 1])) << c;
    EXPECT_EQ(s.fb().charAt(2, c), static_cast<unsigned char>(row2[c - 1])) << c;
  }
  for (auto [x, y] : {std::pair{0, 0}, {639, 0}, {639, 334}, {0, 334}, {320, 334}, {639, 200}})
    EXPECT_EQ(s.At(x, y), 15) << x << "," << y;
  EXPECT_EQ(s.At(320, 335), 0);
  // "|" is a lone yellow dot; the dot code "/" a filled yellow disc.
  EXPECT_EQ(s.At(535, 296), 14);
  // Four black neighbours show that the dot is a single pixel.
  for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
    EXPECT_EQ(s.At(535 + dx, 296 + dy), 0);
  const ChartSpot dot = SymbolChartSpot('/', 1);
  EXPECT_EQ(s.At(dot.x + 1, dot.y - 1), 14);
  EXPECT_EQ(s.At(dot.x - 2, dot.y), 14);
}

}  // namespace
}  // namespace toka
