// The KISS port targets as the port map takes them.
#include <gtest/gtest.h>

#include "platform/headless/HeadlessPlatform.h"
#include "support/Peers.h"

namespace toka {
namespace {

// Targets go through the platform's port map, as the program opens them, so the error texts are
// checked along with the parsing.
TEST(KissTargets, HostPortDeviceAndBaud) {
  test::TcpServer modem;
  std::string port = std::to_string(modem.port());
  struct Case {
    std::string target;
    bool opens;         // a port comes back (attached or still trying)
    std::string error;  // part of the reason, "" for none
  };
  // An unreachable peer still gives a port, with the reason in error; only a malformed target
  // gives none. The rows without a port number show the default 8001 in that reason, and they
  // count on nothing listening there.
  const std::vector<Case> cases = {
      {"kiss:127.0.0.1:" + port, true, ""},
      {"kiss:[127.0.0.1]:" + port, true, ""},
      {"kiss:127.0.0.1", true, "127.0.0.1:8001: "},
      {"kiss:[::1]", true, "::1:8001: "},
      {"kiss-serial:/dev/nonexistent", true, "/dev/nonexistent: No such file"},
      {"kiss-serial:/dev/nonexistent:1200", true, "/dev/nonexistent: No such file"},
      {"kiss:", false, "bad target kiss: (kiss:HOST[:PORT])"},
      {"kiss::8001", false, "bad target"},
      {"kiss-serial:ttyUSB0", false, "bad target kiss-serial:ttyUSB0 (kiss-serial:DEVICE[:BAUD])"},
      {"tcp:127.0.0.1", false, "bad target tcp:127.0.0.1 (tcp:HOST:PORT)"},
  };
  for (const Case& c : cases) {
    HeadlessPlatform::Options o;
    o.ports = {{"COM1", c.target}};
    HeadlessPlatform p(o);
    std::string error;
    auto opened = p.ports().open("COM1:", 9600, 2048, error);
    EXPECT_EQ(opened != nullptr, c.opens) << c.target << ": " << error;
    if (c.error.empty()) {
      EXPECT_EQ(error, "") << c.target;
      ASSERT_TRUE(opened && opened->attached()) << c.target;
      // Two rows connect to this one server, so each connection is taken before the next row
      // starts.
      modem.accept(1000);
    } else {
      // Only part of the text is compared, as the system's own wording may follow.
      EXPECT_NE(error.find(c.error), std::string::npos) << c.target << ": " << error;
    }
  }
}

}  // namespace
}  // namespace toka
