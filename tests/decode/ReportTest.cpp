// Position reports, grid squares, compressed reports and the default
// symbol, as they land in the P-List and the LATEST list.
#include "DecodeFixture.h"
#include "decode/DefaultSymbol.h"
#include "decode/Report.h"

namespace toka::testing {
namespace {

// Feeds received packet lines to the decoder and compares what lands in the two station lists. A
// parameterised suite checks the fixed-column P-List record left by one packet; the single tests
// send several packets through the same app state, where an earlier packet decides how a later one
// is stored. Record columns count from 1: call 1-10, receipt stamp 11-17, type and time 18-25,
// latitude 26-33, table 34, longitude 35-43, symbol 44, then course and speed or the start of the
// comment.
struct ReportCase {
  const char* name;
  std::string line;
  std::string call;
  // Expected record columns 18-51 (type to speed); "" when no position.
  std::string columns18to51;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReportCase; without it a failure prints the raw bytes of the case.
void PrintTo(const ReportCase& c, std::ostream* os) {
  *os << c.name;
}

class ReportFormTest : public DecodeTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(ReportFormTest, StoredRecord) {
  const ReportCase& c = GetParam();
  Feed(c.line);
  const std::string rec = PRecord(c.call);
  // An empty expectation means the packet is refused: no P-List entry at all, and the flag stays
  // false.
  if (c.columns18to51.empty()) {
    EXPECT_EQ(rec, "");
    EXPECT_FALSE(app.dec.positionStored);
    return;
  }
  ASSERT_EQ(static_cast<int>(rec.size()), kPListWidth);
  EXPECT_EQ(Left(rec, 17), CallField(c.call) + "141530 ");
  EXPECT_EQ(Mid(rec, 18, 34), c.columns18to51);
}

const std::string kCtrl28(1, '\x1c');

// Without a course the comment starts right behind the symbol, and column 51 cuts it: "Hartford"
// shows as "Hartfor". A four-character grid square leaves both decimals of the minutes blank, a
// six-character one leaves the second blank. In the compressed cases, Q or A as first destination
// character gives N or S, and "`" instead of "@" after the control byte gives a record timed with
// the receipt stamp.
INSTANTIATE_TEST_SUITE_P(
    Forms, ReportFormTest,
    ::testing::Values(
        ReportCase{"TimeStamped", "N0CALL>APRS,WIDE1*:@092345z3930.00N/07715.00W>090/035Moving",
                   "N0CALL", "@092345z3930.00N/07715.00W>090/035"},
        ReportCase{"LocalTimeVariant", "N0CALL>APRS:/092345/3930.00N\\07715.00W_180/010", "N0CALL",
                   "/092345/3930.00N\\07715.00W_180/010"},
        ReportCase{"BangAfterWords", "N0CALL-9>TOKA:Hello from !3930.00N/07715.00W-Home",
                   "N0CALL-9", "!******/3930.00N/07715.00W-Home   "},
        ReportCase{"OverlayTableRefused", "N0CALL>APRS:@092345z3930.00NA07715.00W#090/035",
                   "N0CALL", ""},
        ReportCase{"LowerCaseHemisphere", "N0CALL>APRS:@092345z3930.00N/07715.00e>", "N0CALL",
                   "@092345z3930.00N/07715.00e>       "},
        ReportCase{"GridFour", "NOCALL>APRS:[FM19]xx comment", "NOCALL",
                   "[FM19]xx3929.  N/07622.  Wq]xx com"},
        ReportCase{"GridSix", "K1ABC>APRS:[FN31PR]Hartford", "K1ABC",
                   "[FN31PR]4143.4 N/07242.7 W?Hartfor"},
        ReportCase{"GridBadDigits", "K1ABC>APRS:[FNXXPR]Hartford", "K1ABC", ""},
        ReportCase{"CompressedNorthWest", "N0CALL>Q5AV7G:" + kCtrl28 + "@@@DZc", "N0CALL",
                   "/******/3930.00N/07715.00W.090/035"},
        ReportCase{"CompressedSouth", "N0CALL>A5AV7G:" + kCtrl28 + "@@@DZc", "N0CALL",
                   "/******/3930.00S/07715.00W.090/035"},
        ReportCase{"CompressedTimed", "N0CALL>Q5AV7G:" + kCtrl28 + "`@@DZc*hi", "N0CALL",
                   "@141530z3930.00N/07715.00W.090/035"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DecodeTest, CompressedKeepsTheCommentAfterTheCode) {
  Feed("N0CALL>Q5AV7G:" + kCtrl28 + "@@@DZc*on the move");
  EXPECT_EQ(RTrim(Mid(PRecord("N0CALL"), 52)), "/CTOKA*on the move");
}

TEST_F(DecodeTest, FirstPositionOfNewStationBecomesItsText) {
  // The text skips the separator after course and speed.
  Feed("N0CALL>APRS:@092345z3930.00N/07715.00W>090/035/Moving north");
  EXPECT_EQ(LText("N0CALL"), "@092345/Moving north");
  EXPECT_EQ(Tag(), "BCN:");

  // Known station: a later position leaves the text and refreshes its time.
  app.lists.receiptStamp = "141545 ";
  Feed("N0CALL>APRS:@092350z3931.00N/07715.00W>090/035/Moving north");
  EXPECT_EQ(LText("N0CALL"), "@092345/Moving north");
  // Columns 11-16 hold the receipt time. The stamp was changed before this packet because an entry
  // that was not refreshed would otherwise look the same.
  EXPECT_EQ(Mid(app.lists.latest[LIndex("N0CALL")], 11, 6), "141545");
  EXPECT_EQ(Tag(), "Pos:");
}

TEST_F(DecodeTest, StatusTextIsNotAPosition) {
  Feed("N0CALL>APRS:>Monitoring 146.52");
  EXPECT_EQ(PIndex("N0CALL"), -1);
  EXPECT_EQ(LText("N0CALL"), ">Monitoring 146.52");
  EXPECT_FALSE(app.dec.positionStored);
}

TEST_F(DecodeTest, PositionIsPlottedIntoThePListWithTrack) {
  Feed("N0CALL>APRS:@092345z3930.00N/07715.00W>090/035");
  const int i = PIndex("N0CALL");
  // Entry 0 belongs to the own station, so a received one sits at 1 or above.
  ASSERT_GE(i, 1);
  EXPECT_EQ(app.lists.trackCount, 1);
  Feed("N0CALL>APRS:@092350z3931.00N/07715.00W>090/035");
  // The second report must update the same entry in place; the index found before it is reused on
  // purpose.
  EXPECT_EQ(Mid(app.lists.plist[i], 26, 8), "3931.00N");
  EXPECT_EQ(app.lists.trackCount, 2);
}

// SSIDs 1 to 15 pick a symbol from the table; 0, 16 and a call with neither SSID nor leading digit
// give "/". The calls are padded to the ten columns of the call field.
TEST(SsidSymbolTest, TableBySsid) {
  const std::string table(kDefaultSsidSymbols);
  EXPECT_EQ(SsidSymbol("N0CALL-9  ", table), '>');
  EXPECT_EQ(SsidSymbol("N0CALL-1  ", table), 'a');
  EXPECT_EQ(SsidSymbol("N0CALL-15 ", table), 'v');
  EXPECT_EQ(SsidSymbol("N0CALL-0  ", table), '/');
  EXPECT_EQ(SsidSymbol("N0CALL-16 ", table), '/');
  EXPECT_EQ(SsidSymbol("N0CALL    ", table), '/');
  EXPECT_EQ(SsidSymbol("4X1ABC    ", table), 'b');  // no "-": the leading digits
}

TEST_F(DecodeTest, CompressedReportOfKnownStationGetsDefaultSymbol) {
  // The station needs an entry before the compressed report: for an unknown one column 44 gets
  // ".", as in CompressedNorthWest.
  Feed("N0CALL-9>APRS:@092345z3930.00N/07715.00W>");
  Feed("N0CALL-9>Q5AV7G:" + kCtrl28 + "@@@DZc");
  EXPECT_EQ(At(PRecord("N0CALL-9"), 44), '>');

  Feed("N0CALL-9>APRS:{K}Mobile");  // the "{x}" text overrides the SSID
  Feed("N0CALL-9>Q5AV7G:" + kCtrl28 + "@@@DZc");
  EXPECT_EQ(At(PRecord("N0CALL-9"), 44), 'K');
}

TEST_F(DecodeTest, DefaultSymbolOfTheOwnStation) {
  // DefaultSymbol is handed no call, just the app, so this lookup has to come first to select the
  // station.
  FindInPList(app.lists, "N0OWN     ");
  EXPECT_EQ(DefaultSymbol(app), '-');
}

}  // namespace
}  // namespace toka::testing
