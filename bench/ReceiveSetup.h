// The receive path as the program runs it: a station started from a copy
// of the data folder in the headless backend (real framebuffer, simulated
// clock), its map shown, and a TNC port that hands out busy-channel traffic
// from tools/trafficgen as fast as it is read.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../tests/support/TempDir.h"
#include "TrafficGen.h"
#include "control/App.h"
#include "control/Control.h"
#include "platform/common/BufferedPort.h"
#include "platform/headless/HeadlessPlatform.h"

namespace toka::bench {

inline std::filesystem::path DataDir() {
  const char* dir = std::getenv("TOKA_DATA_DIR");
  return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(TOKA_SOURCE_DIR) / "data";
}

constexpr double kCorpusSeconds = 3600;

// An hour of a busy channel around the demo area: 400 extra stations
// (mobiles in all three report forms, telemetry stations, object owners,
// their messages and acknowledgements) over the demo mix, garbage included.
inline std::vector<std::string> BusyChannel() {
  trafficgen::Options o;
  o.seconds = kCorpusSeconds;
  o.crowd = 400;
  std::istringstream in(trafficgen::GenerateTraffic(o));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    const std::size_t blank = line.find(' ');
    lines.push_back(blank == std::string::npos ? line : line.substr(blank + 1));
  }
  return lines;
}

// The TNC port: `deliver` puts the next lines of the corpus, each ended by
// a carriage return, into the receive buffer; reads take from the buffer.
class CorpusPort : public NullPort {
 public:
  explicit CorpusPort(const std::vector<std::string>& lines) : NullPort(1) {
    for (const std::string& l : lines) {
      starts_.push_back(text_.size());
      text_ += l;
      text_ += '\r';
    }
    starts_.push_back(text_.size());
  }
  void deliver(int lines) {
    const std::size_t count = starts_.size() - 1;
    while (lines > 0) {
      const std::size_t n = std::min<std::size_t>(lines, count - next_);
      buffer_.append(text_, starts_[next_], starts_[next_ + n] - starts_[next_]);
      next_ = (next_ + n) % count;
      lines -= static_cast<int>(n);
    }
  }
  int waiting() override { return static_cast<int>(buffer_.size() - read_); }
  std::string read(int n) override {
    const std::size_t take = std::min<std::size_t>(std::max(n, 0), buffer_.size() - read_);
    std::string out = buffer_.substr(read_, take);
    read_ += take;
    if (read_ == buffer_.size()) buffer_.clear(), read_ = 0;
    return out;
  }
  std::string readAll() override { return read(waiting()); }

 private:
  std::string text_;
  std::vector<std::size_t> starts_;  // of each line, and the end of the last
  std::size_t next_ = 0;
  std::string buffer_;
  std::size_t read_ = 0;
};

// A started station whose TNC port is a CorpusPort.
class ReceivingStation {
 public:
  explicit ReceivingStation(const std::vector<std::string>& lines)
      : secondsPerLine_(kCorpusSeconds /
                        static_cast<double>(std::max<std::size_t>(lines.size(), 1))) {
    std::error_code ec;
    std::filesystem::copy(DataDir(), home_.path(), std::filesystem::copy_options::recursive, ec);
    if (ec) error_ = "cannot copy " + DataDir().string();
    HeadlessPlatform::Options o;
    o.home = home_.path().string();
    o.ports["COM1"] = "null";
    platform_ = std::make_unique<HeadlessPlatform>(o);
    app_ = std::make_unique<App>(*platform_);
    if (error_.empty() && !Startup(*app_)) error_ = "start-up failed";
    auto port = std::make_unique<CorpusPort>(lines);
    port_ = port.get();
    app_->tnc.tncPort = std::move(port);
    app_->settings.beepsOff = true;
    app_->settings.tncInUse = true;
    app_->settings.portMode = "TNC";
  }
  const std::string& error() const { return error_; }
  App& app() { return *app_; }
  HeadlessPlatform& platform() { return *platform_; }

  // Delivers lines to the port and runs main-loop passes while the pass
  // would read them (more than 9 bytes waiting); then the simulated clock
  // moves on by the time those lines took on the air, so timers, ages and
  // the files named by the minute behave as on a real channel.
  void receive(int lines) {
    port_->deliver(lines);
    while (port_->waiting() > 9) MainLoopPass(*app_);
    platform_->simClock().advance(lines * secondsPerLine_);
  }

 private:
  test::TempDir home_;
  std::string error_;
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<App> app_;
  CorpusPort* port_ = nullptr;
  double secondsPerLine_;
};

}  // namespace toka::bench
