// The monitor-line handler end to end: what each kind of line leaves in the
// lists and in the packet tag.
#include "DecodeFixture.h"
#include "decode/MonitorLine.h"

namespace toka::testing {
namespace {

TEST_F(DecodeTest, TncPromptPrefixIsRemoved) {
  Feed("cmd:N0CALL>APRS:hello world");
  EXPECT_EQ(LText("N0CALL"), "hello world");
  // Column 1 of a raw header is the mark for heard direct, so the header text begins at column 2.
  EXPECT_EQ(Mid(RawHeader("N0CALL"), 2, 12), "N0CALL>APRS:");
}

// The twelve characters up to the ":" count too, so 128 is the longest line taken. A longer one
// leaves no trace in the LATEST list.
TEST_F(DecodeTest, LongLineIsIgnored) {
  Feed("N0CALL>APRS:" + std::string(117, 'x'));  // 129 characters
  EXPECT_EQ(Tag(), "Long");
  EXPECT_EQ(app.lists.latestCount, 0);
  Feed("N0CALL>APRS:" + std::string(116, 'x'));  // 128 characters
  EXPECT_EQ(app.lists.latestCount, 1);
}

// An ID line from an unknown station enters it with the text "NEW", and the next real text
// replaces that. Each of the three lines raises the heard count, whether or not its text is kept.
TEST_F(DecodeTest, TncIdBeaconKeepsNewAndIsCounted) {
  Feed("N0CALL>ID:N0CALL/R RELAY/D");
  EXPECT_EQ(Tag(), "ID: ");
  EXPECT_EQ(LText("N0CALL"), "NEW");
  const int i = LIndex("N0CALL");
  EXPECT_EQ(app.lists.heard[app.lists.heardSlots][i], 1);
  Feed("N0CALL>TOKA:real status");
  EXPECT_EQ(LText("N0CALL"), "real status");
  Feed("N0CALL>ID:N0CALL/R RELAY/D");  // no longer "NEW": taken as text
  EXPECT_EQ(LText("N0CALL"), "N0CALL/R RELAY/D");
  EXPECT_EQ(app.lists.heard[app.lists.heardSlots][i], 3);
}

// The mark is "*" for a station heard direct and a blank for one heard through a digipeater.
// Several lines can be fed, to show what a later one does to the mark.
struct DirectCase {
  const char* name;
  std::vector<std::string> lines;
  char mark;
  bool aea = false;  // the TNC prints the path as a chain of ">"
};

void PrintTo(const DirectCase& c, std::ostream* os) {
  *os << c.name;
}

class HeardDirectTest : public DecodeTest, public ::testing::WithParamInterface<DirectCase> {};

// The mark is read after the last line, and the record must have its full width however short the
// header was.
TEST_P(HeardDirectTest, RawHeaderMark) {
  app.settings.aea = GetParam().aea;
  for (const std::string& line : GetParam().lines) Feed(line);
  const std::string raw = RawHeader("N0CALL");
  EXPECT_EQ(At(raw, 1), GetParam().mark);
  EXPECT_EQ(static_cast<int>(raw.size()), kRawHeaderWidth);
}

// A star anywhere in the header means the line was repeated, even one right after the source. A
// star behind the ":" belongs to the text and does not count. Once a station was heard direct, a
// repeated line does not take the mark away.
INSTANTIATE_TEST_SUITE_P(
    Paths, HeardDirectTest,
    ::testing::Values(
        DirectCase{"Direct", {"N0CALL>APRS,WIDE2-2:hello"}, '*'},
        DirectCase{"ViaDigipeater", {"N0CALL>APRS,WIDE1*,WIDE2-1:hello"}, ' '},
        DirectCase{"DirectMarkStays", {"N0CALL>APRS:hello", "N0CALL>APRS,RELAY*:hello"}, '*'},
        DirectCase{
            "StarInInfoFieldOnly", {"N0CALL>APRS:OBJECT   *092345z3930.00N\\07715.00W-"}, '*'},
        DirectCase{"AeaDirect", {"N0CALL>W1XX>WIDE>TOKA:hello"}, '*', true},
        DirectCase{"AeaViaDigipeater", {"N0CALL>W1XX*>WIDE>TOKA:hello"}, ' ', true},
        DirectCase{"AeaViaLastDigipeater", {"N0CALL>W1XX>WIDE*>TOKA:hello"}, ' ', true},
        DirectCase{"StarAtSourceEnd", {"N0CALL*>APRS:hello"}, ' '}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DecodeTest, RawHeaderHoldsHeaderThroughItsColon) {
  Feed("N0CALL>APRS,WIDE1*,WIDE2-1:hello there");
  EXPECT_EQ(RTrim(Mid(RawHeader("N0CALL"), 2)), "N0CALL>APRS,WIDE1*,WIDE2-1:");
}

// The name is padded to ten columns and the report starts at record column 18, so its eight
// columns of mark and time end at 25 and the position starts at 26. The sender is not lost: the
// last three characters of its call stand between "<" and ">" as the owner.
TEST_F(DecodeTest, ObjectIsStoredUnderItsNameWithOwnerMark) {
  Feed("N0ABC>APRS,WIDE1*:HAMFEST  *092345z3930.00N/07715.00W-Fest at 10am");
  const std::string rec = PRecord("HAMFEST");
  ASSERT_FALSE(rec.empty());
  EXPECT_EQ(Left(rec, 10), "HAMFEST   ");
  EXPECT_EQ(Mid(rec, 18, 8), "*092345z");
  EXPECT_EQ(Mid(rec, 26, 18), "3930.00N/07715.00W");
  EXPECT_EQ(At(rec, 44), '-');
  // Info columns 59-63 of the stored report are record columns 76-80.
  EXPECT_EQ(Mid(rec, 76, 5), "<ABC>");
  // The object has a position but was not heard itself, and for the sender it is the other way
  // round.
  EXPECT_EQ(PIndex("N0ABC"), -1);  // the sender has no position
  EXPECT_GE(LIndex("N0ABC"), 1);   // but is in the LATEST list
  EXPECT_EQ(LIndex("HAMFEST"), -1);
}

// A kill for an object not in the list must not create it. For a known one the record stays, with
// "-" in place of the "*" and the time of the kill.
TEST_F(DecodeTest, ObjectKills) {
  Feed("N0ABC>APRS:UNKNOWN  _092345z3930.00N/07715.00W-gone");
  EXPECT_EQ(Tag(), "Kld:");
  EXPECT_EQ(PIndex("UNKNOWN"), -1);

  Feed("N0ABC>APRS:HAMFEST  *092345z3930.00N/07715.00W-Fest");
  Feed("N0ABC>APRS:HAMFEST  _092400z3930.00N/07715.00W-Fest");
  EXPECT_EQ(At(PRecord("HAMFEST"), 18), '-');
  EXPECT_EQ(Mid(PRecord("HAMFEST"), 19, 6), "092400");
}

TEST_F(DecodeTest, BeaconTextsInTheAllList) {
  app.settings.beaconLog = true;
  // Beeps are switched on because the sound log is checked below.
  app.settings.beepsOff = false;
  Feed("N0CALL>TOKA:Net tonight at 8");
  EXPECT_EQ(Tag(), "New:");
  ASSERT_EQ(app.lists.allCount, 1);
  EXPECT_EQ(RTrim(app.lists.all[1]), "N0CALL    141530 Net tonight at 8");

  Feed("N0CALL>TOKA:Net tonight at 8");  // same text: no new entry
  // The text is compared with the one last kept for the station, so a repeat changes the tag and
  // adds nothing to the ALL list.
  EXPECT_EQ(Tag(), "BCN:");
  EXPECT_EQ(app.lists.allCount, 1);

  Feed("N0CALL>TOKA:Net tonight at 9");  // changed text
  EXPECT_EQ(app.lists.allCount, 2);
  EXPECT_EQ(LText("N0CALL"), "Net tonight at 9");
  ASSERT_EQ(platform.soundLog().events().size(), 2u);
  EXPECT_EQ(platform.soundLog().events()[0].hertz, 1200);

  app.settings.beaconLog = false;  // "Othr": texts are kept, not logged
  Feed("N0CALL>TOKA:Net tonight at 10");
  EXPECT_EQ(app.lists.allCount, 2);
  EXPECT_EQ(LText("N0CALL"), "Net tonight at 10");
}

TEST_F(DecodeTest, TagIsEchoedOnTheBottomRow) {
  Feed("N0CALL>APRS:hello world");
  EXPECT_EQ(ScreenRow(app.screen.textRows), " BCN:");
  // The next line has a source of two characters and would get another tag, so an unchanged row
  // shows that nothing was written.
  app.lists.hooked = 3;  // a hooked station keeps the row
  Feed("AB>APRS:hello world");
  EXPECT_EQ(ScreenRow(app.screen.textRows), " BCN:");
}

// On the map either drawing mode is enough to keep the tag off the row.
TEST_F(DecodeTest, TagEchoKeepsOffTheBordersAndHierarchyDrawings) {
  struct Case {
    bool borders, hierarchy;
    std::string row;
  } cases[] = {{false, false, " BCN:"}, {true, false, ""}, {true, true, ""}, {false, true, ""}};
  for (const Case& c : cases) {
    app.screen.screenMode = "MAP";
    app.map.bordersMode = c.borders;
    app.map.hierarchyMode = c.hierarchy;
    // The row is blanked before each case, otherwise the tag of the first one would still stand
    // where an empty row is expected.
    station.platform.display().locate(app.screen.textRows, 1);
    station.platform.display().print(std::string(79, ' '), false);
    Feed("N0CALL>APRS:hello world");
    EXPECT_EQ(ScreenRow(app.screen.textRows), c.row) << c.borders << c.hierarchy;
  }
}

TEST_F(DecodeTest, TokaDeLinesAreRewritten) {
  Feed("TOKA DE N0CALL9/142345z3930.00'07715.00(>On the road");
  const std::string rec = PRecord("N0CALL-9");
  ASSERT_FALSE(rec.empty());
  EXPECT_EQ(Mid(rec, 18, 34), "@142345z3930.00N/07715.00W>On the ");

  Feed("TOKA DE K1ABC 1/14X345z4012.50,07415.00)#Digi");  // no valid time
  EXPECT_EQ(Mid(PRecord("K1ABC-1"), 18, 27), "!******/4012.50S/07415.00E#");

  Feed("TOKA DE W1XYZ 1!3900.00'07700.00(-Fixed site");  // no time at all
  EXPECT_EQ(Mid(PRecord("W1XYZ-1"), 18, 37), "!******/3900.00N/07700.00W-Fixed site");
  EXPECT_EQ(LText("W1XYZ-1"), "Fixed site");
}

// The new table is taken as a whole or not at all: the packet with the shorter text leaves the
// seventeen letters from before.
TEST_F(DecodeTest, SsidTablePacketReplacesTheTable) {
  Feed("N0CALL>APRS:!TOKA1<abcdefghijklmnopq");
  EXPECT_EQ(app.dec.ssidSymbols, "abcdefghijklmnopq");
  Feed("N0CALL>APRS:!TOKA1<short");
  EXPECT_EQ(app.dec.ssidSymbols, "abcdefghijklmnopq");
}

TEST_F(DecodeTest, DxMailDirectoryLines) {
  app.settings.dxCluster = true;
  std::string mail = Fit("  12 K1ABC    14-Mar W1AW", 60);
  SetMid(mail, 37, "- FT8 tonight");
  SetMid(mail, 46, "Z ");
  // The second SetMid writes into the text placed by the first. These two checks make sure that
  // the line still has both marks at their columns before it is fed.
  ASSERT_EQ(At(mail, 37), '-');
  ASSERT_EQ(Mid(mail, 46, 2), "Z ");
  Feed(mail);
  Feed(mail);  // a repeat is taken but not stored twice
  EXPECT_EQ(app.lists.dxMailCount, 1);
  // Mail lines are kept in the raw header array, padded to 80, and their sender does not enter the
  // LATEST list.
  EXPECT_EQ(app.lists.rawHeaders[1], Fit(mail, 80));
  EXPECT_EQ(app.lists.latestCount, 0);
}

}  // namespace
}  // namespace toka::testing
