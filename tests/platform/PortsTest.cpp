/*
 * Checks serial ports from the descriptor level up to the port map of the headless platform. Pty
 * tests write to the slave side and read through the port, while file-fed ports release text as a
 * test clock advances. Platform tests map names to targets, open them through `ports()`, then move
 * `simClock()` to make input due or to stamp the transmit log. Receive buffers are bounded, so
 * several tests also pin down which bytes survive and how a loss is reported.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include "platform/common/FdPort.h"
#include "platform/common/LinesPort.h"
#include "platform/common/PortSet.h"
#include "platform/common/TxLog.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Peers.h"
#include "support/TempDir.h"

namespace toka {
namespace {

using test::ReadSome;

TEST(Ports, PtyCarriesBytesBothWays) {
  auto fds = std::make_shared<PortFds>();
  std::string error, slaveName;
  auto port = OpenPtyPort("COM1", 2048, fds, error, &slaveName);
  ASSERT_NE(port, nullptr) << error;
  // The descriptor set is shared with the port, which enters its descriptor while open and must
  // take it out when destroyed.
  EXPECT_EQ(fds->fds.count(port->fd()), 1u);
  // O_NOCTTY keeps the pty from becoming the controlling terminal of the test process.
  int slave = open(slaveName.c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(slave, 0);

  // CR, 0x03 and 0xff are bytes a terminal in its usual mode may translate or act on, so equality
  // shows that the line passes data raw.
  std::string line = "W1AW>APRS:!4124.00N/07200.00W-\r\x03\xff";
  ASSERT_EQ(write(slave, line.data(), line.size()), static_cast<ssize_t>(line.size()));
  EXPECT_EQ(ReadSome(*port, line.size()), line);

  port->write("conv\r");
  char buf[16] = {0};
  ssize_t n = 0;
  for (int i = 0; i < 200 && n <= 0; ++i, usleep(5000)) n = read(slave, buf, sizeof buf);
  // A failed read leaves n at -1, which would become a huge length in the string constructor; it
  // is turned into 0 first.
  EXPECT_EQ(std::string(buf, n > 0 ? n : 0), "conv\r");
  close(slave);
  // The number is saved because the port can't be asked for it after the reset.
  int fd = port->fd();
  port.reset();
  EXPECT_EQ(fds->fds.count(fd), 0u);
}

TEST(Ports, ReceiveBufferKeepsWhatFitsAndReportsOverflowOnce) {
  std::string bytes;
  // The repeating alphabet makes a wrong cut visible: the newest 2048 of 3000 bytes start at
  // offset 952, which is 'Q' (952 % 26 = 16), while the oldest start at 'A'.
  for (int i = 0; i < 3000; ++i) bytes += static_cast<char>('A' + i % 26);
  struct Case {
    bool keepNewest;
    std::string kept;
  } cases[] = {{false, bytes.substr(0, 2048)}, {true, bytes.substr(3000 - 2048)}};
  for (const auto& c : cases) {
    auto fds = std::make_shared<PortFds>();
    std::string error, slaveName;
    auto port = OpenPtyPort("COM1", 2048, fds, error, &slaveName);
    ASSERT_NE(port, nullptr) << error;
    if (c.keepNewest) port->keepNewest();
    int slave = open(slaveName.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    // In pieces, with the port looking between them as the main loop does.
    for (std::size_t at = 0; at < bytes.size(); at += 500) {
      const std::string piece = bytes.substr(at, 500);
      ASSERT_EQ(write(slave, piece.data(), piece.size()), static_cast<ssize_t>(piece.size()));
      tcdrain(slave);
      usleep(20000);
      // Called for its effect, not its result: the port takes in what has arrived. After four
      // pieces it holds 2000 bytes, so the fifth crosses the 2048 limit.
      port->waiting();
    }
    int waiting = 0;
    for (int i = 0; i < 200 && waiting < 2048; ++i, usleep(5000)) waiting = port->waiting();
    // The extra pause lets late bytes arrive, so the next check also proves that the count stays
    // at the limit.
    usleep(50000);
    EXPECT_EQ(port->waiting(), 2048) << c.keepNewest;
    EXPECT_TRUE(port->takeOverflow()) << c.keepNewest;
    // Taking the overflow clears it, so one loss is reported once.
    EXPECT_FALSE(port->takeOverflow()) << c.keepNewest;
    EXPECT_EQ(port->readAll(), c.kept) << c.keepNewest;
    EXPECT_EQ(port->waiting(), 0) << c.keepNewest;
    close(slave);
  }
}

TEST(Ports, LinesArriveOnTheirTimeline) {
  double now = 0;
  // The clock is captured by reference; assigning `now` is all it takes to move the port's time.
  LinesPort port(2048, [&now] { return now; });
  port.setText("first\r\nsecond\n@5 late one\nafter\n@2.5 early\n@x not a time\n");
  struct Step {
    double at;
    std::string bytes;
  };
  // A line without a time comes 0.1 s after the one before it, and any line end becomes CR. "@2.5
  // early" is already past when its turn comes, so it shares 5.1 with "after". "@x" is no valid
  // time, so that line is kept whole and follows at 5.2.
  const Step steps[] = {
      {0.05, ""},          {0.1, "first\r"},         {0.15, ""}, {0.2, "second\r"}, {4.99, ""},
      {5.0, "late one\r"}, {5.1, "after\rearly\r"},  // an earlier time arrives in file order
      {5.15, ""},          {5.2, "@x not a time\r"},
  };
  for (const Step& s : steps) {
    now = s.at;
    EXPECT_EQ(port.readAll(), s.bytes) << s.at;
  }
  EXPECT_FALSE(port.takeOverflow());
}

TEST(Ports, LinesBeyondTheBufferAreLost) {
  double now = 0;
  LinesPort port(10, [&now] { return now; });
  // The first line takes 9 bytes with its CR, leaving room for just the "a" of the second. The
  // rest is dropped for good, but the line due at 2 still arrives once the buffer has been read.
  port.setText("@1 12345678\n@1 abcdef\n@2 x\n");
  now = 1;
  EXPECT_EQ(port.waiting(), 10);
  EXPECT_TRUE(port.takeOverflow());
  EXPECT_FALSE(port.takeOverflow());
  EXPECT_EQ(port.readAll(), "12345678\ra");
  now = 2;
  EXPECT_EQ(port.readAll(), "x\r");
}

TEST(Ports, PortMapDecidesWhatOpens) {
  test::TempDir dir;
  dir.write("in.txt", "hello\n");
  HeadlessPlatform::Options o;
  // Names match in either case and with or without the colon, both here and in `open`.
  o.ports = {{"COM1", "lines:" + dir.file("in.txt")},
             {"com2:", "null"},
             {"COM3", "lines:" + dir.file("missing.txt")},
             {"COM4", "bogus"}};
  HeadlessPlatform p(o);
  std::string error;
  auto com1 = p.ports().open("COM1:", 9600, 2048, error);
  ASSERT_NE(com1, nullptr) << error;
  EXPECT_NE(p.ports().open("COM2:", 4800, 1024, error), nullptr);
  struct Bad {
    std::string name, error;
  };
  for (const Bad& b : {Bad{"COM3:", "cannot read"}, Bad{"COM4:", "bad target"},
                       Bad{"COM5:", "bad port name"}, Bad{"LPT1:", "bad port name"}}) {
    // Cleared so that a message left by the previous case can't satisfy this one.
    error.clear();
    EXPECT_EQ(p.ports().open(b.name, 9600, 2048, error), nullptr) << b.name;
    EXPECT_NE(error.find(b.error), std::string::npos) << b.name << ": " << error;
  }
  HeadlessPlatform none;
  // With an empty map COM1 is still a valid name, so the error differs from the one for COM5 or
  // LPT1.
  EXPECT_EQ(none.ports().open("COM1:", 9600, 2048, error), nullptr);
  EXPECT_EQ(error, "no device for COM1");

  p.simClock().sleep(0.1);
  EXPECT_EQ(com1->readAll(), "hello\r");
}

TEST(Ports, SimAlonePlaysTheDemoTrafficOfTheHome) {
  test::TempDir home;
  home.write("DEMO/TRAFFIC.TXT", "@2 W3ABC>TOKA:>from the demo\n");
  HeadlessPlatform::Options o;
  o.home = home.path().string();
  // A bare "sim" names no file; the traffic comes from DEMO/TRAFFIC.TXT under the home directory.
  o.ports = {{"COM1", "sim"}};
  HeadlessPlatform p(o);
  std::string error;
  auto tnc = p.ports().open("COM1:", 9600, 2048, error);
  ASSERT_NE(tnc, nullptr) << error;
  p.simClock().sleep(3);
  EXPECT_NE(tnc->readAll().find("W3ABC>TOKA:>from the demo\r"), std::string::npos);
}

TEST(Ports, LinesFileOverItsBoundIsRefused) {
  test::TempDir dir;
  // 11 characters of header, 1012 of filler and the line end make 1024 bytes; 16 * 1024 such lines
  // are 16,777,216 bytes, exactly the limit, which is inclusive.
  std::string line = "W1AW>APRS:>" + std::string(1012, 'x') + "\n";  // 1 KB
  std::string big;
  for (int i = 0; i < 16 * 1024; ++i) big += line;
  dir.write("exact.txt", big);  // 16 MB: still taken
  dir.write("big.txt", big + "W1AW>APRS:>one line more\n");
  HeadlessPlatform::Options o;
  o.ports = {{"COM1", "lines:" + dir.file("exact.txt")}, {"COM2", "lines:" + dir.file("big.txt")}};
  HeadlessPlatform p(o);
  std::string error;
  EXPECT_NE(p.ports().open("COM1:", 9600, 2048, error), nullptr) << error;
  EXPECT_EQ(p.ports().open("COM2:", 9600, 2048, error), nullptr);
  EXPECT_EQ(error, dir.file("big.txt") + " is larger than 16 MB");
}

TEST(Ports, WritesAreLoggedWithTimeAndEscapes) {
  HeadlessPlatform::Options o;
  o.ports = {{"COM1", "null"}, {"COM2", "null"}};
  HeadlessPlatform p(o);
  std::string error;
  auto tnc = p.ports().open("COM1:", 9600, 2048, error);
  auto dev = p.ports().open("COM2:", 4800, 1024, error);
  tnc->write("\x03");
  p.simClock().sleep(1.234);
  tnc->write("conv\r\n");
  dev->write("\x1b[A\x7f\x80 ok");
  // Both ports share one log in order of writing, and times are shown with two decimals, so 1.234
  // appears as 1.23.
  EXPECT_EQ(p.txLog().lines(), (std::vector<std::string>{"0.00 COM1 ^C", "1.23 COM1 conv<CR><LF>",
                                                         "1.23 COM2 <ESC>[A<DEL><x80> ok"}));
}

TEST(Ports, EscapesEveryControlCharacter) {
  // The length is passed because the text starts with a NUL. Each caret letter is the code plus
  // 64: 0x1c gives 0x5c, the backslash.
  EXPECT_EQ(EscapeBytes(std::string("\0\x01\x07\x08\x09\x1a\x1c\x1f", 8)), "^@^A^G^H^I^Z^\\^_");
  EXPECT_EQ(EscapeBytes("plain text, 123"), "plain text, 123");
}

TEST(Ports, ModemLinesAreKeptOnPortsWithoutThem) {
  HeadlessPlatform::Options o;
  o.ports = {{"COM1", "null"}};
  HeadlessPlatform p(o);
  std::string error;
  auto port = p.ports().open("COM1:", 9600, 2048, error);
  port->setDtr(false);
  EXPECT_FALSE(port->dtr());
  // RTS has not been set yet, so this checks that it starts on and that changing DTR leaves it
  // alone.
  EXPECT_TRUE(port->rts());
  port->setDtr(true);
  port->setRts(false);
  EXPECT_TRUE(port->dtr());
  EXPECT_FALSE(port->rts());
}

}  // namespace
}  // namespace toka
