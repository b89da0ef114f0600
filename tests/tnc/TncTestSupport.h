// A station on the headless platform with scripted ports in place of the
// TNC and device ports: bytes arrive at given clock times and every write
// is kept.
#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "control/App.h"
#include "platform/headless/HeadlessPlatform.h"

namespace toka::testing {

class ScriptedPort : public SerialPort {
 public:
  explicit ScriptedPort(Clock& clock) : clock_(clock) {}

  // Bytes that reach the receive buffer after the given seconds from now.
  void arrive(const std::string& bytes, double after = 0) {
    pending_.push_back({clock_.timer() + after, bytes});
  }
  std::string written() const {
    std::string all;
    for (const auto& w : writes) all += w;
    return all;
  }

  int waiting() override {
    pump();
    return static_cast<int>(buffer_.size());
  }
  std::string read(int n) override {
    pump();
    std::string out = buffer_.substr(0, static_cast<std::size_t>(std::max(n, 0)));
    buffer_.erase(0, out.size());
    return out;
  }
  std::string readAll() override { return read(waiting()); }
  void write(std::string_view bytes) override { writes.emplace_back(bytes); }
  bool dtr() const override { return dtr_; }
  bool rts() const override { return rts_; }
  void setDtr(bool on) override { dtr_ = on; }
  void setRts(bool on) override { rts_ = on; }
  bool takeOverflow() override { return std::exchange(overflow, false); }
  bool attached() override { return !away; }
  std::string linkError() override { return away ? "/dev/ttyUSB0: hung up" : ""; }

  std::vector<std::string> writes;
  bool away = false;      // the device behind the port is gone
  bool overflow = false;  // reported once by the next takeOverflow

 private:
  struct Chunk {
    double at;
    std::string bytes;
  };
  void pump() {
    while (!pending_.empty() && pending_.front().at <= clock_.timer()) {
      buffer_ += pending_.front().bytes;
      pending_.pop_front();
    }
  }
  Clock& clock_;
  std::deque<Chunk> pending_;
  std::string buffer_;
  bool dtr_ = true, rts_ = true;
};

struct PortStation {
  explicit PortStation(const std::string& keys = "") : platform(Options(keys)), app(platform) {
    auto p = std::make_unique<ScriptedPort>(platform.clock());
    tnc = p.get();
    app.tnc.tncPort = std::move(p);
    auto d = std::make_unique<ScriptedPort>(platform.clock());
    device = d.get();
    app.tnc.devicePort = std::move(d);
    app.lists.plist[0] = std::string("N0CALL-9  ") + std::string(70, ' ');
    // The map cursor mid-screen, where a map redraw leaves it.
    app.map.view.cursorX = 320;
    app.map.view.cursorY = 175;
  }
  static HeadlessPlatform::Options Options(const std::string& keys) {
    HeadlessPlatform::Options o;
    o.keys = keys;
    return o;
  }
  double now() { return platform.clock().timer(); }

  HeadlessPlatform platform;
  App app;
  ScriptedPort* tnc = nullptr;
  ScriptedPort* device = nullptr;
};

}  // namespace toka::testing
