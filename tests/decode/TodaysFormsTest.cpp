// The later position forms as they land in the P-List: one table of lines
// per form with the whole record worked out by hand, then damaged input
// (every truncation, non-digits, out-of-range values) that must stay
// status text, the destination-prefix filter and the switch.
#include "DecodeFixture.h"
#include "decode/TodaysForms.h"

namespace toka::testing {
namespace {

class TodaysFormsTest : public DecodeTest {
 protected:
  void SetUp() override {
    DecodeTest::SetUp();
    app.settings.todaysForms = true;
  }
};

struct FormCase {
  const char* name;
  std::string line;
  std::string call;    // the P-List entry the line stores
  std::string record;  // columns 18 on, without the trailing blanks
};

void PrintTo(const FormCase& c, std::ostream* os) {
  *os << c.name;
}

class TodaysFormRecord : public TodaysFormsTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(TodaysFormRecord, StoredRecord) {
  const FormCase& c = GetParam();
  Feed(c.line);
  EXPECT_TRUE(app.dec.positionStored);
  const std::string expected = Fit(CallField(c.call) + "141530 " + c.record, kPListWidth);
  EXPECT_EQ(PRecord(c.call), expected);
}

// Objects and items carry their owner mark "<ALL>" (from N0CALL) at 76-80.
std::string Owned(const std::string& columns18on) {
  return Fit(columns18on, 58) + "<ALL>";
}

INSTANTIATE_TEST_SUITE_P(
    Plain, TodaysFormRecord,
    ::testing::Values(
        FormCase{"MessagingPrimaryNorthWest", "N0CALL>APRS:=3930.00N/07715.00W-Home", "N0CALL",
                 "!******/3930.00N/07715.00W-000/000/Home"},
        FormCase{"AlternateSouthEastCourseSpeed", "K1AB>APRS:=3330.50S\\15112.25E>090/035Moving",
                 "K1AB", "!******/3330.50S\\15112.25E>090/035/Moving"},
        FormCase{"OverlayPhgInColumns45To51", "K1AB>APRS:!3930.00ND07715.00W&PHG5130Digi", "K1AB",
                 "!******/3930.00ND07715.00W&PHG5130/Digi"},
        FormCase{"UnknownCourseSpeedDots", "K1AB>APRS:=3930.00N/07715.00W>.../...", "K1AB",
                 "!******/3930.00N/07715.00W>000/000"},
        FormCase{"AmbiguityHundredths", "K1AB>APRS:=3930.5 N/07715.2 W-", "K1AB",
                 "!******/3930.5 N/07715.2 W-000/000"},
        FormCase{"AmbiguityMinuteUnits", "K1AB>APRS:=393 .  N/0771 .  W-", "K1AB",
                 "!******/3930.  N/07710.  W-000/000"},
        FormCase{"AmbiguityWholeMinutes", "K1AB>APRS:=39  .  N/077  .  W-", "K1AB",
                 "!******/3900.  N/07700.  W-000/000"},
        FormCase{"AltitudeStaysInTheComment", "K1AB>APRS:=3930.00N/07715.00W>/A=001234", "K1AB",
                 "!******/3930.00N/07715.00W>000/000/A=001234"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Timed, TodaysFormRecord,
    ::testing::Values(FormCase{"HoursMinutesSecondsTakeToday",
                               "K1AB>APRS:@123456h3930.00N/07715.00W>", "K1AB",
                               "@141234z3930.00N/07715.00W>000/000"},
                      FormCase{"SlashReportWithOverlay", "K1AB>APRS:/092345z3930.00N107715.00W#",
                               "K1AB", "@092345z3930.00N107715.00W#000/000"},
                      FormCase{"OverlayTheClassicDecoderRefuses",
                               "N0CALL>APRS:@092345z3930.00NA07715.00W#090/035", "N0CALL",
                               "@092345z3930.00NA07715.00W#090/035"},
                      // The decoder would take "! 146." in the comment for a position.
                      FormCase{"CommentHidingTheTimeGivesAPositionWithoutTime",
                               "K1AB>APRS:@123456h3930.00ND07715.00W#QRV! 146.52", "K1AB",
                               "!******/3930.00ND07715.00W#000/000/QRV! 146.52"},
                      FormCase{"LocalTimeOverlaySouth", "K1AB>APRS:@092345/3330.00S907715.00W#h",
                               "K1AB", "@092345/3330.00S907715.00W#000/000/h"}),
    [](const auto& info) { return std::string(info.param.name); });

// "/5L!!<*e7": 90 - 15427503 / 380926 = 49.5 N, -180 + 20427156 / 190463 = 72.75 W.
INSTANTIATE_TEST_SUITE_P(
    Compressed, TodaysFormRecord,
    ::testing::Values(
        // c "7" = 22: course 88; s "P" = 47: 1.08^47 - 1 = 36.2 knots.
        FormCase{"CourseSpeed", "K1AB>APRS:!/5L!!<*e7>7P[", "K1AB",
                 "!******/4930.00N/07245.00W>088/036"},
        FormCase{"CourseSpeedTimed", "K1AB>APRS:@092345z/5L!!<*e7>7P[On the road", "K1AB",
                 "@092345z4930.00N/07245.00W>088/036/On the road"},
        // t "S" = 50, bits 3-4 = 16: altitude 1.002^(50 x 91 + 60) = 10004.52 feet.
        FormCase{"Altitude", "K1AB>APRS:=/5L!!<*e7OS]S", "K1AB",
                 "!******/4930.00N/07245.00WO000/000/A=010005"},
        // c "{": range 2 x 1.08^30 = 20.1 miles.
        FormCase{"RangeAlternateTable", "K1AB>APRS:!\\5L!!<*e7>{?!QTH", "K1AB",
                 "!******/4930.00N\\07245.00W>000/000/RNG0020 QTH"},
        FormCase{"BlankCourseOverlayA", "K1AB>APRS:=a5L!!<*e7>  !Hi", "K1AB",
                 "!******/4930.00N007245.00W>000/000/Hi"},
        FormCase{"OverlayLetter", "K1AB>APRS:=D5L!!<*e7#  !", "K1AB",
                 "!******/4930.00ND07245.00W#000/000"}),
    [](const auto& info) { return std::string(info.param.name); });

// Destination digit and flag: 0-9 flag 0, A-J custom, P-Y standard, K/Z
// blank with flag 1, L blank. Info bytes are code - 28.
INSTANTIATE_TEST_SUITE_P(
    DestinationEncoded, TodaysFormRecord,
    ::testing::Values(
        // S32U6T: 33 25.64, U north, 6 no offset, T west; flags 1 0 0 returning.
        // i 77, + 15, 0 20; o 83 R 54 v 90: speed 835 - 800, course 490 - 400.
        FormCase{"NorthWestSpeedAndCourseWraps", "K1AB-9>S32U6T:`i+0oRv>/Hi", "K1AB-9",
                 "!******/3325.64N/07715.20W>090/035/returning Hi"},
        // SS51R3-7: 33 51.23, 1 south, R offset, 3 east; flags 1 1 0 en route.
        // O 51 + 100; d 72 - 60 = 12; > 34; m 81 2 22 I 45: speed 812 - 800,
        // course 245; "4{} = 10100 - 10000 metres = 328 feet.
        FormCase{"SouthEastOffsetMinuteWrapSsidAltitude", "VK2XY>SS51R3-7:'Od>m2Ik\\\"4{}Hello",
                 "VK2XY", "!******/3351.23S\\15112.34Ek245/012/A=000328 en route Hello"},
        // 123TU6: 12 34.56, T north, U offset, 6 east; flags 0 0 0 emergency.
        // q 85 + 100 = 185 - 80 = 105; X 60 - 60 = 0; & 10; n 82 # 7 X 60:
        // speed 820 - 800, course 760 - 400; overlay S.
        FormCase{"Wrap180To189Overlay", "BX1AB>123TU6:`qX&n#X#S", "BX1AB",
                 "!******/1234.56NS10500.10E#360/020/emergency"},
        // FBDZZZ: custom flags 1 1 1 off duty; 51 3 and three blanks (Z: north,
        // offset, west). { 95 + 100 = 195 - 190 = 5; _ 67 - 60 = 7; N 50;
        // l 80 N 50 & 10: speed 805 - 800, course 10.
        FormCase{"Wrap190To199AmbiguityCustom", "G4ABC>FBDZZZ:`{_NlN&-/", "G4ABC",
                 "!******/5130.  N/00507.50W-010/005/off duty"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    ObjectsAndItems, TodaysFormRecord,
    ::testing::Values(
        FormCase{"LiveObject", "N0CALL>APRS:;LEADER   *092345z4903.50N/07201.75W>088/036", "LEADER",
                 Owned("*092345z4903.50N/07201.75W>088/036")},
        FormCase{"CompressedObjectAlternateTable", "N0CALL>APRS:;CAR      *092345z\\5L!!<*e7>7P[",
                 "CAR", Owned("*092345z4930.00N\\07245.00W>088/036")},
        FormCase{"ObjectHoursMinutesSecondsOverlay",
                 "N0CALL>APRS:;NET 147  *123456h3930.00NN07715.00W-Net tonight", "NET 147",
                 Owned("*141234z3930.00NN07715.00W-000/000/Net tonight")},
        // An area object's shape and size digits are no course.
        FormCase{"AreaObjectKeepsShapeAndSize",
                 "N0CALL>APRS:;AREA1    *092345z4903.50N\\07201.75Wl512/350", "AREA1",
                 Owned("*092345z4903.50N\\07201.75Wl512/350")},
        FormCase{"CourseOver360IsNone", "N0CALL>APRS:;LEADER   *092345z4903.50N/07201.75W>512/036",
                 "LEADER", Owned("*092345z4903.50N/07201.75W>000/036")},
        FormCase{"Item", "N0CALL>APRS:)AID#2!4903.50N/07201.75WA", "AID#2",
                 Owned("*******/4903.50N/07201.75WA000/000")},
        FormCase{"ItemOfNineCharactersCompressed", "N0CALL>APRS:)FIRSTAID1!\\5L!!<*e7+  !",
                 "FIRSTAID1", Owned("*******/4930.00N\\07245.00W+000/000")},
        FormCase{"ItemOfThreeCharacters", "N0CALL>APRS:)ABC!3930.00S/07715.00E;", "ABC",
                 Owned("*******/3930.00S/07715.00E;000/000")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TodaysFormsTest, KilledObjectsAndItemsBecomeTypeMinus) {
  Feed("N0CALL>APRS:;LEADER   *092345z4903.50N/07201.75W>");
  Feed("N0CALL>APRS:)AID#2!4903.50N/07201.75WA");
  Feed("N0CALL>APRS:;LEADER   _092350z4903.50N/07201.75W>");
  EXPECT_EQ(PRecord("LEADER"),
            Fit("LEADER    141530 " + Owned("-092350z4903.50N/07201.75W>000/000"), kPListWidth));
  Feed("N0CALL>APRS:)AID#2_4903.50N/07201.75WA");
  EXPECT_EQ(PRecord("AID#2"),
            Fit("AID#2     141530 " + Owned("-******/4903.50N/07201.75WA000/000"), kPListWidth));
  // Kills of objects and items never seen are dropped.
  Feed("N0CALL>APRS:;GHOST    _092350z4903.50N/07201.75W>");
  EXPECT_EQ(Tag(), "Kld:");
  Feed("N0CALL>APRS:)SPOOK_4903.50N/07201.75WA");
  EXPECT_EQ(Tag(), "Kld:");
  EXPECT_EQ(PIndex("GHOST"), -1);
  EXPECT_EQ(PIndex("SPOOK"), -1);
}

TEST_F(TodaysFormsTest, ItemIsStoredUnderItsNameAndTheSenderKeepsItsEntry) {
  Feed("K1AB>APRS:!3930.00N/07715.00W-Home");
  const std::string sender = PRecord("K1AB");
  // Eight characters: the "!" at info column 10 that the classic rule takes.
  Feed("K1AB>APRS:)WATERPT1!3931.00N/07716.00WW");
  EXPECT_EQ(PRecord("K1AB"), sender);
  EXPECT_EQ(Mid(PRecord("WATERPT1"), 18, 34), "*******/3931.00N/07716.00WW000/000");

  // Switched off, the classic "!" rule stores it under the sender.
  app.settings.todaysForms = false;
  Feed("K1AB>APRS:)WATERPT1!3932.00N/07717.00WW");
  EXPECT_EQ(Mid(PRecord("K1AB"), 18, 34), "!******/3932.00N/07717.00WW       ");
}

TEST_F(TodaysFormsTest, FirstPositionOfNewStationLeavesItsTextWithoutThePosition) {
  Feed("K1AB>APRS:@092345z3930.00NA07715.00W#090/035Digi on the hill");
  EXPECT_EQ(LText("K1AB"), "@092345/Digi on the hill");
  Feed("K2CD>APRS:=3930.00N/07715.00W-Home");
  EXPECT_EQ(LText("K2CD"), "000/000/Home");
}

TEST_F(TodaysFormsTest, ClassicFormsAreLeftToTheDecoder) {
  // Stored as the decoder always stored them: no "000/000" added, no "/".
  Feed("K1AB>APRS:!3930.00N/07715.00W-Home");
  EXPECT_EQ(RTrim(Mid(PRecord("K1AB"), 18)), "!******/3930.00N/07715.00W-Home");
  Feed("K2CD>APRS:@092345z3930.00N\\07715.00W>090/035Moving");
  EXPECT_EQ(RTrim(Mid(PRecord("K2CD"), 18)), "@092345z3930.00N\\07715.00W>090/035Moving");
  Feed("K3EF>APRS:Hello !3930.00N/07715.00W-x");
  EXPECT_EQ(RTrim(Mid(PRecord("K3EF"), 18)), "!******/3930.00N/07715.00W-x");
  // The SSID symbol table packet is no compressed position.
  Feed("K9SYM>TOKA:!TOKA1<abcdefghijklmnopq");
  EXPECT_EQ(PIndex("K9SYM"), -1);
  EXPECT_EQ(app.dec.ssidSymbols, "abcdefghijklmnopq");
}

// --- damaged input --------------------------------------------------------

struct Damaged {
  std::string line;   // a good packet of the form
  std::string call;   // where it is stored
  std::string fixed;  // the fixed part that must not be cut (header included)
};

const Damaged kForms[] = {
    {"K1AB>APRS:=3930.00N/07715.00W>090/035Moving", "K1AB", "K1AB>APRS:=3930.00N/07715.00W>"},
    {"K1AB>APRS:@123456h3930.00ND07715.00W#", "K1AB", "K1AB>APRS:@123456h3930.00ND07715.00W#"},
    {"K1AB>APRS:/092345z3930.00N107715.00W#", "K1AB", "K1AB>APRS:/092345z3930.00N107715.00W#"},
    {"K1AB>APRS:!/5L!!<*e7>7P[", "K1AB", "K1AB>APRS:!/5L!!<*e7>7P["},
    {"K1AB>APRS:@092345z/5L!!<*e7OS]S", "K1AB", "K1AB>APRS:@092345z/5L!!<*e7OS]S"},
    {"N0CALL>APRS:;LEADER   *092345z4903.50N/07201.75W>", "LEADER",
     "N0CALL>APRS:;LEADER   *092345z4903.50N/07201.75W>"},
    {"N0CALL>APRS:;CAR      *092345z\\5L!!<*e7>7P[", "CAR",
     "N0CALL>APRS:;CAR      *092345z\\5L!!<*e7>7P["},
    {"N0CALL>APRS:)AID#2!4903.50N\\07201.75WA", "AID#2", "N0CALL>APRS:)AID#2!4903.50N\\07201.75WA"},
    {"N0CALL>APRS:)FIRSTAID1!\\5L!!<*e7+  !", "FIRSTAID1", "N0CALL>APRS:)FIRSTAID1!\\5L!!<*e7+  !"},
    {"K1AB-9>S32U6T:`i+0oRv>/Hi", "K1AB-9", "K1AB-9>S32U6T:`i+0oRv>/"},
    {"VK2XY>SS51R3-7:'Od>m2Ik\\\"4{}Hello", "VK2XY", "VK2XY>SS51R3-7:'Od>m2Ik\\"},
};

// Every cut of the fixed part leaves the packet as text; a cut in the
// comment stores the same position.
TEST_F(TodaysFormsTest, EveryTruncationIsTextOrTheSamePosition) {
  for (const Damaged& f : kForms) {
    Feed(f.line);
    const std::string good = Mid(PRecord(f.call), 26, 18);
    ASSERT_EQ(good.size(), 18u) << f.line;
    for (std::size_t n = f.line.find(':') + 2; n < f.line.size(); ++n) {
      const std::string cut = f.line.substr(0, n);
      SCOPED_TRACE(cut);
      Feed(cut);
      if (n < f.fixed.size()) {
        EXPECT_FALSE(app.dec.positionStored);
      } else {
        EXPECT_TRUE(app.dec.positionStored);
        EXPECT_EQ(Mid(app.dec.stationRecord, 26, 18), good);
      }
    }
  }
}

// A wrong character in a digit place (or any other place of the fixed
// part): no position at all.
TEST_F(TodaysFormsTest, WrongCharactersInDigitPlacesLeaveText) {
  struct Spoiled {
    std::string line;
    int from, to;  // info columns to spoil, one at a time
    std::string bad;
    int skip = 0;  // an info column where bad is a good character
  };
  const Spoiled cases[] = {
      {"K1AB>APRS:=3930.00N/07715.00W>", 2, 19, "x"},
      {"K1AB>APRS:=3930.00N/07715.00W>", 2, 19, "O", 10},  // "O" is an overlay
      {"K1AB>APRS:@123456h3930.00ND07715.00W#", 2, 8, "O"},
      {"K1AB>APRS:@092345z3930.00ND07715.00W#", 2, 8, "x"},
      {"N0CALL>APRS:;LEADER   *092345z4903.50N/07201.75W>", 11, 36, "x"},
      {"N0CALL>APRS:)AID#2!4903.50N\\07201.75WA", 7, 25, "x"},
      // Compressed: a blank or "|" where base 91 belongs.
      {"K1AB>APRS:!/5L!!<*e7>7P[", 3, 10, " "},
      {"K1AB>APRS:!/5L!!<*e7>7P[", 2, 14, "|", 11},
      // Destination digits, and info bytes below 28 or above 127.
      {"K1AB-9>S32U6T:`i+0oRv>/Hi", -6, -1, "M"},
      {"K1AB-9>S32U6T:`i+0oRv>/Hi", 2, 9, "\x1b"},
      {"K1AB-9>S32U6T:`i+0oRv>/Hi", 2, 7, "\xc3"},
  };
  for (const Spoiled& s : cases) {
    const int info = static_cast<int>(s.line.find(':')) + 1;
    for (int col = s.from; col <= s.to; ++col) {
      if (col == s.skip) continue;
      std::string line = s.line;
      line.replace(static_cast<std::size_t>(info + col - 1), 1, s.bad);
      SCOPED_TRACE(line);
      Feed(line);
      EXPECT_FALSE(app.dec.positionStored);
    }
  }
}

TEST_F(TodaysFormsTest, OutOfRangeValuesLeaveText) {
  for (const char* line : {
           "K1AB>APRS:=9100.00N/07715.00W>",                     // latitude over 90
           "K1AB>APRS:=9000.01N/07715.00W>",                     // just over 90
           "K1AB>APRS:=3960.00N/07715.00W>",                     // 60 minutes
           "K1AB>APRS:=3930.00N/18100.00W>",                     // longitude over 180
           "K1AB>APRS:=3930.00N/07760.00W>",                     // 60 minutes
           "K1AB>APRS:=3 30.00N/07715.00W>",                     // a blank among digits
           "K1AB>APRS:=3930.00n/07715.00W>",                     // small hemisphere letter
           "K1AB>APRS:=3930.00N*07715.00W>",                     // no table
           "K1AB>APRS:@329999z3930.00ND07715.00W>",              // day 32
           "K1AB>APRS:@246000h3930.00N/07715.00W>",              // hour 24
           "K1AB>APRS:!/{{{{<*e7>7P[",                           // latitude -90.02
           "K1AB>APRS:!/5L!!{{{{>7P[",                           // longitude 180.04
           "K1AB>95AV7G:`i+0oRv>/",                              // latitude 95
           "K1AB>3960AG:`i+0oRv>/",                              // 60 minutes
           "K1AB>3K30AG:`i+0oRv>/",                              // blank before a digit
           "K1AB>Q5AV7:`i+0oRv>/",                               // five destination characters
           "K1AB>Q5AV7GG:`i+0oRv>/",                             // seven
           "K1AB>S32U6T:`i+0oRv> ",                              // blank table
           "N0CALL>APRS:)AB!3930.00N/07715.00W-",                // item name of two
           "N0CALL>APRS:)ABCDEFGHIJ!3930.00N/07715.00W-",        // of ten
           "N0CALL>APRS:;         *092345z3930.00N/07715.00W-",  // blank object name
           // A classic position in an item's comment is not the item's.
           "N0CALL>APRS:)FIRSTaID1!\\5L!!<*e7+  !PRAPRS:)AID#2!4903.50N/07201.75WA",
       }) {
    SCOPED_TRACE(line);
    Feed(line);
    EXPECT_FALSE(app.dec.positionStored);
  }
}

// --- filter and switch ----------------------------------------------------

TEST_F(TodaysFormsTest, DestinationEncodedPositionsPassThePrefixFilter) {
  app.settings.beaconLog = true;
  Feed("K1AB-9>S32U6T,WIDE1*:`i+0oRv>/Hi");
  EXPECT_TRUE(app.dec.positionStored);
  Feed("K2CD>NOCALL:`i+0oRv>/Hi");  // no latitude in the destination
  EXPECT_EQ(LIndex("K2CD"), -1);
  Feed("K3EF>S32U6T:=3930.00N/07715.00W-");  // not destination-encoded
  EXPECT_EQ(LIndex("K3EF"), -1);
  app.settings.todaysForms = false;
  Feed("K4GH>S32U6T:`i+0oRv>/Hi");
  EXPECT_EQ(LIndex("K4GH"), -1);
  // Ignore mode still decides alone.
  app.settings.todaysForms = true;
  app.settings.ignore = true;
  Feed("K5IJ>S32U6T:`i+0oRv>/Hi");
  EXPECT_EQ(LIndex("K5IJ"), -1);
}

// With the beacon-log filter on, today's software destinations ("AP...")
// are known ones; other unknown destinations stay out.
TEST_F(TodaysFormsTest, SoftwareDestinationsPassThePrefixFilter) {
  app.settings.beaconLog = true;
  struct Case {
    const char* line;
    bool todays;
    bool accepted;
  };
  const Case cases[] = {
      {"K1AA>APRS,WIDE2-1:!4903.50N/07201.75W-", true, true},
      {"K1AB>APDW16,WIDE1-1*,WIDE2-1:=4903.50N/07201.75W-", true, true},
      {"K1AC>APX219::N0OWN    :hi{3", true, true},
      {"K1AD>NOCALL:!4903.50N/07201.75W-", true, false},
      {"K1AE>AXRS:!4903.50N/07201.75W-", true, false},
      {"K1AF>APRS:!4903.50N/07201.75W-", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    app.settings.todaysForms = c.todays;
    Feed(c.line);
    const std::string call = std::string(c.line).substr(0, 4);
    EXPECT_EQ(LIndex(call) >= 0, c.accepted);
  }
  EXPECT_EQ(PIndex("K1AB") > 0, true);
  EXPECT_EQ(app.lists.incomingCount, 1);
}

TEST_F(TodaysFormsTest, SwitchedOffEveryFormStaysText) {
  app.settings.todaysForms = false;
  for (const Damaged& f : kForms) {
    SCOPED_TRACE(f.line);
    Feed(f.line);
    EXPECT_EQ(PIndex(f.call), -1);
  }
}

}  // namespace
}  // namespace toka::testing
