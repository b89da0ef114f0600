// Base of the ports: a bounded receive buffer that loses what does not fit,
// the new bytes or with keepNewest the oldest (and says so once through
// takeOverflow), and DTR/RTS flags. Subclasses
// fill the buffer from their source in pump().
#pragma once

#include <deque>
#include <string>

#include "platform/Platform.h"

namespace toka {

class BufferedPort : public SerialPort {
 public:
  explicit BufferedPort(int receiveBuffer) : capacity_(receiveBuffer > 0 ? receiveBuffer : 1) {}

  int waiting() override;
  std::string read(int n) override;
  std::string readAll() override;
  void write(std::string_view) override {}
  bool dtr() const override { return dtr_; }
  bool rts() const override { return rts_; }
  void setDtr(bool on) override { dtr_ = on; }
  void setRts(bool on) override { rts_ = on; }
  bool takeOverflow() override;
  void keepNewest() override { keepNewest_ = true; }

 protected:
  // Moves newly arrived bytes into the buffer through receive().
  virtual void pump() {}
  // Stores what fits; the rest is lost and marks the overflow.
  void receive(std::string_view bytes);
  std::size_t room() const { return capacity_ - buffer_.size(); }

  bool dtr_ = true, rts_ = true;

 private:
  std::size_t capacity_;
  std::deque<char> buffer_;
  bool overflow_ = false;
  bool keepNewest_ = false;
};

// Hears nothing, accepts every write.
class NullPort : public BufferedPort {
 public:
  using BufferedPort::BufferedPort;
};

}  // namespace toka
