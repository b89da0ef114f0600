// The header parse: source, header end, destination filter and verdicts.
#include "DecodeFixture.h"
#include "decode/Header.h"

namespace toka::testing {
namespace {

// One line, the settings it is parsed under, and the verdict and tag it must give. In the table
// below a verdict of 0 comes with the tag of the check that failed, while 1 and 99 both come with
// "Ok>".
struct HeaderCase {
  const char* name;
  std::string line;
  bool beaconLog;
  bool ignore;
  bool aea;
  int verdict;
  const char* tag;
};

// GoogleTest finds this through the namespace of HeaderCase and prints the case name on a failure,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const HeaderCase& c, std::ostream* os) {
  *os << c.name;
}

class HeaderVerdictTest : public DecodeTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderVerdictTest, VerdictAndTag) {
  const HeaderCase& c = GetParam();
  app.settings.beaconLog = c.beaconLog;
  app.settings.ignore = c.ignore;
  app.settings.aea = c.aea;
  EXPECT_EQ(ParseHeader(app, c.line), c.verdict);
  EXPECT_EQ(Tag(), c.tag);
}

// Seven characters in all. Alone or followed by "*" they give 99 behind this destination, but one
// more plain character sends the line to the destination filter.
const std::string kCompressed = std::string(1, '\x1c') + "@@@DZc";

// Columns count from 1. A ">" at column 3 or 11 is refused, one at column 10 is taken. A ":" at
// column 6 is too early, and three characters must follow it: column 12 of 14 fails, 12 of 15
// passes. With ignore on, a TOKA line is refused even though beaconLog alone would admit it.
INSTANTIATE_TEST_SUITE_P(
    Lines, HeaderVerdictTest,
    ::testing::Values(
        HeaderCase{"TwoCharSource", "AB>APRS:hello there", false, false, false, 0, "No>:"},
        HeaderCase{"TenCharSource", "ABCDEFGHIJ>APRS:hello", false, false, false, 0, "No>:"},
        HeaderCase{"NoArrow", "N0CALL APRS hello world", false, false, false, 0, "No>:"},
        HeaderCase{"NineCharSource", "ABCDEF-12>APRS:hello", false, false, false, 1, "Ok>"},
        HeaderCase{"ColonAtColumnSix", "ABC>D:hello world", false, false, false, 0, "Hdr?"},
        HeaderCase{"ColonInLastThree", "N0CALL>APRS:ab", false, false, false, 0, "Hdr?"},
        HeaderCase{"ThreeInfoCharacters", "N0CALL>APRS:abc", false, false, false, 1, "Ok>"},
        HeaderCase{"BeaconLogKnownTO", "N0CALL>TOKA:hello", true, false, false, 1, "Ok>"},
        HeaderCase{"BeaconLogKnownTE", "N0CALL>TEST:hello", true, false, false, 1, "Ok>"},
        HeaderCase{"BeaconLogUnknownNO", "N0CALL>NOPE:hello", true, false, false, 0, "To?"},
        HeaderCase{"OthrAcceptsAll", "N0CALL>NOPE:hello", false, false, false, 1, "Ok>"},
        HeaderCase{"IgnoreSpcl", "N0CALL>SPCL:hello", false, true, false, 1, "Ok>"},
        HeaderCase{"IgnoreAckAnyCase", "N0CALL>APRS:N0OWN    :ack12", false, true, false, 1, "Ok>"},
        HeaderCase{"IgnoreMessage", "N0CALL>APRS:N0OWN    :hello", false, true, false, 0, "To?"},
        HeaderCase{"IgnoreKnownPrefix", "N0CALL>TOKA:hello", true, true, false, 0, "To?"},
        HeaderCase{"CompressedSevenChars", "N0CALL>Q5AV7G:" + kCompressed, false, false, false, 99,
                   "Ok>"},
        HeaderCase{"CompressedWithStar", "N0CALL>Q5AV7G:" + kCompressed + "*rest", true, false,
                   false, 99, "Ok>"},
        HeaderCase{"CompressedTooLong", "N0CALL>Q5AV7G:" + kCompressed + "x", true, false, false, 0,
                   "To?"},
        HeaderCase{"AeaLastArrowIsDestination", "N0CALL>RELAY>TOKA:hello", true, false, true, 1,
                   "Ok>"},
        HeaderCase{"AeaOffFirstArrowIsDestination", "N0CALL>RELAY>TOKA:hello", true, false, false,
                   0, "To?"}),
    [](const auto& info) { return std::string(info.param.name); });

// The star stands at column 8, ">" at 9 and the ":" at 27. The path is columns 10 to 26 and keeps
// its own star, while the source call loses its star and is padded to ten.
TEST_F(DecodeTest, HeaderValuesWithStarredSourceAndPath) {
  const std::string line = "N0CAL-1*>TOKA,WIDE2*,RELAY:payload";
  ASSERT_EQ(ParseHeader(app, line), kAccepted);
  const LineHeader& h = app.dec.header;
  EXPECT_EQ(h.sourceCall, "N0CAL-1   ");
  EXPECT_EQ(h.sourceEnd, 8);
  EXPECT_EQ(h.headerEnd, 27);
  EXPECT_EQ(h.destPrefix, "TO");
  EXPECT_EQ(h.pathText, "TOKA,WIDE2*,RELAY");
}

TEST_F(DecodeTest, OwnDigipeatedEcho) {
  const std::string line = "N0OWN>APRS,WIDE1*:!3930.00N/07715.00W-hello";
  EXPECT_EQ(ParseHeader(app, line), kRejected);
  EXPECT_EQ(Tag(), "My:");

  // Grid-square mode congratulates, with five pairs of tones.
  app.settings.gridSquare = true;
  // Feed runs the whole handler, so the checks below also cover that the own call stays out of the
  // LATEST list.
  Feed(line);
  EXPECT_EQ(Tag(), "My:");
  EXPECT_NE(ScreenRow(app.screen.textRows).find("YOUR PACKET WAS DIGIPEATED"), std::string::npos);
  EXPECT_EQ(platform.soundLog().events().size(), 10u);
  EXPECT_EQ(app.lists.latestCount, 0);

  // In Slave mode the own call is an ordinary source.
  app.settings.slaveMode = true;
  EXPECT_EQ(ParseHeader(app, line), kAccepted);
}

}  // namespace
}  // namespace toka::testing
