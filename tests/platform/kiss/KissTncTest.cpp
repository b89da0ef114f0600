// Our text TNC in front of a KISS TNC: the program's command stream, frames
// sent for converse lines, monitor lines for frames heard, digipeating.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kiss/KissTnc.h"

namespace toka {
namespace {

// The TNC with every KISS frame it sends unframed and kept.
struct Tnc {
  // Time is simulated: advance(0) sets the start, and later calls only move the clock forward.
  Tnc() : tnc([this](std::string_view b) { fromTnc.feed(b); }) { tnc.advance(0); }
  // The program's bytes, then time enough for the answers.
  std::string type(const std::string& bytes) {
    tnc.input(bytes);
    clock += 1;
    tnc.advance(clock);
    return tnc.takeOutput();
  }
  std::string hear(const Ax25Frame& f) {
    std::string bytes;
    EncodeAx25(f, bytes);
    return hearBytes(bytes);
  }
  std::string hearBytes(const std::string& bytes) {
    // The frame enters as the modem would deliver it, KISS framing included, so the TNC's own
    // unframer is tested as well.
    tnc.fromLink(KissDataFrame(bytes));
    clock += 1;
    tnc.advance(clock);
    return tnc.takeOutput();
  }
  std::vector<Ax25Frame> sentFrames() const {
    std::vector<Ax25Frame> out;
    for (const std::string& b : sent) {
      Ax25Frame f;
      // A frame that doesn't decode is reported but still added, so the indices keep matching
      // those of sent.
      EXPECT_TRUE(DecodeAx25(b, f));
      out.push_back(f);
    }
    return out;
  }

