// The built-in simulated home weather station, as a serial port (port
// target "wxsim"): every few seconds one 15-character record and CR LF.
// Wind, temperature and rain follow slow cycles of the run time, so a run
// is the same every time.
#pragma once

#include <memory>
#include <string>

#include "platform/Platform.h"
#include "platform/common/BufferedPort.h"

namespace toka {

// Seconds between two records.
inline constexpr double kSimWxInterval = 5;

// The record sent at this many seconds after the port opened: "!", "*"
// (miles per hour), direction digit, speed, temperature + 56 (hex), four
// unused digits, rain counter (hex).
std::string SimWxRecord(double seconds);

class SimWxStationPort : public BufferedPort {
 public:
  SimWxStationPort(Clock& clock, int receiveBuffer);

 private:
  void pump() override;
  double elapsed();

  Clock& clock_;
  double last_;
  double elapsed_ = 0;
  double nextRecord_ = kSimWxInterval;
};

std::unique_ptr<SerialPort> MakeSimWxStationPort(Clock& clock, int receiveBuffer);

}  // namespace toka
