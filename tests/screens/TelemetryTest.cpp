// The telemetry page: reports of the ALL list scaled by the definitions
// found in the traffic list.
#include <gtest/gtest.h>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "support/Station.h"

namespace toka {
namespace {

using testing::Station;

// Bumps the count before storing, so reports fill the list from slot 1 in call order. The page
// shows only the last four digits of 141230, hence 1230 in the expected rows.
void Report(App& app, const std::string& serial, const std::string& values) {
  StationLists& l = app.lists;
  ++l.allCount;
  StoreRecord(l.all[l.allCount], "W1TLM     141230 T#" + serial + "," + values, kAllWidth);
}

// Writes straight into the given slot, with the colon in column 10, and touches no count. Slot
// order is what decides which of two definitions of a kind is the later one.
void Definition(App& app, int slot, const std::string& text) {
  StoreRecord(app.lists.traffic[slot], "W1TLM    :" + text, kTrafficWidth);
}

TEST(Telemetry, WithoutDefinitionsTheRawValuesShowUnderTheDefaultTitle) {
  Station s;
  Report(s.app, "005", "005,123,045,200,10000101");
  ShowTelemetry(s.app);
  EXPECT_EQ(s.app.screen.screenMode, "TLM");
  EXPECT_NE(s.Row(2).find(" TOKA TELEMETRY FOR DEFAULT TITLE"), std::string::npos) << s.Row(2);
  EXPECT_EQ(RTrim(s.Row(4)),
            "SER TIME Analog1  Analog2  Anlog3 Anlog4 Reltv4 Digtl1 Digtl2 Digtl3 Dig4 Dig5");
  // Column 5 repeats column 4; a 0 under sense 1 is "...".
  EXPECT_EQ(RTrim(s.Row(7)),
            "005 1230 5        123      45     200    200    off    ...    ...    ...  ...");
}

// Slots 1 and 2 both hold names; the heading must come from slot 2. EQNS carries three
// coefficients per channel, so 0,2,10 belongs to the first and 0,1,0 leaves the others unscaled.
TEST(Telemetry, TheLastDefinitionsOfEachKindApply) {
  Station s;
  Definition(s.app, 1, "PARM.Volts,Amps{3");
  Definition(s.app, 2, "PARM.Batt,Load,Temp{4");
  Definition(s.app, 3, "EQNS.0,2,10,0,1,0,0,1,0,0,1,0,0,1,0");
  Definition(s.app, 4, "BITS.01111,Weather Box{5");
  Definition(s.app, 5, "UNIT.V,A,C,x,y,Door,Fan,On,On,On");
  Report(s.app, "001", "005,001,002,003,01000000");
  ShowTelemetry(s.app);
  EXPECT_NE(s.Row(2).find(" TOKA TELEMETRY FOR Weather Box "), std::string::npos) << s.Row(2);
  EXPECT_EQ(Left(s.Row(4), 34), "SER TIME Batt     Load     Temp   ");
  EXPECT_EQ(Left(s.Row(5), 30), "         V        A        C  ");
  // 2 x 5 + 10 = 20; digital 1 "0" matches sense 0, digital 2 "1" matches 1.
  EXPECT_EQ(Left(s.Row(7), 19), "001 1230 20       1");
  // A digital that matches its sense shows its unit label: Door for 0 under 0, Fan for 1 under 1.
  EXPECT_NE(s.Row(7).find("Door   Fan"), std::string::npos) << s.Row(7);
}

// Today's stations number their messages with up to five characters; the
// number is not part of the title or of a list's last item.
TEST(Telemetry, AMessageNumberOfAnyLengthIsLeftOut) {
  struct Case {
    std::string number;
  };
  // Each number is glued to the last item of all three definitions, so one left in place would
  // show in the title, the tenth name or the tenth unit. The third case has a closing brace inside
  // the number.
  for (const Case& c : {Case{"{7"}, Case{"{12"}, Case{"{AB}CD"}}) {
    Station s;
    Definition(s.app, 1, "BITS.11111,Pump House" + c.number);
    Definition(s.app, 2, "PARM.Volts,Amps,Temp,Wind,Rel,Door,Fan,Heat,Pump,Alarm" + c.number);
    Definition(s.app, 3, "UNIT.V,A,C,x,y,Door,Fan,On,On,Horn" + c.number);
    // Only the fifth digital is 1. With every sense 1, the fourth shows "..." and the fifth its
    // unit, Horn.
    Report(s.app, "001", "005,001,002,003,00001000");
    ShowTelemetry(s.app);
    EXPECT_EQ(RTrim(s.Row(2)), "   TOKA TELEMETRY FOR Pump House") << c.number;
    // Offset 69 is where the fourth digital column starts: 9 for serial and time, two columns of 9
    // and six of 7.
    EXPECT_EQ(RTrim(s.Row(4)).substr(69), "Pump Alarm") << c.number;
    EXPECT_EQ(RTrim(s.Row(7)).substr(69), "...  Horn") << c.number;
  }
}

// The queued Enter answers the prompt. Sixteen reports fill the first page, and an empty row 8
// proves that they were cleared away.
TEST(Telemetry, SeventeenReportsAskForMoreBeforeTheLast) {
  Station s("{Enter}");
  for (int i = 1; i <= 17; ++i) Report(s.app, ZeroPad(i, 3), "001,002,003,004,00000000");
  ShowTelemetry(s.app);
  EXPECT_TRUE(s.SawText(">MORE.  Hit ENTER to continue"));
  EXPECT_EQ(Left(s.Row(7), 3), "017") << "the 17th report heads the next page";
  EXPECT_EQ(RTrim(s.Row(8)), "");
}

}  // namespace
}  // namespace toka

namespace toka {
namespace {

// No key is queued, so the prompt has to run out by itself. With 40 reports more pages remain, yet
// 001 must still head the screen.
TEST(Telemetry, NoEnterAtTheMorePromptEndsThePage) {
  testing::Station s;
  for (int i = 1; i <= 40; ++i) Report(s.app, ZeroPad(i, 3), "001,002,003,004,00000000");
  const double before = s.Elapsed();
  ShowTelemetry(s.app);
  EXPECT_LT(s.Elapsed() - before, 25) << "one menu wait, then the page ends";
  EXPECT_EQ(Left(s.Row(7), 3), "001");
}

}  // namespace
}  // namespace toka
