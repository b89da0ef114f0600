/*
 * Feeds a port from a gpsd connection that advances only when the port is used: waiting and read
 * call pump, which steps through Idle, Connecting and Watching. Received text goes through
 * SentenceBuffer, which cuts it into lines and holds the sentences until they are read. A failure
 * in any state ends in drop, which returns to Idle and starts the retry delay. The descriptor is
 * in PortFds only while Watching, so a pending connect moves on only through those calls.
 */
#include "platform/common/GpsdPort.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace toka {
namespace {

constexpr const char* kDefaultHost = "127.0.0.1";
constexpr const char* kDefaultPort = "2947";
constexpr const char* kWatch = "?WATCH={\"enable\":true,\"nmea\":true}\n";
constexpr auto kConnectTimeout = std::chrono::seconds(3);
constexpr auto kRetryDelay = std::chrono::seconds(1);
constexpr std::size_t kMaxLine = 1024;   // longer lines are not sentences
constexpr std::size_t kMaxPump = 65536;  // most bytes taken from gpsd on one look
constexpr std::size_t kMaxAddresses = 8;

// Returns true only when the whole text went out. Each of the 20 tries either sends something or
// waits up to 10 ms, so a blocked socket holds the caller for about 200 ms at most.
bool SendAll(int fd, std::string_view text) {
  std::size_t done = 0;
  for (int tries = 0; done < text.size() && tries < 20; ++tries) {
    ssize_t n = ::send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
      return false;
    } else {
      pollfd p{fd, POLLOUT, 0};
      ::poll(&p, 1, 10);
    }
  }
  return done == text.size();
}

}  // namespace

bool ParseGpsdTarget(const std::string& target, std::string& host, std::string& port) {
  // Set first, so that forms without a port keep the default. Both outputs are overwritten even
  // when the result is false.
  host = kDefaultHost;
  port = kDefaultPort;
  if (target == "gpsd") return true;
  if (target.rfind("gpsd:", 0) != 0) return false;
  std::string rest = target.substr(5);
  if (!rest.empty() && rest.front() == '[') {  // [IPv6]:PORT
    // For "gpsd:[::1]:2948" the bracket closes at index 4, which gives host "::1" and leaves
    // ":2948". Empty brackets (close == 1) are refused.
    std::size_t close = rest.find(']');
    if (close == std::string::npos || close == 1) return false;
    host = rest.substr(1, close - 1);
    rest = rest.substr(close + 1);
    if (rest.empty()) return true;
    if (rest.front() != ':' || rest.size() == 1) return false;
    port = rest.substr(1);
  } else {
    std::size_t colon = rest.find(':');
    host = rest.substr(0, colon);
    if (colon != std::string::npos) port = rest.substr(colon + 1);
    // A second colon means an IPv6 address without brackets: "fe80::1" would split into "fe80" and
    // ":1", so it is refused.
    if (host.empty() || port.empty() || port.find(':') != std::string::npos) return false;
  }
  return port.find_first_not_of("0123456789") == std::string::npos && port.size() <= 5;
}

std::unique_ptr<GpsdPort> OpenGpsdPort(const std::string& target, int receiveBuffer,
                                       std::shared_ptr<PortFds> fds, std::string& error) {
  std::string host, port;
  if (!ParseGpsdTarget(target, host, port)) {
    error = "bad target " + target + " (gpsd, gpsd:HOST or gpsd:HOST:PORT)";
    return nullptr;
  }
  std::vector<StreamAddress> addresses = ResolveStream(host, port, kMaxAddresses, error);
  // startConnect indexes the list and takes a remainder by its size, so a port must not be made
  // with no address.
  if (addresses.empty()) return nullptr;
  return std::make_unique<GpsdPort>(std::move(addresses), receiveBuffer, std::move(fds));
}

GpsdPort::GpsdPort(std::vector<Address> addresses, int receiveBuffer, std::shared_ptr<PortFds> fds)
    : addresses_(std::move(addresses)),
      sentences_(receiveBuffer > 0 ? static_cast<std::size_t>(receiveBuffer) : 1),
      fds_(std::move(fds)) {
  startConnect();
}

GpsdPort::~GpsdPort() {
  drop();
}

int GpsdPort::waiting() {
  pump();
  return static_cast<int>(sentences_.size());
}

std::string GpsdPort::read(int n) {
  pump();
  // A negative n would turn into a huge count in the cast, so it is raised to 0 first.
  return sentences_.read(static_cast<std::size_t>(std::max(n, 0)));
}

