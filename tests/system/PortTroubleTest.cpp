// Ports whose device is missing, through the real binary: a device that is
// not there at start, and a TCP TNC server that drops and comes back.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/Peers.h"
#include "system/SystemRun.h"

namespace toka {
namespace {

using test::RunToka;
using test::ScratchHome;
using test::Section;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(SystemPorts, MissingDeviceStaysVisibleAfterTheMapIsDrawn) {
  ScratchHome h;
  ASSERT_EQ(RunToka("--home " + h.home() + " --port COM1=/dev/nonexistent --keys '{wait 3}{text " +
                        h.file("t.txt") + "}'",
                    h.file("err.txt")),
            0);
  std::string screen = h.read("t.txt");
  EXPECT_TRUE(Has(screen, " COM1: /dev/nonexistent: No such file or directory")) << screen;
  EXPECT_TRUE(Has(screen, "|noTNC|")) << screen;
  EXPECT_TRUE(Has(screen, "Track Memory is")) << "taken after the map redraw: " << screen;
  EXPECT_EQ(h.read("err.txt"), "toka: COM1: /dev/nonexistent: No such file or directory\n");
}

TEST(SystemPorts, TcpTncThatDropsIsReconnectedAndHeardAgain) {
  ScratchHome h;
  test::TcpServer server;
  std::thread peer([&server] {
    using namespace std::chrono_literals;
    if (!server.accept(20000)) return;
    std::this_thread::sleep_for(1500ms);  // past the start-up flush
    server.send("W1AW>TOKA,WIDE*:!3910.00N/07710.00W-before the drop\r\n");
    std::this_thread::sleep_for(1000ms);
    server.stop();
    std::this_thread::sleep_for(1500ms);
    server.restart();
    if (!server.accept(10000)) return;
    std::this_thread::sleep_for(2500ms);  // the TNC is set up again first
    server.send("K2XYZ>TOKA,WIDE*:!3920.00N/07650.00W-after the drop\r\n");
  });
  int rc =
      RunToka("--home " + h.home() + " --port COM1=tcp:127.0.0.1:" + std::to_string(server.port()) +
                  " --run-for 14 --state-dump " + h.file("s.txt"),
              h.file("err.txt"));
  peer.join();
  EXPECT_EQ(rc, 0);
  std::string plist = Section(h.read("s.txt"), "PLIST");
  EXPECT_TRUE(Has(plist, "W1AW ")) << plist;
  EXPECT_TRUE(Has(plist, "K2XYZ ")) << plist;
  std::string errors = h.read("err.txt");
  // Closed or reset, as the far end left it; said once.
  std::string lost = "toka: COM1: 127.0.0.1:" + std::to_string(server.port()) + ": ";
  EXPECT_TRUE(Has(errors, lost)) << errors;
  EXPECT_EQ(errors.find(lost), errors.rfind(lost)) << errors;
  EXPECT_TRUE(Has(errors, " - trying again\n")) << errors;
}

}  // namespace
}  // namespace toka
