// The gpsd device port against a local stand-in for gpsd: the request it
// sends, the sentences it passes on, and its reconnects.
#include <gtest/gtest.h>

#include "platform/common/GpsdPort.h"
#include "platform/gpsd/LocalServer.h"

namespace toka {
namespace {

using testing::LocalServer;
using testing::WaitFor;

// The closing newline counts: request() collects until it sees one, and the tests compare the
// whole text.
const std::string kWatch = "?WATCH={\"enable\":true,\"nmea\":true}\n";
const std::string kGga =
    "$GNGGA,000941.00,4404.13387,N,12118.85628,W,1,12,1.01,1144.8,M,-21.4,M,,*4D\r\n";
const std::string kRmc = "$GNRMC,000941.00,A,4404.13387,N,12118.85628,W,0.029,,100117,,,A*7D\r\n";

// A port is expected even when nothing listens at the address yet, which
// StartsBeforeGpsdAndNeverBlocks relies on.
std::unique_ptr<GpsdPort> Open(int port, int buffer = 1024) {
  std::string error;
  auto p = OpenGpsdPort("gpsd:127.0.0.1:" + std::to_string(port), buffer, nullptr, error);
  EXPECT_TRUE(p) << error;
  return p;
}

TEST(GpsdPort, Targets) {
  struct Case {
    std::string target;
    bool ok;
    std::string host, port;
  } cases[] = {
      {"gpsd", true, "127.0.0.1", "2947"},
      {"gpsd:gps.local", true, "gps.local", "2947"},
      {"gpsd:10.0.0.5:3000", true, "10.0.0.5", "3000"},
      {"gpsd:[::1]:2948", true, "::1", "2948"},
      {"gpsd:[::1]", true, "::1", "2947"},
      {"gpsd:", false, "", ""},
      {"gpsd:host:", false, "", ""},
      {"gpsd:host:12ab", false, "", ""},
      {"gpsd:host:1:2", false, "", ""},
      {"gpsd:[::1", false, "", ""},
      {"gpsdx", false, "", ""},
  };
  for (const auto& c : cases) {
    std::string host, port;
    EXPECT_EQ(ParseGpsdTarget(c.target, host, port), c.ok) << c.target;
    if (c.ok) {
      EXPECT_EQ(host, c.host) << c.target;
      EXPECT_EQ(port, c.port) << c.target;
    }
  }
  // A malformed target gives no port but a reason, unlike an unreachable one, which still gives a
  // port that keeps trying.
  std::string error;
  EXPECT_FALSE(OpenGpsdPort("gpsd:host:", 1024, nullptr, error));
  EXPECT_NE(error.find("bad target"), std::string::npos);
}

TEST(GpsdPort, AsksForNmeaAndPassesOnlySentences) {
  LocalServer server;
  ASSERT_TRUE(server.ok());
  auto port = Open(server.port());
  ASSERT_TRUE(server.accept([&] { port->waiting(); }));
  EXPECT_EQ(server.request(), kWatch);
  // JSON reports are mixed in with both kinds of line end, and the RMC sentence is split after 20
  // bytes, so the port must join pieces from separate reads.
  server.send("{\"class\":\"VERSION\",\"release\":\"3.22\"}\r\n" + kGga +
              "{\"class\":\"WATCH\",\"enable\":true}\n" + kRmc.substr(0, 20));
  server.send(kRmc.substr(20));
  // waiting() has to reach exactly the size of the two sentences; a JSON byte let through would
  // make it overshoot and the wait fail.
  ASSERT_TRUE(
      WaitFor([&] { return port->waiting() == static_cast<int>((kGga + kRmc).size()); }, 3));
  EXPECT_EQ(port->read(1000), kGga + kRmc);
  EXPECT_TRUE(port->connected());
}

TEST(GpsdPort, ConnectsAgainWhenGpsdComesBack) {
  LocalServer server;
  ASSERT_TRUE(server.ok());
  auto port = Open(server.port());
  ASSERT_TRUE(server.accept([&] { port->waiting(); }));
  server.request();
  // Only the accepted socket closes. The listening one stays open, so the port can reach the same
  // number again.
  server.closeClient();  // gpsd went away
  // waiting() comes first in the condition because the port does its work in that call;
  // connected() then tells the result.
  ASSERT_TRUE(WaitFor([&] { return port->waiting() == 0 && !port->connected(); }, 3));
  ASSERT_TRUE(server.accept([&] { port->waiting(); }));
  // The request must go out on each new connection, since a restarted gpsd knows nothing of the
  // earlier one.
  EXPECT_EQ(server.request(), kWatch);
  server.send(kGga);
  EXPECT_TRUE(WaitFor([&] { return port->waiting() == static_cast<int>(kGga.size()); }, 3));
  EXPECT_EQ(port->connections(), 2);
}

TEST(GpsdPort, StartsBeforeGpsdAndNeverBlocks) {
  int free = 0;
  {
    LocalServer probe;  // a port nobody listens on once it closes
    free = probe.port();
  }
  auto port = Open(free);
  const auto start = std::chrono::steady_clock::now();
  // 200 calls within 500 ms leave 2.5 ms for each on average, so a connect that waits would show.
  for (int i = 0; i < 200; ++i) EXPECT_EQ(port->waiting(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  LocalServer server(free);  // gpsd starts later
  ASSERT_TRUE(server.ok());
  ASSERT_TRUE(server.accept([&] { port->waiting(); }));
  EXPECT_EQ(server.request(), kWatch);
}

// Each sentence is 7 + 1 + 40 + 2 = 50 bytes, so ten make 500 and at most four fit in the buffer
// of 200.
TEST(GpsdPort, FullBufferKeepsTheNewestWholeSentences) {
  LocalServer server;
  ASSERT_TRUE(server.ok());
  auto port = Open(server.port(), 200);
  ASSERT_TRUE(server.accept([&] { port->waiting(); }));
  server.request();
  std::string last;
  for (int i = 0; i < 10; ++i) {
    last = "$GPXXX," + std::to_string(i) + std::string(40, 'x') + "\r\n";
    server.send(last);
  }
  server.send(std::string(5000, 'y') + "\n");  // an overlong line is dropped
  ASSERT_TRUE(WaitFor(
      [&] {
        port->waiting();
        return port->connected();
      },
      1));
  // The wait above ends at the first connected pass, which doesn't prove that all was received;
  // the pause lets the rest arrive.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const std::string got = port->read(1000);
  ASSERT_FALSE(got.empty());
  EXPECT_LE(got.size(), 200u);
  // A leading '$' shows that the oldest sentences were dropped whole and not cut in the middle.
  EXPECT_EQ(got.front(), '$');
  EXPECT_TRUE(got.ends_with(last));
  EXPECT_EQ(got.find('y'), std::string::npos);
}

}  // namespace
}  // namespace toka
