// KISS TNCs through the real binary: a KISS peer of the test on TCP (a
// software modem, which also drops and comes back) and on a pty (a serial
// KISS TNC). The peer speaks bytes as such a modem does; what the program
// sends arrives as UI frames.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/kiss/Ax25.h"
#include "platform/kiss/Kiss.h"
#include "support/Peers.h"
#include "system/SystemRun.h"

namespace toka {
namespace {

using namespace std::chrono_literals;
using test::RunToka;
using test::ScratchHome;
using test::Section;
using test::TxStream;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::string Bytes(std::initializer_list<int> list) {
  std::string out;
  for (int b : list) out += static_cast<char>(b);
  return out;
}

// W1AW-7>TOKA,WA3FL-3*:!3910.00N/07710.00W-<FEND>modem, as a modem puts it
// on the KISS port: FEND, data command of port 0, escaped frame, FEND.
const std::string kFromModem =
    Bytes({0xC0, 0x00,                                //
           0xA8, 0x9E, 0x96, 0x82, 0x40, 0x40, 0xE0,  // TOKA
           0xAE, 0x62, 0x82, 0xAE, 0x40, 0x40, 0x6E,  // W1AW-7
           0xAE, 0x82, 0x66, 0x8C, 0x98, 0x40, 0xE7,  // WA3FL-3, repeated, last
           0x03, 0xF0}) +
    "!3910.00N/07710.00W-" + Bytes({0xDB, 0xDC}) + "modem" + Bytes({0xC0});

// The same station report from a second station, for after a reconnect.
std::string SecondStation() {
  std::string f = kFromModem;
  f[9 + 3] = static_cast<char>('B' << 1);  // W1AB-7
  return f;
}

// Frames the program sent, from the bytes the peer read.
std::vector<Ax25Frame> Frames(const std::string& bytes) {
  std::vector<Ax25Frame> out;
  KissUnframer u([&out](std::string_view data) {
    Ax25Frame f;
    if (DecodeAx25(data, f)) out.push_back(f);
  });
  u.feed(bytes);
  return out;
}

// The keys that send one converse line through the TNC terminal.
const std::string kSendLine = "OCTK{Enter}toka kiss test{Enter}{Esc}";

void ExpectOurLine(const std::vector<Ax25Frame>& frames) {
  std::size_t found = 0;
  for (const Ax25Frame& f : frames) {
    if (f.info != "toka kiss test") continue;
    ++found;
    EXPECT_EQ(MonitorLine(f), "N0CALL>TOKA,RELAY:toka kiss test");
    EXPECT_EQ(f.control, 0x03);
    EXPECT_EQ(f.pid, 0xF0);
  }
  EXPECT_EQ(found, 1u) << frames.size() << " frames";
}

TEST(SystemKiss, SerialKissTncOnAPtyIsATextTncToTheProgram) {
  ScratchHome h;
  test::PtyDevice modem(h.file("kiss-tnc"));
  std::string heard;
  std::thread peer([&] {
    std::this_thread::sleep_for(2s);
    modem.send(kFromModem);
    heard = modem.receive(1 << 20, 12000);
  });
  std::string keys = " --keys '{wait 5}" + kSendLine + "'";
  int rc = RunToka("--home " + h.home() + " --port COM1=kiss-serial:" + modem.path() + ":9600" +
                   keys + " --state-dump " + h.file("s.txt") + " --tx-log " + h.file("kiss.log"));
  modem.unplug();  // ends the peer's read
  peer.join();
  ASSERT_EQ(rc, 0);
  EXPECT_TRUE(Has(Section(h.read("s.txt"), "PLIST"), "W1AW-7    ")) << h.read("s.txt");
  ExpectOurLine(Frames(heard));

  // The program cannot tell: it writes exactly what it writes to the
  // simulated text TNC.
  ScratchHome text;
  ASSERT_EQ(RunToka("--home " + text.home() + " --port COM1=sim" + keys + " --tx-log " +
                    text.file("sim.log")),
            0);
  std::string stream = TxStream(text.read("sim.log"));
  EXPECT_TRUE(Has(stream, "K<CR>toka kiss test<CR>")) << stream;
  EXPECT_EQ(TxStream(h.read("kiss.log")), stream);
}

TEST(SystemKiss, SoftwareModemOnTcpThatDropsIsReconnected) {
  ScratchHome h;
  test::TcpServer modem;
  std::string heard;
  bool back = false;
  std::thread peer([&] {
    if (!modem.accept(20000)) return;
    std::this_thread::sleep_for(2s);
    modem.send(kFromModem);
    std::this_thread::sleep_for(1s);
    modem.stop();
    std::this_thread::sleep_for(1500ms);
    modem.restart();
    back = modem.accept(15000);
    std::this_thread::sleep_for(1s);
    modem.send(SecondStation().substr(0, 10));  // in two pieces, as TCP may
    std::this_thread::sleep_for(100ms);
    modem.send(SecondStation().substr(10));
    heard = modem.receive(1 << 20, 15000);
  });
  int rc =
      RunToka("--home " + h.home() + " --port COM1=kiss:127.0.0.1:" + std::to_string(modem.port()) +
                  " --keys '{wait 14}" + kSendLine + "' --state-dump " + h.file("s.txt"),
              h.file("err.txt"));
  peer.join();
  ASSERT_EQ(rc, 0);
  EXPECT_TRUE(back) << "no reconnect";
  std::string plist = Section(h.read("s.txt"), "PLIST");
  EXPECT_TRUE(Has(plist, "W1AW-7    ")) << plist;
  EXPECT_TRUE(Has(plist, "W1AB-7    ")) << "heard after the reconnect: " << plist;
  ExpectOurLine(Frames(heard));
  EXPECT_TRUE(Has(h.read("err.txt"), " - trying again")) << h.read("err.txt");
}

}  // namespace
}  // namespace toka
