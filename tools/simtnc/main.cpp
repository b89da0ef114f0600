// simtnc: the simulated TNC on a pseudo-terminal or a local TCP port, for
// running the program (or a terminal program) against a TNC without radio.
// Every packet the TNC transmits is logged on stdout.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/common/SimProgram.h"
#include "platform/sim/SimTnc.h"

namespace {

// Runs one simulated TNC behind either a pseudo-terminal or a loopback TCP socket, all from a
// single poll loop. Each pass waits up to 20 ms, advances the TNC to the local clock, feeds it the
// bytes that arrived, then passes its output to the line and logs newly sent packets. The signal
// handler only sets a flag, which the loop tests once per pass. The descriptor in use is `line`,
// with -1 for no peer; in TCP mode it comes and goes while the listener stays open.
volatile sig_atomic_t stopping = 0;

void Stop(int) {
  stopping = 1;
}

struct Options {
  int tcpPort = 0;
  std::string traffic;
  toka::SimTncOptions tnc;
};

void Usage() {
  std::fprintf(stderr,
               "usage: simtnc [--tcp PORT] [--traffic FILE] [--dialect common|aea|kam]\n"
               "              [--seed N] [--echo-chance 0..1]\n"
               "Without --tcp the TNC sits on a new pseudo-terminal whose name is printed.\n");
}

bool ParseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (arg == "--help" || arg == "-h") return false;
    // Past the help switches each option takes a value, so a trailing option without one is
    // rejected before its name is looked at.
    if (!value) return false;
    ++i;
    if (arg == "--tcp") {
      o.tcpPort = std::atoi(value);
      if (o.tcpPort <= 0 || o.tcpPort > 65535) return false;
    } else if (arg == "--traffic") {
      o.traffic = value;
    } else if (arg == "--dialect") {
      std::string d = value;
      if (d == "aea") {
        o.tnc.dialect = toka::TncDialect::Aea;
      } else if (d == "kam") {
        o.tnc.dialect = toka::TncDialect::Kam;
      } else if (d == "common") {
        o.tnc.dialect = toka::TncDialect::Common;
      } else {
        return false;
      }
    } else if (arg == "--seed") {
      o.tnc.seed = static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10));
    } else if (arg == "--echo-chance") {
      o.tnc.echoChance = std::atof(value);
    } else {
      return false;
    }
  }
  return true;
}

// Seconds since local midnight, like the program's clock.
std::string ClockText(double clock) {
  // The fraction is dropped and hours wrap at 24: 3725.9 gives "01:02:05".
  int s = static_cast<int>(clock);
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600 % 24, s / 60 % 60, s % 60);
  return text;
}

int OpenPty(int& slave) {
  std::string name;
  const int master = toka::OpenRawPty(slave, name);
  if (master >= 0) std::printf("simtnc: TNC on %s\n", name.c_str());
  return master;
}

int Listen(int port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  int on = 1;
  // Lets a restarted simulator bind the port again while old connections still linger in
  // TIME_WAIT.
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  // Bound to the loopback address, so other machines cannot connect.
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 1) != 0) {
    close(fd);
    return -1;
  }
  std::printf("simtnc: TNC on 127.0.0.1:%d\n", port);
  return fd;
}

void LogSent(const toka::SimTnc& tnc, std::uint64_t& logged) {
  // The count is a running total, while the list may hold fewer packets than that. With 12 sent, 9
  // logged and 5 held, fresh is 3 and printing starts at index 2; if fresh reaches the list size,
  // the whole list is printed.
  std::uint64_t fresh = tnc.sentCount() - logged;
  const auto& sent = tnc.sent();
  std::size_t first = fresh >= sent.size() ? 0 : sent.size() - static_cast<std::size_t>(fresh);
  for (std::size_t i = first; i < sent.size(); ++i) {
    std::printf("%s %s %s\n", ClockText(sent[i].clock).c_str(), sent[i].beacon ? "BCN" : "TX ",
                sent[i].line().c_str());
  }
  logged = tnc.sentCount();
  if (fresh) std::fflush(stdout);
}

// Writes what it can; a peer that does not read loses bytes, like a serial line.
void Send(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (fd >= 0 && done < bytes.size()) {
    ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
    // A pseudo-terminal is not a socket, so send() fails with ENOTSOCK there and the same bytes go
    // out through write() instead.
    if (n < 0 && errno == ENOTSOCK) n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseArgs(argc, argv, options)) {
    Usage();
    return 2;
  }
  toka::SimTnc tnc(options.tnc);
  tnc.advance(toka::LocalClockSeconds());
  if (!options.traffic.empty()) {
    std::ifstream in(options.traffic, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "simtnc: cannot read %s\n", options.traffic.c_str());
      return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    tnc.setTraffic(toka::ParseTraffic(text.str()), toka::kTrafficSpacing);
  }

  signal(SIGINT, Stop);
  signal(SIGTERM, Stop);
  // With SIGPIPE ignored, writing to a peer that has gone returns an error to Send instead of
  // ending the process.
  signal(SIGPIPE, SIG_IGN);
  // The slave side is held until exit, so the master sees no hang-up when the program at the other
  // end closes its own descriptor.
  int slave = -1, listener = -1, line = -1;
  if (options.tcpPort) {
    listener = Listen(options.tcpPort);
    if (listener < 0) {
      std::perror("simtnc: listen");
      return 1;
    }
  } else {
    line = OpenPty(slave);
    if (line < 0) {
      std::perror("simtnc: pseudo-terminal");
      return 1;
    }
  }
  std::fflush(stdout);

  std::uint64_t logged = 0;
  char buffer[4096];
  while (!stopping) {
    pollfd fds[2];
    int count = 0;
    if (line >= 0) fds[count++] = {line, POLLIN, 0};
    // The listener is polled only while nobody is connected, which keeps the TNC to one peer at a
    // time.
    if (listener >= 0 && line < 0) fds[count++] = {listener, POLLIN, 0};
    poll(fds, static_cast<nfds_t>(count), 20);
    tnc.advance(toka::LocalClockSeconds());
    for (int i = 0; i < count; ++i) {
      if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      if (fds[i].fd == listener) {
        line = accept(listener, nullptr, nullptr);
        if (line >= 0) std::printf("simtnc: connected\n");
        // The new connection was not in this pass's poll set; it is read from the next pass on.
        continue;
      }
      ssize_t n = ::read(line, buffer, sizeof buffer);
      if (n > 0) {
        tnc.input(std::string_view(buffer, static_cast<std::size_t>(n)));
      } else if (listener >= 0 && (n == 0 || errno != EAGAIN)) {
        close(line);
        line = -1;
        std::printf("simtnc: disconnected\n");
      }
    }
    // Output is taken even without a peer; Send ignores a descriptor of -1, so those bytes are
    // dropped.
    Send(line, tnc.takeOutput());
    LogSent(tnc, logged);
  }
  if (line >= 0) close(line);
  if (slave >= 0) close(slave);
  if (listener >= 0) close(listener);
  return 0;
}
