// Port target "lines:FILE": each line of the file arrives as received bytes
// ended by a carriage return, one every 0.1 s after the port opens, or at
// the run second a line gives as a prefix "@SECONDS ".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/common/BufferedPort.h"

namespace toka {

class LinesPort : public BufferedPort {
 public:
  struct Line {
    double at = 0;
    std::string text;
  };
  static constexpr double kStep = 0.1;

  // now: seconds since the run started. False from load(), with the reason
  // in error, when the file cannot be read or is larger than 16 MB.
  LinesPort(int receiveBuffer, std::function<double()> now);
  bool load(const std::string& path, std::string& error);
  // Builds the timeline from file text (for load() and tests).
  void setText(const std::string& text);
  const std::vector<Line>& timeline() const { return lines_; }

 protected:
  void pump() override;

 private:
  std::function<double()> now_;
  double opened_;
  std::vector<Line> lines_;
  std::size_t next_ = 0;
};

}  // namespace toka
