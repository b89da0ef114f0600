// Real ports whose far end goes away and comes back: a device path (a pty
// behind a link name), a TCP server and the program's own pty.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/common/FdPort.h"
#include "support/Peers.h"
#include "support/TempDir.h"

namespace toka {
namespace {

// One kind of far end, driven by the test.
struct FarEnd {
  std::function<std::unique_ptr<FdPort>(FdPort::Now, std::string&)> open;
  std::function<void()> attach;  // after the port opened or came back
  std::function<void(const std::string&)> send;
  std::function<std::string(std::size_t)> receive;
  std::function<void()> goAway, comeBack;
};

// Runs the same life through a far end: bytes both ways, a hang-up that
// leaves nothing to listen to, refused retries, the return.
void Life(const char* name, FarEnd far, std::shared_ptr<PortFds> fds) {
  SCOPED_TRACE(name);
  double now = 100;
  std::string error;
  auto port = far.open([&now] { return now; }, error);
  ASSERT_TRUE(port) << error;
  far.attach();
  ASSERT_TRUE(port->attached()) << port->linkError();
  EXPECT_EQ(port->linkError(), "");
  far.send("first\r");
  EXPECT_EQ(test::ReadSome(*port, 6), "first\r");
  port->write("to far\r");
  EXPECT_EQ(far.receive(7), "to far\r");

  far.goAway();
  // Writes into a connection the far end closed: no SIGPIPE, no error.
  for (int i = 0; i < 3; ++i, usleep(20000)) port->write("unheard\r");
  for (int i = 0; i < 100 && port->attached(); ++i) usleep(5000);
  EXPECT_FALSE(port->attached());
  EXPECT_NE(port->linkError(), "");
  EXPECT_TRUE(fds->fds.empty()) << "a hung-up descriptor would wake the idle wait at once";
  EXPECT_EQ(port->readAll(), "");
  port->write("lost\r");  // nobody to hear it; must not fail

  now += 1;
  EXPECT_FALSE(port->attached());
  far.comeBack();
  now += FdPort::kRetrySeconds;
  for (int i = 0; i < 100 && !port->attached(); ++i) usleep(5000);
  far.attach();
  ASSERT_TRUE(port->attached()) << port->linkError();
  EXPECT_EQ(fds->fds.count(port->fd()), 1u);
  far.send("again\r");
  EXPECT_EQ(test::ReadSome(*port, 6), "again\r");
  port->write("back\r");
  EXPECT_EQ(far.receive(5), "back\r");
}

TEST(Reconnect, DevicePathIsOpenedAgainWhenTheDeviceReturns) {
  test::TempDir dir;
  auto fds = std::make_shared<PortFds>();
  test::PtyDevice device(dir.file("tnc"));
  FarEnd far;
  far.open = [&](FdPort::Now now, std::string& error) {
    return OpenDevicePort(device.path(), 9600, 2048, fds, error, now);
  };
  far.attach = [] {};
  far.send = [&](const std::string& b) { device.send(b); };
  far.receive = [&](std::size_t n) { return device.receive(n, 1000); };
  far.goAway = [&] { device.unplug(); };
  far.comeBack = [&] { device.plugIn(); };
  Life("device path", far, fds);
}

TEST(Reconnect, TcpServerIsConnectedAgainWhenItListensAgain) {
  auto fds = std::make_shared<PortFds>();
  test::TcpServer server;
  FarEnd far;
  far.open = [&](FdPort::Now now, std::string& error) {
    return OpenTcpPort("127.0.0.1", std::to_string(server.port()), 2048, fds, error, now);
  };
  far.attach = [&] { server.accept(1000); };
  far.send = [&](const std::string& b) { server.send(b); };
  far.receive = [&](std::size_t n) { return server.receive(n, 1000); };
  far.goAway = [&] { server.stop(); };
  far.comeBack = [&] { server.restart(); };
  Life("tcp", far, fds);
}

TEST(Reconnect, OwnPtyWaitsForTheNextProgramOnItsSlaveSide) {
  auto fds = std::make_shared<PortFds>();
  std::string slaveName;
  int slave = -1;
  FarEnd far;
  far.open = [&](FdPort::Now now, std::string& error) {
    auto port = OpenPtyPort("COM1", 2048, fds, error, &slaveName, now);
    EXPECT_FALSE(port && port->attached()) << "nothing on the slave side yet";
    slave = ::open(slaveName.c_str(), O_RDWR | O_NOCTTY);
    return port;
  };
  far.attach = [] {};
  far.send = [&](const std::string& b) { test::WriteAll(slave, b); };
  far.receive = [&](std::size_t n) { return test::ReadFor(slave, n, 1000); };
  far.goAway = [&] { ::close(slave); };
  far.comeBack = [&] { slave = ::open(slaveName.c_str(), O_RDWR | O_NOCTTY); };
  Life("pty", far, fds);
  ::close(slave);
}

TEST(Reconnect, MissingAtOpeningTimeGivesAPortThatKeepsTrying) {
  test::TempDir dir;
  auto fds = std::make_shared<PortFds>();
  double now = 0;
  std::string error;
  auto port = OpenDevicePort(dir.file("nothing"), 9600, 2048, fds, error, [&now] { return now; });
  ASSERT_TRUE(port);
  EXPECT_NE(error.find(dir.file("nothing") + ": No such file"), std::string::npos) << error;
  EXPECT_FALSE(port->attached());
  EXPECT_TRUE(fds->fds.empty());
  test::PtyDevice device(dir.file("nothing"));
  now += FdPort::kRetrySeconds - 0.5;
  EXPECT_FALSE(port->attached()) << "retries wait their time";
  now += 1;
  EXPECT_TRUE(port->attached());

  int closedPort = test::TcpServer().port();  // listened once, nobody there now
  auto tcp = OpenTcpPort("127.0.0.1", std::to_string(closedPort), 2048, fds, error);
  ASSERT_TRUE(tcp);
  EXPECT_NE(error.find("refused"), std::string::npos) << error;
  EXPECT_FALSE(tcp->attached());
}

}  // namespace
}  // namespace toka
