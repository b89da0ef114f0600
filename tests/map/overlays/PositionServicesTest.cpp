// The position dialog, the street-map file and the grid-square own
// position.
#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/LoopHandoffs.h"
#include "map/MapFixture.h"
#include "map/overlays/Overlays.h"

namespace toka::maptest {
namespace {

// Drives the position prompts, the STREETS.GPS export and the grid-square stamp from typed keys
// and hand-built station lists, then checks the resulting text, files and error state. Record
// builds the fixed-column entries that the tests put in app.lists, and FileLines splits an
// exported file for comparison. Entry 0 is the own station, so the list index decides both whose
// record is changed and which entries the export holds.
struct PositionServicesTest : MapFixture {
  std::string Record(const std::string& call, const std::string& lat, const std::string& lon,
                     char symbol) {
    // Counting columns from 1, the "@" falls in 18, latitude fills 26-33, longitude 35-43, the
    // symbol is in 44 and the comment starts in 45. This holds only for an 8-character latitude
    // and a 9-character longitude.
    return Fit(Fit(call, 10) + "141000 @141000/" + lat + "/" + lon + symbol + "comment", 80);
  }
  std::vector<std::string> FileLines(const std::string& name) {
    std::vector<std::string> out;
    const std::string text = Get(name);
    size_t at = 0;
    while (at < text.size()) {
      const size_t end = text.find("\r\n", at);
      // Text after the last CRLF is dropped, so an unterminated last line shows up as a wrong line
      // count.
      if (end == std::string::npos) break;
      out.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return out;
  }
};

TEST_F(PositionServicesTest, EachHalfIsTypedOverTheShownValue) {
  struct Case {
    std::string keys;
    std::string result;
    bool refused;
  } cases[] = {
      {"{Enter}{Enter}", "3915.00N/07645.00W", false},
      {"3930.00n{Enter}{Enter}", "3930.00N/07645.00W", false},
      {"39{Enter}{Enter}", "3900.00N/07645.00W", false},  // the rest becomes zeros
      {"{Enter}07700.00W{Enter}", "3915.00N/07700.00W", false},
      // Without its leading zero the hundreds digit is a 7: refused, and
      // asked again from the text as it now stands.
      {"{Enter}7700.00W{Enter}{Enter}07700.00W{Enter}", "3915.00N/07700.00W", true},
  };
  for (const Case& c : cases) {
    Keys(c.keys);
    std::string p = "3915.00N/07645.00W";
    // The cases share one station, so only beeps added during this call count.
    const int beeps = station.Beeps();
    AskPositionText(app, p);
    EXPECT_EQ(p, c.result) << c.keys;
    EXPECT_EQ(station.Beeps() > beeps, c.refused) << c.keys;
    if (c.refused) {
      EXPECT_TRUE(screen.Printed("BAD FORMAT! Pse include leading zeros...")) << c.keys;
    }
  }
}

TEST_F(PositionServicesTest, AskPositionPutsTheCursorOnTheAnswer) {
  Keys("3930.00N{Enter}07700.00W{Enter}");
  EXPECT_TRUE(AskPosition(app, "3915.00N/07645.00W"));
  EXPECT_NEAR(app.map.view.cursorLat, 39.5, 1e-4);
  // West longitude is positive in the map view, whereas the street-map file writes it with a
  // minus.
  EXPECT_NEAR(app.map.view.cursorLon, 77.0, 1e-4);
}

TEST_F(PositionServicesTest, TheStreetMapFileHoldsTheLatest50Positions) {
  StationLists& l = app.lists;
  l.plist[0] = Record("N0CALL-9", "3930.00N", "07630.00W", '>');
  for (int i = 1; i <= 70; ++i)
    l.plist[i] = Record("W" + std::to_string(i), "3900.00N", "07700.00W", '-');
  l.plist[30] = Record("NOPOS", "0000.00N", "00000.00W", '-');
  l.plist[40] = Record("EAST", "5130.00N", "00010.00E", '-');
  // The count is the highest index in use: 70 means entries 0 to 70, so the own station is not
  // among the latest 50.
  l.plistCount = 70;
  StreetsOutput(app);
  auto lines = FileLines("STREETS.GPS");
  ASSERT_EQ(lines.size(), 49u) << "entries 21 to 70 but the one without a position";
  EXPECT_EQ(RTrim(lines[0]), " 39" + Space(11) + "-77" + Space(11) + " Type- W21");
  // Entry 40 is 19 places after entry 21, and skipping entry 30 makes that 18. Ten minutes east is
  // 10 / 60 = .1666667, positive.
  EXPECT_EQ(RTrim(lines[18]), " 51.5" + Space(9) + " .1666667" + Space(5) + " Type- EAST");
  EXPECT_FALSE(station.HomeHas("temp.pos")) << "renamed into place";
  EXPECT_EQ(Row(1).substr(17, 31), " *** outputing STREETS.GPS ***");
  l.plistCount = 10;
  StreetsOutput(app);
  lines = FileLines("STREETS.GPS");
  // Entries 0 to 10 make eleven lines, which also shows that the file is replaced and not appended
  // to.
  ASSERT_EQ(lines.size(), 11u);
  // Two 14-character numbers, 7 characters of type and 9 of call make 44.
  EXPECT_EQ(lines[0].size(), 44u) << "the call field's first 9 characters";
  EXPECT_EQ(RTrim(lines[0]), " 39.5" + Space(9) + "-76.5" + Space(9) + " Type> N0CALL-9");
}

TEST_F(PositionServicesTest, AFailedWriteLeavesTheLastStreetMapFile) {
  StationLists& l = app.lists;
  for (int i = 0; i <= 20; ++i)
    l.plist[i] = Record("W" + std::to_string(i), "3900.00N", "07700.00W", '-');
  l.plistCount = 20;
  StreetsOutput(app);
  const std::string good = Get("STREETS.GPS");
  ASSERT_FALSE(good.empty());
  station.platform.failable().failWriteAfter = 5;
  // Without a changed entry, a rewritten file would equal the old one and the comparison would
  // prove nothing.
  l.plist[3] = Record("CHANGED", "3900.00N", "07700.00W", '-');
  StreetsOutput(app);
  EXPECT_EQ(Get("STREETS.GPS"), good);
  EXPECT_FALSE(station.HomeHas("temp.pos"));
  EXPECT_NE(app.err.lastError, 0);
}

TEST_F(PositionServicesTest, GridSquareModeWritesTheLocatorIntoTheOwnRecords) {
  Put("MAPS\\W.MAP", MapFileText(0, 0, 10, {"0,0,2,x", "5,5", "9,9"}));
  app.map.listCount = 1;
  app.map.list[1] = {"W.MAP", 0, 0, 20000};
  View(39, 77, 64);
  StationLists& l = app.lists;
  // Longitude -76.375 + 180 = 103.625 gives F, 1, t and latitude 39.5 + 90 = 129.5 gives M, 9, m:
  // FM19tm.
  l.plist[0] = Record("N0CALL-9", "3930.00N", "07622.50W", '>');
  l.latest[0] = Fit("N0CALL-9  141000 @141000/my beacon text", 120);
  app.settings.gridSquare = true;
  GridSquareOwnPosition(app);
  EXPECT_EQ(Mid(l.plist[0], 18, 8), "@FM19tm]");
  EXPECT_EQ(Mid(l.latest[0], 18, 8), "@FM19tm]");
  // This text was only in latest[0], so the list entry's own "comment" has been replaced.
  EXPECT_EQ(RTrim(Mid(l.plist[0], 45)), "my beacon text");
  EXPECT_EQ(l.plist[0].size(), 80u);
  app.settings.gridSquare = false;
  GridSquareOwnPosition(app);
  EXPECT_EQ(Mid(l.plist[0], 18, 8), l.positionStamp);
  EXPECT_EQ(Mid(l.latest[0], 18, 8), l.positionStamp);
}

}  // namespace
}  // namespace toka::maptest
