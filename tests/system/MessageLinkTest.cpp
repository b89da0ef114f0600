// Two stations talking: two toka processes, kept to the wall clock, each
// with its TNC port on a loopback TCP connection to a relay here that plays
// the radio link. The relay passes what one station sends in converse mode
// to the other as a monitor line from that station.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>

#include "system/SystemRun.h"

namespace toka {
namespace {

using test::ScratchHome;
using test::Section;

// A listening socket on 127.0.0.1 with a port of the system's choosing.
int Listen(int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::listen(fd, 1) != 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
    return -1;
  port = ntohs(a.sin_port);
  return fd;
}

// One end of the link: a TNC that enters command mode on Ctrl-C and
// converse mode on "conv", and turns every converse line into a packet.
struct Side {
  std::string call;
  int fd = -1;
  bool converse = false;
  std::string line;
  // Packets completed by these bytes, as monitor lines.
  std::vector<std::string> take(const std::string& bytes) {
    std::vector<std::string> packets;
    for (char c : bytes) {
      if (c == 3) {
        converse = false;
        line.clear();
      } else if (c == '\r') {
        if (converse) {
          packets.push_back(call + ">TOKA,RELAY*:" + line + "\r");
        } else if (line.rfind("conv", 0) == 0) {
          converse = true;
        }
        line.clear();
      } else if (c != '\n') {
        line += c;
      }
    }
    return packets;
  }
};

int Accept(int listener) {
  pollfd p{listener, POLLIN, 0};
  if (::poll(&p, 1, 10000) <= 0) return -1;
  return ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
}

// Relays between the two sides until both programs have ended.
void Relay(Side (&sides)[2], std::future<int> (&runs)[2]) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < end) {
    pollfd p[2] = {{sides[0].fd, POLLIN, 0}, {sides[1].fd, POLLIN, 0}};
    ::poll(p, 2, 50);
    for (int i = 0; i < 2; ++i) {
      if (!(p[i].revents & (POLLIN | POLLHUP))) continue;
      char buf[512];
      const ssize_t n = ::read(sides[i].fd, buf, sizeof buf);
      if (n <= 0) continue;
      for (const std::string& packet : sides[i].take(std::string(buf, n)))
        (void)!::write(sides[1 - i].fd, packet.data(), packet.size());
    }
    if (runs[0].wait_for(std::chrono::seconds(0)) == std::future_status::ready &&
        runs[1].wait_for(std::chrono::seconds(0)) == std::future_status::ready)
      return;
  }
}

TEST(SystemMessageLink, MessageShowsAsAcknowledgedOnTheSender) {
  ScratchHome sender, receiver;
  receiver.setLine("CFIG66a.TOK", 1,
                   "W1ABC     011200 @011200/3900.50N/07702.50W-000/000Other station");
  receiver.setLine("CFIG66a.TOK", 2, "W1ABC     011200 @011200/other demo station");
  int ports[2] = {0, 0};
  int listeners[2] = {Listen(ports[0]), Listen(ports[1])};
  ASSERT_GE(listeners[0], 0);
  ASSERT_GE(listeners[1], 0);
  auto args = [&](const ScratchHome& h, int port, const std::string& keys) {
    return "--home " + h.home() +
           " --real-time --run-for 8 --port COM1=tcp:127.0.0.1:" + std::to_string(port) +
           " --state-dump " + h.file("s.txt") + keys;
  };
  auto run = [](std::string a) { return test::RunToka(a); };
  std::future<int> runs[2] = {
      std::async(std::launch::async, run,
                 args(sender, ports[0], " --keys '{wait 3}SW1ABC{Enter}meet at six?{Enter}'")),
      std::async(std::launch::async, run, args(receiver, ports[1], "")),
  };
  Side sides[2];
  sides[0].call = "N0CALL";
  sides[1].call = "W1ABC";
  sides[0].fd = Accept(listeners[0]);
  sides[1].fd = Accept(listeners[1]);
  ASSERT_GE(sides[0].fd, 0);
  ASSERT_GE(sides[1].fd, 0);
  Relay(sides, runs);
  EXPECT_EQ(runs[0].get(), 0);
  EXPECT_EQ(runs[1].get(), 0);
  for (int fd : {sides[0].fd, sides[1].fd, listeners[0], listeners[1]}) ::close(fd);

  EXPECT_NE(Section(receiver.read("s.txt"), "INCOMING").find("1|N0CALL   :meet at six?{1|"),
            std::string::npos)
      << receiver.read("s.txt");
  EXPECT_NE(Section(sender.read("s.txt"), "OUTGOING").find("1|W1ABC    *ACK* at six?{1|"),
            std::string::npos)
      << Section(sender.read("s.txt"), "OUTGOING");
}

}  // namespace
}  // namespace toka
