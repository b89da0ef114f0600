// A listening TCP socket on 127.0.0.1 for the gpsd port tests: accepts a
// client, reads what it sends and answers as gpsd would.
#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace toka::testing {

// Polls the condition every 10 ms for at most the given seconds.
inline bool WaitFor(const std::function<bool()>& ready, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (ready()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return ready();
}

class LocalServer {
 public:
  // port 0: any free port.
  explicit LocalServer(int port = 0) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int one = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    ok_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd_, 4) == 0;
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  ~LocalServer() {
    closeClient();
    ::close(fd_);
  }
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  bool ok() const { return ok_; }
  int port() const { return port_; }

  // Waits for a client while pump() runs (the port connects from there).
  bool accept(const std::function<void()>& pump, double seconds = 5) {
    return WaitFor(
        [&] {
          pump();
          pollfd p{fd_, POLLIN, 0};
          if (::poll(&p, 1, 0) <= 0) return false;
          client_ = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
          return client_ >= 0;
        },
        seconds);
  }
  // What the client sent up to the first line end, waiting a little.
  std::string request(double seconds = 2) {
    std::string got;
    WaitFor(
        [&] {
          char buf[256];
          pollfd p{client_, POLLIN, 0};
          while (::poll(&p, 1, 0) > 0) {
            ssize_t n = ::recv(client_, buf, sizeof buf, 0);
            if (n <= 0) break;
            got.append(buf, static_cast<std::size_t>(n));
          }
          return got.find('\n') != std::string::npos;
        },
        seconds);
    return got;
  }
  void send(const std::string& text) { ::send(client_, text.data(), text.size(), MSG_NOSIGNAL); }
  void closeClient() {
    if (client_ >= 0) ::close(client_);
    client_ = -1;
  }

 private:
  int fd_ = -1;
  int client_ = -1;
  int port_ = 0;
  bool ok_ = false;
};

}  // namespace toka::testing
