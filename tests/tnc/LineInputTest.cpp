/*
 * Checks how bytes arriving from a simulated TNC port become lines. ReadTncLine cuts at carriage
 * returns, while unfinished text stays in tnc.partial for a later read; ServiceTnc takes in what
 * is waiting, counts the packets and puts the lines in the view ring. The last tests cover
 * flushing and the blanking of outgoing text. Tests schedule bytes with arrive, some with a delay
 * in seconds on the platform's clock, so a late chunk shows up only after a sleep or while a read
 * waits.
 */
#include <gtest/gtest.h>

#include "tnc/Tnc.h"
#include "tnc/TncTestSupport.h"

namespace toka {
namespace {

using Station = testing::PortStation;

struct LineCase {
  const char* name;
  std::vector<std::string> chunks;  // arriving 0.1 s apart
  std::vector<std::string> lines;
};

TEST(LineAssembly, CutsAtCarriageReturnsAndStripsLeadingControls) {
  const std::string longText(600, 'A');
  const std::vector<LineCase> cases = {
      {"cr lf pair", {"ABC\r\nDEF\r"}, {"ABC", "DEF"}},
      {"split over chunks", {"AB", "C\r\n", "DEF\r"}, {"ABC", "DEF"}},
      {"controls before text", {"\x01\x07\n  X\r"}, {"  X"}},
      {"only controls", {"\n\n\r"}, {""}},
      {"bytes above 127 stay",
       {"\xb0"
        "C\r"},
       {"\xb0"
        "C"}},
      {"overlong line is cut, its rest dropped",
       {longText + "\r", "NEXT\r"},
       {std::string(512, 'A'), "NEXT"}},
  };
  for (const auto& c : cases) {
    Station s;
    // All chunks are scheduled before the first read, so ReadTncLine has to wait across the 0.1 s
    // gap to join "AB" and "C" into "ABC".
    for (size_t i = 0; i < c.chunks.size(); ++i) s.tnc->arrive(c.chunks[i], 0.1 * i);
    for (const auto& want : c.lines) EXPECT_EQ(ReadTncLine(s.app, 1), want) << c.name;
    EXPECT_EQ(s.app.tnc.partial, "") << c.name;
  }
}

TEST(LineAssembly, PartialLineIsDeliveredAfterTheTimeout) {
  Station s;
  s.tnc->arrive("W1AW>APRS:no end");
  s.tnc->arrive(" yet", 0.5);
  s.tnc->arrive("LATE\r", 3);
  double start = s.now();
  EXPECT_EQ(ReadTncLine(s.app, 1), "W1AW>APRS:no end yet");
  // The 1 s timeout runs from the call, not from the last byte: " yet" comes at 0.5 s, and a
  // timeout restarted there would return near 1.5 s.
  EXPECT_GE(s.now() - start, 1.0);
  EXPECT_LT(s.now() - start, 1.1);
  EXPECT_EQ(s.app.tnc.partial, "");
  // Nothing at all: an empty line after the timeout.
  EXPECT_EQ(ReadTncLine(s.app, 1), "");
}

TEST(LineAssembly, PartialLineBufferStaysBounded) {
  Station s;
  s.tnc->arrive(std::string(1500, 'x'));  // no carriage return at all
  // Without a return nothing ends the line, so the returned text and the kept partial must both
  // stay within kMaxTncLine, and three reads must still empty the port of all 1500 bytes.
  for (int i = 0; i < 3; ++i) {
    EXPECT_LE(ReadTncLine(s.app, 1).size(), static_cast<size_t>(kMaxTncLine));
    EXPECT_LE(s.app.tnc.partial.size(), static_cast<size_t>(kMaxTncLine));
  }
  EXPECT_EQ(s.tnc->waiting(), 0);
}

TEST(ServiceTnc, FillsTheViewRingAndCountsEveryLine) {
  Station s;
  std::string burst;
  // 14 lines are one more than the ring's 13 slots. Line i goes to slot (i - 1) % 13, so LINE14
  // lands in slot 0 and viewNext ends at 1.
  for (int i = 1; i <= 14; ++i) burst += "LINE" + std::to_string(i) + "\r\n";
  s.tnc->arrive(burst);
  ServiceTnc(s.app);
  EXPECT_EQ(s.app.tnc.packetsReceived, 14);
  EXPECT_EQ(s.app.lists.view[0], "LINE14");  // the 14th line overwrote slot 0
  EXPECT_EQ(s.app.lists.view[1], "LINE2");
  EXPECT_EQ(s.app.lists.view[12], "LINE13");
  EXPECT_EQ(s.app.lists.viewNext, 1);
  EXPECT_EQ(s.app.lists.view[13], "");  // slots past the ring are not used
  // Lines are cut at the CR, so the LF of the last pair is left over; it goes as a leading control
  // when the next line is read.
  EXPECT_EQ(s.app.tnc.partial, "\n");
}

TEST(ServiceTnc, CountsReceiveBufferOverflows) {
  Station s;
  s.tnc->overflow = true;
  s.tnc->arrive("ONE\rTWO\r");
  ServiceTnc(s.app);
  EXPECT_EQ(s.app.tnc.overflows, 1);
  EXPECT_EQ(s.app.tnc.packetsReceived, 2);
}

TEST(ServiceTnc, LeavesATrailingPartialLineForLater) {
  Station s;
  s.tnc->arrive("ONE\rTWO");
  s.tnc->arrive("\r", 0.3);
  s.tnc->arrive("THR", 5);
  ServiceTnc(s.app);  // nothing more waits once "ONE" is read
  EXPECT_EQ(s.app.tnc.packetsReceived, 1);
  EXPECT_EQ(s.app.tnc.partial, "TWO");
  // After 5 s both the return and "THR" have arrived, so "TWO" is completed and "THR" becomes the
  // new partial.
  s.platform.clock().sleep(5);
  ServiceTnc(s.app);
  EXPECT_EQ(s.app.lists.view[1], "TWO");
  EXPECT_EQ(s.app.tnc.partial, "THR");
  s.tnc->arrive("EE\r");
  ServiceTnc(s.app);
  EXPECT_EQ(s.app.lists.view[2], "THREE");
  EXPECT_EQ(s.app.tnc.packetsReceived, 3);
}

// The tail of an over-long line is never decoded as a packet of its own.
TEST(ServiceTnc, OverlongLineCarriesNoPacketInItsTail) {
  // 512 puts the embedded packet right where the line is cut. 1024 puts it one more full length
  // on, where cutting the rest into further 512-byte lines would expose it.
  for (int filler : {512, 1024}) {
    SCOPED_TRACE(filler);
    Station s;
    s.tnc->arrive(std::string(static_cast<size_t>(filler), 'X') +
                  "W9EVL>TOKA:!3930.00N/07715.00W-tail\rN1OK>TOKA:!3930.00N/07716.00W-ok\r");
    ServiceTnc(s.app);
    EXPECT_EQ(FindInPList(s.app.lists, "W9EVL     "), -1);
    EXPECT_GT(FindInPList(s.app.lists, "N1OK      "), 0);
    EXPECT_EQ(s.app.tnc.packetsReceived, 2);
    EXPECT_EQ(s.app.lists.view[0], std::string(512, 'X'));
    EXPECT_EQ(s.app.lists.view[1].substr(0, 5), "N1OK>");
    EXPECT_EQ(s.app.tnc.partial, "");
  }
}

// The rest of an over-long line is dropped while it keeps coming, up to its
// carriage return; after a second without bytes the line has ended (as a
// line without a return does) and what follows is a line of its own.
TEST(ServiceTnc, OverlongRestEndsAtItsReturnOrAfterASilentSecond) {
  const std::string ok = "N1OK>TOKA:!3930.00N/07716.00W-ok\r";
  const std::string x(600, 'X');
  struct Case {
    const char* name;
    std::vector<std::pair<double, std::string>> chunks;  // seconds, bytes
    std::vector<std::string> view;                       // lines decoded, in order
  };
  const std::vector<Case> cases = {
      {"silence ends it", {{0, x}, {3, ok}}, {std::string(512, 'X'), ok.substr(0, ok.size() - 1)}},
      {"slow rest still dropped",
       {{0, x}, {0.5, x}, {1.0, x}, {1.5, x + "\r" + ok}},
       {std::string(512, 'X'), ok.substr(0, ok.size() - 1)}},
  };
  for (const auto& c : cases) {
    Station s;
    double at = 0;
    for (const auto& [when, bytes] : c.chunks) {
      // Sleeps for the difference between chunk times. In the slow case each gap is 0.5 s, so the
      // silence never reaches a second although the rest takes 1.5 s to arrive; in the other case
      // the gap is 3 s.
      s.platform.clock().sleep(when - at);
      at = when;
      s.tnc->arrive(bytes);
      ServiceTnc(s.app);
    }
    ASSERT_EQ(s.app.tnc.packetsReceived, static_cast<long>(c.view.size())) << c.name;
    for (size_t i = 0; i < c.view.size(); ++i) EXPECT_EQ(s.app.lists.view[i], c.view[i]) << c.name;
    EXPECT_GT(FindInPList(s.app.lists, "N1OK      "), 0) << c.name;
  }
}

TEST(FlushTnc, DropsPartialLineAndWaitingBytes) {
  Station s;
  // The line is split between the partial and the port, so both have to be emptied; clearing only
  // the partial would leave "ne" to be read as a line.
  s.app.tnc.partial = "half a li";
  s.tnc->arrive("ne\rMORE\r");
  FlushTnc(s.app);
  EXPECT_EQ(s.app.tnc.partial, "");
  EXPECT_EQ(s.tnc->waiting(), 0);
}

TEST(SendTncText, ControlCharactersFromPacketsNeverReachTheTnc) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"plain text 123", "plain text 123"},
      {"stop\x03"
       "CONV",
       "stop CONV"},
      {"a\rUNPROTO X\r", "a UNPROTO X "},
      {std::string("nul\0x", 5), "nul x"},
      {"\x18\x19\x16\x7f", "    "},
      {"\xb0 degrees", "\xb0 degrees"},
  };
  // Each control character, 0x7f included, becomes one space, so the length is kept, while 0xb0
  // passes unchanged. No return is added to the text.
  for (const auto& c : cases) {
    Station s;
    SendTncText(s.app, AirText(c.in));
    EXPECT_EQ(s.tnc->written(), c.out);
  }
}

}  // namespace
}  // namespace toka
