/*
 * Moves bytes between one descriptor and a buffered port by polling on demand. The open functions
 * at the end fill an FdLink and hand it over with the first descriptor; from then on pump passes
 * waiting bytes to receive, and pump and write both turn a lost far end into hangUp. The next pump
 * then calls retry, which uses link_.open or, where that is empty, looks for the slave side to
 * return. fd_ and away_ together tell whether the port is usable, and listen keeps PortFds in step
 * with them.
 */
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
#include <chrono>
#include <cstdio>
#include <cstring>

#include "platform/common/StreamAddress.h"

namespace toka {
namespace {

// Most bytes taken from the descriptor on one poll.
constexpr std::size_t kMaxPump = 8192;
// Longest wait for a TCP connection: at opening time, and on a retry from
// the main loop (which must not stall).
constexpr int kFirstConnectMs = 2000;
constexpr int kRetryConnectMs = 250;

// A rate outside the table falls back to 9600 without an error, so 14400 opens the line at 9600.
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

// tcgetattr doubles as the test for a terminal: a plain file fails there and the caller gets the
// reason.
bool SetRaw(int fd, int baud, std::string& error) {
  termios t{};
  if (tcgetattr(fd, &t) != 0) {
    error = std::string("not a serial port: ") + std::strerror(errno);
    return false;
  }
  cfmakeraw(&t);
  // CSIZE is a mask over the size bits, so it is cleared before CS8 is set. CLOCAL ignores the
  // carrier line, so a device that does not raise it can still be read.
  t.c_cflag &= ~(CSTOPB | PARENB | CRTSCTS | CSIZE);
  t.c_cflag |= CS8 | CLOCAL | CREAD;
  t.c_iflag &= ~(IXON | IXOFF | IXANY);
  // With both at zero a read returns at once, with 0 bytes when nothing waits; pump relies on this
  // to end its loop.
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

int OpenDevice(const std::string& path, int baud, std::string& error) {
  // O_NONBLOCK keeps the open itself from waiting for a carrier, and O_NOCTTY keeps the device
  // from becoming the program's controlling terminal.
  int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = path + ": " + std::strerror(errno);
    return -1;
  }
  if (!SetRaw(fd, baud, error)) {
    ::close(fd);
    error = path + ": " + error;
    return -1;
  }
  return fd;
}

// Connects without blocking for longer than waitMs.
int ConnectOne(const StreamAddress& a, int waitMs, std::string& why) {
  int fd = ::socket(a.addr.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) {
    why = std::strerror(errno);
    return -1;
  }
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&a.addr), a.len) != 0) {
    // Copied at once, because poll and getsockopt below may overwrite errno.
    int err = errno;
    if (err == EINPROGRESS) {
      pollfd p{fd, POLLOUT, 0};
      int ready = ::poll(&p, 1, waitMs);
      socklen_t len = sizeof err;
      // POLLOUT also comes up when the connection was refused, so readiness alone proves nothing;
      // SO_ERROR then gives 0 for success or the real reason. A poll that fails counts as a
      // timeout too.
      if (ready <= 0) {
        err = ETIMEDOUT;
      } else if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) {
        err = errno;
      }
    }
    if (err != 0) {
      why = std::strerror(err);
      ::close(fd);
      return -1;
    }
  }
  int one = 1;
  // Small writes go out at once instead of being held back to be joined with later ones. The
  // result is ignored, since the connection works without it.
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  return fd;
}

int ConnectTcp(const std::string& host, const std::string& port, int waitMs, std::string& error) {
  constexpr std::size_t kMaxAddresses = 8;
  const std::vector<StreamAddress> found = ResolveStream(host, port, kMaxAddresses, error);
  int fd = -1;
  std::string why = "no address";
  // waitMs applies to each address in turn: two silent ones on a retry take about 2 x 250 = 500
  // ms. The loop ends at the first that connects, and why keeps the reason of the last that
  // failed.
  for (std::size_t i = 0; i < found.size() && fd < 0; ++i) fd = ConnectOne(found[i], waitMs, why);
  if (fd < 0 && !found.empty()) error = host + ":" + port + ": " + why;
  return fd;
}

}  // namespace

