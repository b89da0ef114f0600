// The built-in simulated TNC, as a serial port (port target "sim").
#pragma once

#include <memory>
#include <string>

#include "platform/Platform.h"
#include "platform/common/BufferedPort.h"
#include "platform/sim/SimTnc.h"

namespace toka {

// A SerialPort in front of a SimTnc: the TNC's bytes reach the receive
// buffer as the clock advances (checked on every call).
class SimTncPort : public BufferedPort {
 public:
  SimTncPort(Clock& clock, SimTncOptions options, int receiveBuffer);

  // Reads a traffic file (host path); false when it cannot be read.
  bool loadTraffic(const std::string& file);

  void write(std::string_view bytes) override;

  SimTnc& tnc() { return tnc_; }

 private:
  void pump() override;

  Clock& clock_;
  SimTnc tnc_;
};

// trafficFile: monitor lines played on a timeline ("" for none).
std::unique_ptr<SerialPort> MakeSimTncPort(Clock& clock, const std::string& trafficFile,
                                           int receiveBuffer);

}  // namespace toka
