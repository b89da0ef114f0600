// The device port fed by a running gpsd ("gpsd", "gpsd:HOST",
// "gpsd:HOST:PORT"; default 127.0.0.1:2947). It connects without blocking,
// asks gpsd for NMEA, passes every sentence on unchanged and connects again
// when gpsd goes away. When its receive buffer is full the oldest whole
// sentences make room, so a slow reader always finds the newest fix.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/common/PortSet.h"
#include "platform/common/StreamAddress.h"

namespace toka {

// gpsd's output cut into lines: the receiver's sentences ("$...") are kept
// as they came, line end included, within a capacity that drops the oldest
// whole sentences first; JSON reports and overlong lines are dropped.
class SentenceBuffer {
 public:
  explicit SentenceBuffer(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}
  void take(std::string_view text);
  // Starts a new line (after a reconnect).
  void newLine();
  std::size_t size() const { return buffer_.size(); }
  std::size_t capacity() const { return capacity_; }
  std::string read(std::size_t n);

 private:
  void keep(const std::string& line);

  std::size_t capacity_;
  std::string line_;       // text of the line being received
  bool skipLine_ = false;  // the line being received is too long and dropped
  std::string buffer_;     // whole sentences waiting to be read
};

class GpsdPort : public SerialPort {
 public:
  using Clock = std::chrono::steady_clock;
  using Address = StreamAddress;

  GpsdPort(std::vector<Address> addresses, int receiveBuffer, std::shared_ptr<PortFds> fds);
  ~GpsdPort() override;

  int waiting() override;
  std::string read(int n) override;
  std::string readAll() override;
  void write(std::string_view) override {}  // gpsd takes nothing for the receiver here
  bool dtr() const override { return dtr_; }
  bool rts() const override { return rts_; }
  void setDtr(bool on) override { dtr_ = on; }
  void setRts(bool on) override { rts_ = on; }
  bool takeOverflow() override { return false; }

  bool connected() const { return state_ == State::Watching; }
  // Connections made so far (the first one included).
  int connections() const { return connections_; }

 private:
  enum class State { Idle, Connecting, Watching };

  void pump();
  void startConnect();
  void checkConnect();
  void readSocket();
  void drop();

  std::vector<Address> addresses_;
  std::size_t nextAddress_ = 0;
  SentenceBuffer sentences_;
  std::shared_ptr<PortFds> fds_;
  int fd_ = -1;
  State state_ = State::Idle;
  Clock::time_point since_{};  // start of the connect, or of the wait after a drop
  bool dtr_ = true, rts_ = true;
  int connections_ = 0;
};

// Splits a gpsd target into host and port; false when it is not one.
bool ParseGpsdTarget(const std::string& target, std::string& host, std::string& port);

// Resolves the host once (at opening); nullptr with a reason when the
// target is malformed or the host unknown. gpsd need not be running yet.
std::unique_ptr<GpsdPort> OpenGpsdPort(const std::string& target, int receiveBuffer,
                                       std::shared_ptr<PortFds> fds, std::string& error);

}  // namespace toka
