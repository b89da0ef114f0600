#include "platform/common/FdPort.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace toka {
namespace {

// Most bytes taken from the descriptor on one poll.
constexpr std::size_t kMaxPump = 8192;

speed_t BaudCode(int baud) {
  switch (baud) {
    case 300:
      return B300;
    case 600:
      return B600;
    case 1200:
      return B1200;
    case 2400:
      return B2400;
    case 4800:
      return B4800;
    case 19200:
      return B19200;
    case 38400:
      return B38400;
    case 57600:
      return B57600;
    case 115200:
      return B115200;
    default:
      return B9600;
  }
}

bool SetRaw(int fd, int baud, std::string& error) {
  termios t{};
  if (tcgetattr(fd, &t) != 0) {
    error = std::string("not a serial port: ") + std::strerror(errno);
    return false;
  }
  cfmakeraw(&t);
  t.c_cflag &= ~(CSTOPB | PARENB | CRTSCTS | CSIZE);
  t.c_cflag |= CS8 | CLOCAL | CREAD;
  t.c_iflag &= ~(IXON | IXOFF | IXANY);
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  cfsetispeed(&t, BaudCode(baud));
  cfsetospeed(&t, BaudCode(baud));
  if (tcsetattr(fd, TCSANOW, &t) != 0) {
    error = std::string("cannot set line: ") + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

FdPort::FdPort(int fd, int receiveBuffer, bool modemLines, std::shared_ptr<PortFds> fds)
    : BufferedPort(receiveBuffer), fd_(fd), modemLines_(modemLines), fds_(std::move(fds)) {
  if (fds_) fds_->fds.insert(fd_);
}

FdPort::~FdPort() {
  if (fds_) fds_->fds.erase(fd_);
  ::close(fd_);
}

void FdPort::pump() {
  char buf[1024];
  std::size_t taken = 0;
  while (taken < kMaxPump) {
    ssize_t n = ::read(fd_, buf, sizeof buf);
    if (n <= 0) break;  // nothing waiting (EAGAIN), closed, or an error
    receive(std::string_view(buf, static_cast<std::size_t>(n)));
    taken += static_cast<std::size_t>(n);
  }
}

void FdPort::write(std::string_view bytes) {
  std::size_t done = 0;
  int stalls = 0;
  while (done < bytes.size() && stalls < 5) {
    ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EINTR) break;
    pollfd p{fd_, POLLOUT, 0};
    ::poll(&p, 1, 20);  // a slow line: wait a little, never forever
    ++stalls;
  }
}

bool FdPort::modemBit(int bit) const {
  if (!modemLines_) return bit == TIOCM_DTR ? dtr_ : rts_;
  int bits = 0;
  if (ioctl(fd_, TIOCMGET, &bits) != 0) return bit == TIOCM_DTR ? dtr_ : rts_;
  return (bits & bit) != 0;
}

void FdPort::setModemBit(int bit, bool on) {
  (bit == TIOCM_DTR ? dtr_ : rts_) = on;
  if (!modemLines_) return;
  int bits = 0;
  if (ioctl(fd_, TIOCMGET, &bits) != 0) return;
  bits = on ? bits | bit : bits & ~bit;
  ioctl(fd_, TIOCMSET, &bits);
}

bool FdPort::dtr() const {
  return modemBit(TIOCM_DTR);
}
bool FdPort::rts() const {
  return modemBit(TIOCM_RTS);
}
void FdPort::setDtr(bool on) {
  setModemBit(TIOCM_DTR, on);
}
void FdPort::setRts(bool on) {
  setModemBit(TIOCM_RTS, on);
}

std::unique_ptr<FdPort> OpenDevicePort(const std::string& path, int baud, int receiveBuffer,
                                       std::shared_ptr<PortFds> fds, std::string& error) {
  int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = path + ": " + std::strerror(errno);
    return nullptr;
  }
  if (!SetRaw(fd, baud, error)) {
    ::close(fd);
    error = path + ": " + error;
    return nullptr;
  }
  return std::make_unique<FdPort>(fd, receiveBuffer, true, std::move(fds));
}

std::unique_ptr<FdPort> OpenTcpPort(const std::string& host, const std::string& port,
                                    int receiveBuffer, std::shared_ptr<PortFds> fds,
                                    std::string& error) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  int rc = getaddrinfo(host.c_str(), port.c_str(), &hints, &found);
  if (rc != 0) {
    error = host + ":" + port + ": " + gai_strerror(rc);
    return nullptr;
  }
  int fd = -1;
  for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
    fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    if (::connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
      error = host + ":" + port + ": " + std::strerror(errno);
      ::close(fd);
      fd = -1;
    }
  }
  freeaddrinfo(found);
  if (fd < 0) return nullptr;
  int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  return std::make_unique<FdPort>(fd, receiveBuffer, false, std::move(fds));
}

std::unique_ptr<FdPort> OpenPtyPort(const std::string& com, int receiveBuffer,
                                    std::shared_ptr<PortFds> fds, std::string& error,
                                    std::string* slaveName) {
  int fd = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 || grantpt(fd) != 0 || unlockpt(fd) != 0) {
    error = std::string("pty: ") + std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return nullptr;
  }
  char name[128] = {0};
  if (ptsname_r(fd, name, sizeof name) != 0) {
    error = "pty: no slave name";
    ::close(fd);
    return nullptr;
  }
  // Raw on the slave side too, so that bytes pass unchanged both ways.
  int slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (slave >= 0) {
    termios t{};
    if (tcgetattr(slave, &t) == 0) {
      cfmakeraw(&t);
      tcsetattr(slave, TCSANOW, &t);
    }
    ::close(slave);
  }
  std::fprintf(stderr, "%s: pty %s\n", com.c_str(), name);
  if (slaveName) *slaveName = name;
  return std::make_unique<FdPort>(fd, receiveBuffer, false, std::move(fds));
}

}  // namespace toka
