#include <gtest/gtest.h>

#include "map/stations/StationFixture.h"

namespace toka {
namespace {

using test::MakeRecord;
using test::RecordParts;
using test::StationTest;

class StationPassTest : public StationTest {};

// Every entry from 0 to the count is drawn; one past the count is not.
TEST_F(StationPassTest, DrawAllStations) {
  const Single lats[] = {38.9f, 38.8f, 38.7f, 38.6f};
  for (int i = 0; i < 4; ++i) {
    RecordParts p;
    p.lat = lats[i];
    Store(i, MakeRecord(p));
  }
  app.lists.plistCount = 2;
  DrawAllStations(app);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Pixel(At(lats[i], 77.0f)), i <= 2 ? 15 : 0) << i;
}

TEST_F(StationPassTest, FilterBanner) {
  struct Case {
    std::string selection;
    std::string text;
  } cases[] = {
      {"DoL", "ONLY LATEST  (within 2 hrs)"},
      {"DoM", "    ONLY Mobile Symbols"},
      {"DoW", "    ONLY WEATHER Symbols"},
      {"_", "Displaying Just     Symbols"},
  };
  for (const Case& c : cases) {
    platform.framebuffer().cls();
    app.map.selection = c.selection;
    FilterBanner(app);
    EXPECT_EQ(Row(1), Space(17) + c.text) << c.selection;
    EXPECT_EQ(Pixel(132, 5), 14) << c.selection;
    EXPECT_EQ(Pixel(356, 5), 14) << c.selection;
    if (c.selection == "_") {
      EXPECT_EQ(Pixel(279, 10), 15) << "the weather symbol in the gap";
    }
  }
}

// Labels: printed right of the point, cut at the right edge, kept off the
// edges and the top and bottom rows, hidden for small scaled symbols.
TEST_F(StationPassTest, CallLabel) {
  struct Case {
    Single x, y;
    char symbol;
    Single range;
    int row, column;  // 0: not printed
    std::string text;
  } cases[] = {
      {320, 175, '/', 64, 12, 43, "W1AW"},
      {600, 175, '/', 64, 12, 78, "WA"},  // two columns left to the edge
      {8, 175, '/', 64, 0, 0, ""},
      {616, 175, '/', 64, 0, 0, ""},
      {320, 14, '/', 64, 0, 0, ""},
      {320, 336, '/', 64, 0, 0, ""},
      {320, 175, '?', 4, 0, 0, ""},
      {320, 175, '?', 8, 12, 43, "W1AW"},
      {320, 175, 'q', 64, 0, 0, ""},
      {320, 175, 'c', 256, 0, 0, ""},
      {320, 175, 'i', 512, 12, 43, "W1AW"},
  };
  for (const Case& c : cases) {
    platform.framebuffer().cls();
    app.settings.mapRange = c.range;
    const std::string text = c.column == 78 ? "WA1AW    " : "W1AW     ";
    CallLabel(app, c.x, c.y, c.symbol, 0, 0, text);
    std::string screen;
    for (int r = 1; r <= 25; ++r) screen += Row(r);
    if (c.row == 0) {
      EXPECT_EQ(screen, "") << c.x << "," << c.y << " " << c.symbol;
    } else {
      EXPECT_EQ(Row(c.row), Space(c.column - 1) + c.text) << c.x << "," << c.y << " " << c.symbol;
    }
  }
  // After "J" stations older than 2 hours go unlabelled.
  platform.framebuffer().cls();
  app.settings.mapRange = 64;
  app.cmd.lastCommand = "J";
  CallLabel(app, 320, 175, '/', 2.5f, 0, "W1AW");
  EXPECT_EQ(Row(12), "");
  CallLabel(app, 320, 175, '/', 1.5f, 0, "W1AW");
  EXPECT_EQ(Row(12), Space(42) + "W1AW");
}

}  // namespace
}  // namespace toka