  // The order of these members matters: tnc sends into fromTnc, which appends to sent, so each
  // must be built before, and destroyed after, the one that uses it.
  std::vector<std::string> sent;
  KissUnframer fromTnc{[this](std::string_view f) { sent.emplace_back(f); }};
  KissTnc tnc;
  double clock = 0;
};

Ax25Address A(const std::string& call, int ssid = 0, bool repeated = false) {
  return Ax25Address{call, ssid, repeated};
}

// What the program sends at start-up, as its tx log shows it.
const std::string kInit =
    "\x03"
    "EXP on\rSCR 0\rLFadd off\rAUTOLF off\rMCOM off\rMON ON\rEcho off\rFLow off\r"
    "PACLen 128\rMSTamp off\rNEWmode off\rMRPT ON\rHEA off\rDIGi on\rB E 0\r"
    "UN TOKA VIA RELAY,WIDE2-2\rMYCALL N0CALL-9\rMYA RELAY\rconv\r";

TEST(KissTnc, ConverseLinesBecomeUiFramesFromTheCommandsGiven) {
  Tnc t;
  // The leading 0x03 brings the TNC to command mode and the final conv leaves it, so what is typed
  // next is sent as packets.
  std::string answers = t.type(kInit);
  EXPECT_NE(answers.find("cmd:"), std::string::npos);
  EXPECT_NE(answers.find("MYCALL was NOCALL"), std::string::npos) << answers;
  EXPECT_FALSE(t.tnc.text().commandMode());
  EXPECT_TRUE(t.sent.empty()) << "commands are not sent on the air";

  t.type("!3859.50N/07701.50W-Demo\r\r");  // an empty line sends nothing
  // UNPROTO without VIA clears the earlier path, and K enters converse mode just as conv does.
  t.type("\x03UNPROTO TOKA\rK\rno path\r");
  // The 128th character sends the packet without a CR; the two left over stay unsent, hence three
  // frames in all.
  t.type("\x03UNPROTO SPCL VIA WIDE1-1\rconv\r" + std::string(130, 'x'));  // PACLEN cuts at 128
  ASSERT_EQ(t.sent.size(), 3u);
  std::vector<Ax25Frame> f = t.sentFrames();
  EXPECT_EQ(MonitorLine(f[0]), "N0CALL-9>TOKA,RELAY,WIDE2-2:!3859.50N/07701.50W-Demo");
  EXPECT_EQ(f[0].control, 0x03);
  EXPECT_EQ(f[0].pid, 0xF0);
  EXPECT_EQ(MonitorLine(f[1]), "N0CALL-9>TOKA:no path");
  EXPECT_EQ(MonitorLine(f[2]), "N0CALL-9>SPCL,WIDE1-1:" + std::string(128, 'x'));
  EXPECT_EQ(t.tnc.stats().sent, 3u);
}

// The commands take these calls, and the failure shows only when a packet is built: one call is
// over six characters, the other has an SSID above 15. Each attempt counts as unsendable.
TEST(KissTnc, PacketsWithCallsThatAreNoAddressesAreNotSent) {
  Tnc t;
  t.type("\x03MYCALL TOOLONGCALL\rconv\rhello\r");
  t.type("\x03MYCALL N0CALL\rUN TOKA VIA WIDE2-22\rconv\rhello\r");
  EXPECT_TRUE(t.sent.empty());
  EXPECT_EQ(t.tnc.stats().unsendable, 2u);
  // NONE stands for an empty path and is not used as a digipeater's call.
  t.type("\x03UN TOKA VIA NONE\rconv\rhello\r");
  ASSERT_EQ(t.sent.size(), 1u);
  EXPECT_EQ(MonitorLine(t.sentFrames()[0]), "N0CALL>TOKA:hello");
}

TEST(KissTnc, HeardUiFramesBecomeMonitorLines) {
  Tnc t;
  t.type(
      "\x03"
      "AUTOLF off\rconv\r");
  Ax25Frame f;
  f.source = A("W1AW", 7);
  f.destination = A("APRS");
  f.digipeaters = {A("WA3FL", 3, true), A("WIDE2", 1)};
  // The CR inside the text becomes a blank and the line gets its own CR, so "hi\r" comes out as
  // "hi \r".
  f.info = "!3910.00N/07710.00W-hi\r";
  EXPECT_EQ(t.hear(f), "W1AW-7>APRS,WA3FL-3*,WIDE2-1:!3910.00N/07710.00W-hi \r");

  Ax25Frame sabm = f;
  sabm.control = 0x3F;
  EXPECT_EQ(t.hear(sabm), "");
  Ax25Frame ip = f;
  // A UI frame whose PID isn't 0xF0 carries no plain text; it is counted under notUi together with
  // the SABM, which makes two.
  ip.pid = 0xCF;  // NET/ROM
  EXPECT_EQ(t.hear(ip), "");
  EXPECT_EQ(t.hearBytes("\x01\x02\x03"), "");
  EXPECT_EQ(t.tnc.stats().heard, 1u);
  EXPECT_EQ(t.tnc.stats().notUi, 2u);
  EXPECT_EQ(t.tnc.stats().badAddress, 1u);

  t.type("\x03MON OFF\rconv\r");
  EXPECT_EQ(t.hear(f), "");
}

TEST(KissTnc, AliasDigipeatingMarksOurHop) {
  struct Case {
    const char* name;
    std::vector<Ax25Address> digis;
    int marked;  // index of the hop marked in the frame sent again; -1: none sent
  };
  // The first hop not yet marked decides alone. In the second row WA3FL-3 is used, so RELAY is
  // next, matches the alias and is marked at index 1, while WIDE2-2 stays open. In the third row
  // RELAY stands behind an unused WIDE2-2, so nothing is sent. The SSID is part of the match:
  // N0CALL-1 isn't N0CALL-9.
  const std::vector<Case> cases = {
      {"our call next", {A("N0CALL", 9), A("WIDE2", 2)}, 0},
      {"our alias next", {A("WA3FL", 3, true), A("RELAY"), A("WIDE2", 2)}, 1},
      {"another digipeater next", {A("WIDE2", 2), A("RELAY")}, -1},
      {"our hop already used", {A("RELAY", 0, true), A("WIDE2", 2)}, -1},
      {"our call with another SSID", {A("N0CALL", 1)}, -1},
      {"every hop used", {A("WIDE2", 2, true)}, -1},
      {"no digipeaters", {}, -1},
  };
  for (const Case& c : cases) {
    // A fresh TNC for each row keeps sent free of frames from the row before.
    Tnc t;
    t.type("\x03MYCALL N0CALL-9\rMYA RELAY\rconv\r");
    Ax25Frame f;
    f.source = A("W1AW");
    f.destination = A("APRS", 0, true);
    f.digipeaters = c.digis;
    f.info = "digi me";
    t.hear(f);
    if (c.marked < 0) {
      EXPECT_TRUE(t.sent.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(t.sent.size(), 1u) << c.name;
    Ax25Frame again = t.sentFrames()[0];
    Ax25Frame want = f;
    want.digipeaters[static_cast<std::size_t>(c.marked)].repeated = true;
    EXPECT_EQ(MonitorLine(again), MonitorLine(want)) << c.name;
    // The monitor line stars only the last used hop, so the flags of all hops are compared as
    // well.
    EXPECT_EQ(again.digipeaters, want.digipeaters) << c.name;
  }

  Tnc off;
  off.type("\x03MYCALL N0CALL-9\rDIGi off\rconv\r");
  Ax25Frame f;
  f.source = A("W1AW");
  f.destination = A("APRS");
  // The same next hop is repeated in the first row above, so only DIGi off can hold it back here.
  f.digipeaters = {A("N0CALL", 9)};
  off.hear(f);
  EXPECT_TRUE(off.sent.empty()) << "DIGi off";
}

}  // namespace
}  // namespace toka
