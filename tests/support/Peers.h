// The far ends of real ports, played by a test: a TCP server on the loopback
// interface and a pseudo-terminal whose slave side the program opens as a
// device path. Both can go away and come back.
#pragma once

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "platform/Platform.h"

namespace toka::test {

// Bytes from a descriptor until want bytes came or waitMs passed.
inline std::string ReadFor(int fd, std::size_t want, int waitMs) {
  std::string got;
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  while (got.size() < want && std::chrono::steady_clock::now() < end) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 10) <= 0) continue;
    char buf[4096];
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, static_cast<std::size_t>(n));
  }
  return got;
}

// What a port received, polling briefly (a real port is asynchronous).
inline std::string ReadSome(SerialPort& port, std::size_t want) {
  std::string got;
  for (int i = 0; i < 200 && got.size() < want; ++i) {
    got += port.readAll();
    if (got.size() < want) usleep(5000);
  }
  return got;
}

inline void WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

class TcpServer {
 public:
  // port 0: any free port (see port()).
  explicit TcpServer(int port = 0) { listen(port); }
  ~TcpServer() { stop(); }
  int port() const { return port_; }
  // Waits for the program to connect; false when it did not within waitMs.
  bool accept(int waitMs) {
    pollfd p{listener_, POLLIN, 0};
    if (::poll(&p, 1, waitMs) <= 0) return false;
    client_ = ::accept(listener_, nullptr, nullptr);
    return client_ >= 0;
  }
  void send(const std::string& bytes) { WriteAll(client_, bytes); }
  std::string receive(std::size_t want, int waitMs) { return ReadFor(client_, want, waitMs); }
  // Drops the connection and stops listening: the server is gone.
  void stop() {
    if (client_ >= 0) ::close(client_);
    if (listener_ >= 0) ::close(listener_);
    client_ = listener_ = -1;
  }
  // Listens again on the same port.
  void restart() { listen(port_); }

 private:
  void listen(int port) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int one = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(listener_, 4);
    socklen_t len = sizeof a;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  int listener_ = -1;
  int client_ = -1;
  int port_ = 0;
};

// A pseudo-terminal: the test holds the master, the program opens the
// slave through a fixed link name (as /dev/serial/by-id names a USB device).
class PtyDevice {
 public:
  explicit PtyDevice(std::string link) : link_(std::move(link)) { plugIn(); }
  ~PtyDevice() { unplug(); }
  const std::string& path() const { return link_; }
  int master() const { return master_; }
  void plugIn() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    grantpt(master_);
    unlockpt(master_);
    std::string slave = ptsname(master_);
    int fd = ::open(slave.c_str(), O_RDWR | O_NOCTTY);
    termios t{};
    tcgetattr(fd, &t);
    cfmakeraw(&t);
    tcsetattr(fd, TCSANOW, &t);
    ::close(fd);
    ::unlink(link_.c_str());
    [[maybe_unused]] int rc = ::symlink(slave.c_str(), link_.c_str());
  }
  // The device goes away: its slave side hangs up and the name is gone.
  void unplug() {
    if (master_ >= 0) ::close(master_);
    master_ = -1;
    ::unlink(link_.c_str());
  }
  void send(const std::string& bytes) { WriteAll(master_, bytes); }
  std::string receive(std::size_t want, int waitMs) { return ReadFor(master_, want, waitMs); }

 private:
  std::string link_;
  int master_ = -1;
};

}  // namespace toka::test
