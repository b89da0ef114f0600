// Inputs the fuzzer found: they must draw within bounds.
#include "df/DfFixture.h"
#include "map/stations/StationHandoffs.h"

namespace toka::dftest {
namespace {

struct DfGarbageTest : DfFixture {};

TEST_F(DfGarbageTest, AnNrqSpelledWithAnExponentIsNoOverflow) {
  // "9e9" in the NRQ columns reads as 9000000000.
  const std::string r = Fit(Left(OwnRecord(), 43) + "\\000/000/090/9e9/DF-BRG/QAL", 80);
  screen.Forget();
  DrawDfBearingLine(app, r, 320, 175);
  ASSERT_EQ(screen.Of("line").size(), 1u);
  EXPECT_EQ(screen.Of("line")[0].pattern, 0xFFFFu);
}

TEST_F(DfGarbageTest, ACircleCentreFarOffTheScreenIsClipped) {
  View(89.99f, 76.5f, 0.125f);  // cosine near 0: a huge shift east
  app.map.plotMode = 2;
  const std::string r = Fit(Left(OwnRecord(), 43) + "\\DFS9992/000/000/", 80);
  screen.Forget();
  DrawCoverageCircle(app, r, 320, 175, 12, 9);
  ASSERT_EQ(screen.Of("pset").size(), 1u);
  EXPECT_LE(screen.Of("pset")[0].x1, 32000);
}

}  // namespace
}  // namespace toka::dftest