std::string GpsdPort::readAll() {
  // Asks for the capacity, not the current size, because the pump inside read may still add
  // sentences.
  return read(static_cast<int>(sentences_.capacity()));
}

void GpsdPort::pump() {
  // These are separate tests, not alternatives, so one call can start a connect, see it finish and
  // read the first data.
  if (state_ == State::Idle && Clock::now() - since_ >= kRetryDelay) startConnect();
  if (state_ == State::Connecting) checkConnect();
  if (state_ == State::Watching) readSocket();
}

// A non-blocking connect to the next address; checkConnect sees it finish.
void GpsdPort::startConnect() {
  since_ = Clock::now();
  const Address& a = addresses_[nextAddress_];
  // Moves on before the outcome is known, so each new attempt takes the next address: with two,
  // the order is 0, 1, 0.
  nextAddress_ = (nextAddress_ + 1) % addresses_.size();
  fd_ = ::socket(a.addr.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  // The state is still Idle and since_ was just set, so the next attempt waits for the retry
  // delay.
  if (fd_ < 0) return;
  int rc = ::connect(fd_, reinterpret_cast<const sockaddr*>(&a.addr), a.len);
  if (rc != 0 && errno != EINPROGRESS) {
    drop();
    return;
  }
  state_ = State::Connecting;
  checkConnect();
}

void GpsdPort::checkConnect() {
  pollfd p{fd_, POLLOUT, 0};
  if (::poll(&p, 1, 0) <= 0) {
    if (Clock::now() - since_ >= kConnectTimeout) drop();
    return;
  }
  int err = 0;
  socklen_t len = sizeof err;
  // The order matters: SO_ERROR must show that the connect succeeded before the request is sent.
  if (getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0 || !SendAll(fd_, kWatch)) {
    drop();
    return;
  }
  state_ = State::Watching;
  ++connections_;
  // Drops a line cut off by the old connection, which would otherwise be joined to the first text
  // of the new one. Whole sentences already waiting stay.
  sentences_.newLine();
  if (fds_) fds_->fds.insert(fd_);
}

void GpsdPort::readSocket() {
  char buf[4096];
  std::size_t taken = 0;
  // Sixteen full reads of 4096 bytes reach the limit; the rest stays in the socket for the next
  // pump.
  while (taken < kMaxPump) {
    ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
    if (n > 0) {
      sentences_.take(std::string_view(buf, static_cast<std::size_t>(n)));
      taken += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    drop();  // gpsd closed the connection, or it broke
    return;
  }
}

// Closes the socket; the next connect is tried after the retry delay.
void GpsdPort::drop() {
  if (fd_ >= 0) {
    // Taken out before the close, while the number still belongs to this socket.
    if (fds_) fds_->fds.erase(fd_);
    ::close(fd_);
  }
  fd_ = -1;
  state_ = State::Idle;
  since_ = Clock::now();
}

// gpsd sends one report per line: JSON objects, which stay here, and the
// receiver's sentences, which go on as they came (line end included).
void SentenceBuffer::take(std::string_view text) {
  for (char c : text) {
    if (!skipLine_) line_ += c;
    // The 1025th character of a line trips this; the rest is then skipped up to its line end,
    // where newLine resumes collecting.
    if (line_.size() > kMaxLine) {
      line_.clear();
      skipLine_ = true;
    }
    if (c != '\n') continue;
    if (!skipLine_ && !line_.empty() && line_[0] == '$') keep(line_);
    newLine();
  }
}

void SentenceBuffer::newLine() {
  line_.clear();
  skipLine_ = false;
}

std::string SentenceBuffer::read(std::size_t n) {
  std::string out = buffer_.substr(0, std::min(n, buffer_.size()));
  buffer_.erase(0, out.size());
  return out;
}

void SentenceBuffer::keep(const std::string& line) {
  // A sentence that could not fit even in an empty buffer is dropped before anything is evicted
  // for it.
  if (line.size() > capacity_) return;
  // With capacity 100, 90 bytes waiting and a new sentence of 30, dropping an oldest one of 40
  // leaves 50, and the new one brings it to 80.
  while (buffer_.size() + line.size() > capacity_) {
    std::size_t end = buffer_.find('\n');
    buffer_.erase(0, end == std::string::npos ? buffer_.size() : end + 1);
  }
  buffer_ += line;
}

}  // namespace toka
