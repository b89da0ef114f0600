// A serial port for the fuzz targets: bytes arrive when the harness says
// so, into a receive buffer of fixed size that loses what does not fit
// (and reports that once, as a real port does).
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace toka::fuzz {

class FuzzPort : public SerialPort {
 public:
  explicit FuzzPort(std::size_t capacity) : capacity_(capacity) {}

  void arrive(std::string_view bytes) {
    const std::size_t room = capacity_ - buffer_.size();
    if (bytes.size() > room) overflow_ = true;
    buffer_.append(bytes.substr(0, room));
  }
  std::size_t buffered() const { return buffer_.size(); }

  int waiting() override { return static_cast<int>(buffer_.size()); }
  std::string read(int n) override {
    const std::size_t take = n > 0 ? std::min(buffer_.size(), static_cast<std::size_t>(n)) : 0;
    std::string out = buffer_.substr(0, take);
    buffer_.erase(0, take);
    return out;
  }
  std::string readAll() override { return read(static_cast<int>(buffer_.size())); }
  void write(std::string_view bytes) override { written_ += bytes.size(); }
  bool dtr() const override { return dtr_; }
  bool rts() const override { return rts_; }
  void setDtr(bool on) override { dtr_ = on; }
  void setRts(bool on) override { rts_ = on; }
  bool takeOverflow() override {
    const bool was = overflow_;
    overflow_ = false;
    return was;
  }

 private:
  std::size_t capacity_;
  std::string buffer_;
  std::size_t written_ = 0;
  bool overflow_ = false;
  bool dtr_ = true, rts_ = true;
};

}  // namespace toka::fuzz
