// AX.25 addresses and frames, and KISS framing, against frames made by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kiss/Ax25.h"
#include "platform/kiss/Kiss.h"

namespace toka {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Ax25Address and outside the unnamed one. The "(H)" makes a mismatch in the repeated flag alone
// visible in a failure message.
void PrintTo(const Ax25Address& a, std::ostream* os) {
  *os << a.text() << (a.repeated ? "(H)" : "");
}

namespace {

// Taking ints allows values above 0x7F without a narrowing error, and zero bytes are kept where a
// C string would end.
std::string Bytes(std::initializer_list<int> list) {
  std::string out;
  for (int b : list) out += static_cast<char>(b);
  return out;
}

// N0CALL-9>TOKA,RELAY*,WIDE2-2:hi, each address byte worked out by hand.
const std::string kTokaFrame =
    Bytes({0xA8, 0x9E, 0x96, 0x82, 0x40, 0x40, 0xE0,  // TOKA, C bit
           0x9C, 0x60, 0x86, 0x82, 0x98, 0x98, 0x72,  // N0CALL-9
           0xA4, 0x8A, 0x98, 0x82, 0xB2, 0x40, 0xE0,  // RELAY, H bit
           0xAE, 0x92, 0x88, 0x8A, 0x64, 0x40, 0x65,  // WIDE2-2, last address
           0x03, 0xF0, 'h',  'i'});

Ax25Address A(const std::string& call, int ssid = 0, bool repeated = false) {
  return Ax25Address{call, ssid, repeated};
}

// Characters are shifted left by one, so 'T' 0x54 becomes 0xA8. The seventh byte of an address
// holds the SSID in bits 1 to 4: 0x60 + (9 << 1) = 0x72 for N0CALL-9, and 0x60 + (2 << 1) + 1 =
// 0x65 for WIDE2-2, where the lowest bit ends the address list.
TEST(Ax25, HandMadeFrameDecodesAndEncodesByteForByte) {
  Ax25Frame f;
  ASSERT_TRUE(DecodeAx25(kTokaFrame, f));
  // The C bit sits where a digipeater has its H bit, the top bit of the SSID byte, so it decodes
  // into the same repeated flag.
  EXPECT_EQ(f.destination, A("TOKA", 0, true));  // the C bit of a command
  EXPECT_EQ(f.source, A("N0CALL", 9));
  EXPECT_EQ(f.digipeaters, (std::vector<Ax25Address>{A("RELAY", 0, true), A("WIDE2", 2)}));
  EXPECT_EQ(f.control, 0x03);
  EXPECT_EQ(f.pid, 0xF0);
  EXPECT_EQ(f.info, "hi");
  EXPECT_EQ(MonitorLine(f), "N0CALL-9>TOKA,RELAY*,WIDE2-2:hi");
  f.destination.repeated = false;  // the C bits are the encoder's
  std::string again;
  ASSERT_TRUE(EncodeAx25(f, again));
  EXPECT_EQ(again, kTokaFrame);
}

TEST(Ax25, MonitorLinesMarkOnlyTheLastRepeater) {
  struct Case {
    std::vector<Ax25Address> digis;
    std::string info, line;
  };
  // With D1-1 and D2 both repeated only D2 gets the star, as the last one implies those before it.
  // CR and LF in the text become blanks so that a frame stays on one line, while other control and
  // high bytes pass unchanged. The explicit lengths cover 17 characters of header and 3 of text.
  const std::vector<Case> cases = {
      {{}, "", "W1AW-15>APRS:"},
      {{A("D1", 1, true), A("D2", 0, true), A("D3")}, "x", "W1AW-15>APRS,D1-1,D2*,D3:x"},
      {{A("D1"), A("D2")}, "a\rb\nc", "W1AW-15>APRS,D1,D2:a b c"},
      {{A("D1", 0, true)},
       std::string("\x1c\x7f\xff", 3),
       std::string("W1AW-15>APRS,D1*:\x1c\x7f\xff", 20)},
  };
  for (const Case& c : cases) {
    Ax25Frame f;
    f.source = A("W1AW", 15);
    f.destination = A("APRS");
    f.digipeaters = c.digis;
    f.info = c.info;
    std::string bytes;
    // Each case goes through bytes and back, so the line is built from what a receiver would have
    // decoded.
    ASSERT_TRUE(EncodeAx25(f, bytes));
    Ax25Frame back;
    ASSERT_TRUE(DecodeAx25(bytes, back)) << c.line;
    EXPECT_EQ(MonitorLine(back), c.line);
    EXPECT_EQ(back.digipeaters, c.digis);
  }
}

TEST(Ax25, EightDigipeatersAtMost) {
  Ax25Frame f;
  f.source = A("W1AW");
  f.destination = A("TOKA");
  for (int i = 1; i <= 8; ++i) f.digipeaters.push_back(A("DIGI" + std::to_string(i), i, i < 4));
  std::string bytes;
  ASSERT_TRUE(EncodeAx25(f, bytes));
  // Ten addresses of 7 bytes, destination, source and eight digipeaters, then control and PID; the
  // text is empty.
  EXPECT_EQ(bytes.size(), 70u + 2);
  Ax25Frame back;
  ASSERT_TRUE(DecodeAx25(bytes, back));
  EXPECT_EQ(back.digipeaters, f.digipeaters);

  f.digipeaters.push_back(A("NINE"));
  EXPECT_FALSE(EncodeAx25(f, bytes));
  // Nine digipeaters on the air: the end bit moved to the ninth.
  std::string nine = kTokaFrame.substr(0, 21);
  // Bytes 14 to 20 are RELAY, whose end bit is clear. One copy is already in the first 21 bytes,
  // seven more make eight, and WIDE2-2 follows as the ninth with the end bit.
  for (int i = 0; i < 7; ++i) nine += kTokaFrame.substr(14, 7);
  nine += kTokaFrame.substr(21);
  EXPECT_FALSE(DecodeAx25(nine, back));
}

TEST(Ax25, MalformedFramesAreRefused) {
  auto with = [](std::size_t at, int byte) {
    std::string f = kTokaFrame;
    f[at] = static_cast<char>(byte);
    return f;
  };
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Offsets count from the destination: byte 6 is its SSID byte, so 0xE1 there ends the list
  // before any source. 0x97 is 0x96 with the end bit set, and 0x40 is a shifted blank, put in
  // place of the '0' of N0CALL. The four addresses fill 28 bytes, so a cut at 27 loses the byte
  // with the end bit, 28 leaves no control byte and 29 no PID.
  const std::vector<Case> cases = {
      {"empty", ""},
      {"half an address", kTokaFrame.substr(0, 10)},
      {"no source", with(6, 0xE1)},
      {"end bit never set", kTokaFrame.substr(0, 27)},
      {"end bit in a call character", with(2, 0x97)},
      {"small letter", with(0, 'a' << 1)},
      {"blank inside the call", with(8, 0x40)},
      {"blank call", Bytes({0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0xE0}) + kTokaFrame.substr(7)},
      {"no control", kTokaFrame.substr(0, 28)},
      {"UI without PID", kTokaFrame.substr(0, 29)},
  };
  for (const Case& c : cases) {
    Ax25Frame f;
    EXPECT_FALSE(DecodeAx25(c.bytes, f)) << c.name;
  }
  // A frame with another control byte needs no PID and still decodes, so callers have to ask ui()
  // before they treat it as a UI frame.
  Ax25Frame sabm;
  ASSERT_TRUE(DecodeAx25(kTokaFrame.substr(0, 28) + "\x3F", sabm)) << "other frames parse";
  EXPECT_FALSE(sabm.ui());
}

TEST(Ax25, AddressTexts) {
  struct Case {
    const char* text;
    bool ok;
    Ax25Address address;
  };
  // Calls have one to six letters or digits and are raised to capitals. The SSID runs from 0 to
  // 15, "-0" equals none, and a dash needs digits after it; "001" is refused although its value
  // would fit.
  const std::vector<Case> cases = {
      {"N0CALL", true, A("N0CALL")},
      {"n0call-9", true, A("N0CALL", 9)},
      {"WIDE2-2", true, A("WIDE2", 2)},
      {"K1ABC-15", true, A("K1ABC", 15)},
      {"K1ABC-0", true, A("K1ABC")},
      {"K1ABC-16", false, {}},
      {"TOOLONG", false, {}},
      {"", false, {}},
      {"-1", false, {}},
      {"K1ABC-", false, {}},
      {"K1ABC-1X", false, {}},
      {"K1ABC-001", false, {}},
      {"K1/ABC", false, {}},
      {"K1 ABC", false, {}},
  };
  for (const Case& c : cases) {
    Ax25Address a;
    EXPECT_EQ(ParseAx25Address(c.text, a), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(a, c.address) << c.text;
    }
  }
  EXPECT_EQ(A("K1ABC", 7).text(), "K1ABC-7");
  EXPECT_EQ(A("K1ABC").text(), "K1ABC");
}

TEST(Kiss, DataFramesAreEscaped) {
  EXPECT_EQ(KissDataFrame(Bytes({'a', 0xC0, 'b', 0xDB, 'c'})),
            Bytes({0xC0, 0x00, 'a', 0xDB, 0xDC, 'b', 0xDB, 0xDD, 'c', 0xC0}));
  // The byte after the opening FEND carries the port in its high half, so port 1 with the data
  // command 0 gives 0x10.
  EXPECT_EQ(KissDataFrame("", 1), Bytes({0xC0, 0x10, 0xC0}));
}

TEST(Kiss, UnframerTakesFramesHoweverTheyArrive) {
  std::vector<std::string> got;
  KissUnframer u([&got](std::string_view f) { got.emplace_back(f); });
  // Three frames are delivered. The data frame for port 1 and the TXDELAY command count as other,
  // and the frame where 0xDB is followed by 'q' is dropped whole as a bad escape.
  std::string stream = Bytes({0xC0, 0xC0}) + KissDataFrame(Bytes({'x', 0xC0, 0xDB})) +
                       KissDataFrame("second").substr(1) +  // sharing the FEND before it
                       KissDataFrame("port 1", 1) + Bytes({0xC0, 0x01, 30, 0xC0}) +  // TXDELAY
                       Bytes({0xC0, 0x00, 'b', 0xDB, 'q', 'z', 0xC0}) +  // a broken escape
                       KissDataFrame("last");
  // Feeding single bytes splits the escape pairs too, so the unframer must remember a pending 0xDB
  // between calls.
  for (char c : stream) u.feed(std::string_view(&c, 1));
  EXPECT_EQ(got, (std::vector<std::string>{Bytes({'x', 0xC0, 0xDB}), "second", "last"}));
  EXPECT_EQ(u.stats().frames, 3u);
  EXPECT_EQ(u.stats().other, 2u);
  EXPECT_EQ(u.stats().badEscape, 1u);
}

TEST(Kiss, OverLongAndCutFramesAreDropped) {
  std::vector<std::string> got;
  KissUnframer u([&got](std::string_view f) { got.emplace_back(f); });
  u.feed(KissDataFrame(std::string(kMaxKissFrame - 1, 'a')));  // with its command byte: the bound
  u.feed(KissDataFrame(std::string(kMaxKissFrame, 'b')));
  // The opening FEND of the next frame ends this run, so "after" is still received whole.
  u.feed(std::string(1, '\xC0') + std::string(100000, 'c'));  // no end in sight: memory stays
  u.feed(KissDataFrame("after"));
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].size(), kMaxKissFrame - 1);
  EXPECT_EQ(got[1], "after");
  EXPECT_EQ(u.stats().tooLong, 2u);

  // Bytes before the first FEND after a reset belong to no frame: neither "cut", "new" nor the two
  // joined may come out, which leaves "whole" as the third frame.
  u.feed(Bytes({0xC0, 0x00, 'c', 'u', 't'}));
  u.reset();  // the link dropped mid-frame
  u.feed(Bytes({'n', 'e', 'w', 0xC0}));
  u.feed(KissDataFrame("whole"));
  EXPECT_EQ(got.back(), "whole");
  EXPECT_EQ(got.size(), 3u);
}

}  // namespace
}  // namespace toka