FdPort::FdPort(int fd, FdLink link, int receiveBuffer, std::shared_ptr<PortFds> fds, Now now)
    : BufferedPort(receiveBuffer),
      fd_(fd),
      link_(std::move(link)),
      fds_(std::move(fds)),
      now_(std::move(now)) {
  // live counts the port whether or not its descriptor is open, and the destructor takes the same
  // one off again.
  if (fds_) ++fds_->live;
  if (fd_ >= 0) {
    listen(true);
  } else {
    why_ = link_.label + ": not open";
    nextTry_ = this->now() + kRetrySeconds;
  }
}

FdPort::~FdPort() {
  if (fds_) --fds_->live;
  // Must come before the close: the system may give the same number to another descriptor, which a
  // stale entry would then stand for.
  listen(false);
  if (fd_ >= 0) ::close(fd_);
}

double FdPort::now() const {
  if (now_) return now_();
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void FdPort::listen(bool on) {
  // Does nothing without a descriptor, so callers set fd_ before listen(true) and clear it after
  // listen(false).
  if (!fds_ || fd_ < 0) return;
  if (on)
    fds_->fds.insert(fd_);
  else
    fds_->fds.erase(fd_);
}

// The far end went away: stop listening (a hung-up descriptor is always
// "ready", which would keep the idle wait from sleeping) and try again later.
void FdPort::hangUp(const std::string& why) {
  why_ = link_.label + ": " + (link_.open ? why : "nothing attached");
  nextTry_ = now() + kRetrySeconds;
  listen(false);
  if (!link_.open) {
    away_ = true;  // a pty master stays open for the next program
    return;
  }
  ::close(fd_);
  fd_ = -1;
}

void FdPort::retry() {
  if (!link_.open) {
    // A pty master hears of a new program on its slave side at once.
    pollfd p{fd_, POLLIN, 0};
    ::poll(&p, 1, 0);
    // POLLHUP stays up while no program holds the slave side. nextTry_ plays no part here, as the
    // check costs one poll without waiting.
    if (p.revents & POLLHUP) return;
    away_ = false;
    listen(true);
    return;
  }
  if (now() < nextTry_) return;
  // Set before the attempt, so a failure also waits: one tried at second 10 is not repeated before
  // second 13.
  nextTry_ = now() + kRetrySeconds;
  std::string error;
  int fd = link_.open(error, false);
  if (fd < 0) {
    // No label is added, because the open functions already begin their reasons with the path or
    // host.
    why_ = error;
    return;
  }
  fd_ = fd;
  listen(true);
  // The new descriptor knows nothing of the states asked for earlier or while the device was away,
  // so the stored ones are applied again. This needs fd_ to be set already.
  if (link_.modemLines) {
    setModemBit(TIOCM_DTR, dtr_);
    setModemBit(TIOCM_RTS, rts_);
  }
}

// Pumps first, so that the answer takes in a hang-up or a successful retry of this very moment.
bool FdPort::attached() {
  pump();
  return fd_ >= 0 && !away_;
}

void FdPort::pump() {
  if (fd_ < 0 || away_) retry();
  if (fd_ < 0 || away_) return;
  pollfd p{fd_, POLLIN, 0};
  if (::poll(&p, 1, 0) <= 0) return;
  char buf[1024];
  std::size_t taken = 0;
  // revents is not refreshed in the loop; a read that brings nothing ends it. Eight full reads of
  // 1024 bytes reach kMaxPump, and then the hang-up test below is put off to a later pump.
  while ((p.revents & POLLIN) && taken < kMaxPump) {
    ssize_t n = ::read(fd_, buf, sizeof buf);
    if (n > 0) {
      receive(std::string_view(buf, static_cast<std::size_t>(n)));
      taken += static_cast<std::size_t>(n);
      continue;
    }
    // A tty in raw mode reads 0 bytes when nothing waits; a socket only at its end.
    if (n == 0 && link_.socket) return hangUp("connection closed");
    if (n < 0 && errno != EAGAIN && errno != EINTR) return hangUp(std::strerror(errno));
    break;
  }
  // Bytes still waiting are read on the next pass before the hang-up counts.
  if (taken < kMaxPump && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) hangUp("hung up");
}

// A pty master takes writes even with nobody on the slave side; they would
// reach the next program there as stale bytes.
bool FdPort::slaveGone() const {
  if (link_.open) return false;
  pollfd p{fd_, POLLOUT, 0};
  return ::poll(&p, 1, 0) > 0 && (p.revents & POLLHUP);
}

void FdPort::write(std::string_view bytes) {
  if (fd_ >= 0 && !away_ && slaveGone()) hangUp("hung up");
  // The bytes are dropped, not queued for the next connection.
  if (fd_ < 0 || away_) return;  // nobody to hear it
  std::size_t done = 0;
  int stalls = 0;
  // stalls counts over the whole call and is not reset by progress, so the waits add up to at most
  // 5 x 20 = 100 ms. What is still unsent then is dropped.
  while (done < bytes.size() && stalls < 5) {
    // A socket whose far end closed must give EPIPE, not the signal that
    // would end the program.
    ssize_t n = link_.socket ? ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL)
                             : ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EINTR) return hangUp(std::strerror(errno));
    pollfd p{fd_, POLLOUT, 0};
    ::poll(&p, 1, 20);  // a slow line: wait a little, never forever
    ++stalls;
  }
}

