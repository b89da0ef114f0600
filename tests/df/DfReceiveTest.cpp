// DF reports heard from other stations: stored as their position records
// and drawn with their bearing line or signal circle.
#include "decode/MonitorLine.h"
#include "df/DfFixture.h"
#include "map/MapHandoffs.h"

namespace toka::dftest {
namespace {

using test::DrawCall;

struct DfReceiveTest : DfFixture {
  DfReceiveTest() { View(39.5f, 76.5f, 16); }
  // CallField brings the call into the form the list search compares. Index 0 is the own record,
  // so the tests ask for more than 0.
  int Find(const std::string& call) { return FindInPList(app.lists, CallField(call)); }
};

TEST_F(DfReceiveTest, AHeardBearingIsStoredAndDrawnAsALine) {
  screen.Forget();
  DecodeLineAndPlot(app, "W1DF>TOKA:!3930.00N/07630.00W\\090/030/045/903/DF-BRG/QAL");
  const int i = Find("W1DF");
  ASSERT_GT(i, 0);
  // The packet's course and speed, 090/030, stay in front of the bearing 045 and NRQ 903.
  EXPECT_EQ(Mid(app.lists.plist[i], 44, 16), "\\090/030/045/903");
  bool yellow = false;
  // Decoding may draw other lines too, so one match in both colour and pattern is enough.
  for (const DrawCall& c : screen.Of("line"))
    yellow = yellow || (c.colour == 14 && c.pattern == 63);
  EXPECT_TRUE(yellow) << "the bearing line in its quality style";
}

TEST_F(DfReceiveTest, AHeardSignalReportIsInTheSignalPlot) {
  DecodeLineAndPlot(app, "W2DF>TOKA:!3930.00N/07630.00W\\DFS2360/000/000/");
  ASSERT_GT(Find("W2DF"), 0);
  // Decoding has already drawn on the map; those circles would spoil the count of the plot's own.
  screen.Forget();
  app.df.plotSelection = 'H';
  DrawDfPlot(app);
  ASSERT_EQ(screen.Of("circle").size(), 1u);
  EXPECT_EQ(screen.Of("circle")[0].colour, 9) << "level 2";
}

}  // namespace
}  // namespace toka::dftest