// Asks the device for the line's real state and falls back on the stored one when there are no
// such lines, no descriptor or no answer. Any bit other than TIOCM_DTR is taken as RTS.
bool FdPort::modemBit(int bit) const {
  if (!link_.modemLines || fd_ < 0) return bit == TIOCM_DTR ? dtr_ : rts_;
  int bits = 0;
  if (ioctl(fd_, TIOCMGET, &bits) != 0) return bit == TIOCM_DTR ? dtr_ : rts_;
  return (bits & bit) != 0;
}

void FdPort::setModemBit(int bit, bool on) {
  (bit == TIOCM_DTR ? dtr_ : rts_) = on;
  // The wish is stored before this return, so a line set while the device is away takes effect
  // when retry reopens it.
  if (!link_.modemLines || fd_ < 0) return;
  // The lines are read, changed and written back as one set, so that changing DTR leaves RTS as it
  // was.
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
                                       std::shared_ptr<PortFds> fds, std::string& error,
                                       FdPort::Now now) {
  FdLink link;
  link.modemLines = true;
  link.label = path;
  // path and baud are captured by value, since the port calls this again long after the function
  // has returned.
  link.open = [path, baud](std::string& why, bool) { return OpenDevice(path, baud, why); };
  // Called before link is moved into the port. A failure is passed on as -1, which makes the port
  // start in its retry state.
  int fd = link.open(error, true);
  return std::make_unique<FdPort>(fd, std::move(link), receiveBuffer, std::move(fds),
                                  std::move(now));
}

std::unique_ptr<FdPort> OpenTcpPort(const std::string& host, const std::string& port,
                                    int receiveBuffer, std::shared_ptr<PortFds> fds,
                                    std::string& error, FdPort::Now now) {
  FdLink link;
  link.socket = true;
  link.label = host + ":" + port;
  link.open = [host, port](std::string& why, bool first) {
    return ConnectTcp(host, port, first ? kFirstConnectMs : kRetryConnectMs, why);
  };
  int fd = link.open(error, true);
  return std::make_unique<FdPort>(fd, std::move(link), receiveBuffer, std::move(fds),
                                  std::move(now));
}

std::unique_ptr<FdPort> OpenPtyPort(const std::string& com, int receiveBuffer,
                                    std::shared_ptr<PortFds> fds, std::string& error,
                                    std::string* slaveName, FdPort::Now now) {
  int fd = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  // The slave side cannot be opened until grantpt and unlockpt have succeeded, so they come before
  // any use of its name.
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
  // Failing here is not fatal: the port is still made, and the slave merely keeps its default line
  // settings.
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
  FdLink link;
  // link.open stays empty, and that is what marks a pty in hangUp, retry and slaveGone.
  link.label = name;
  return std::make_unique<FdPort>(fd, std::move(link), receiveBuffer, std::move(fds),
                                  std::move(now));
}

}  // namespace toka
