// The built-in simulated TNC, as a serial port (port target "sim").
#pragma once

#include <memory>
#include <string>

#include "platform/Platform.h"
#include "platform/sim/SimTnc.h"

namespace toka {

// A SerialPort in front of a SimTnc: the TNC's bytes reach the receive
// buffer as the clock advances (checked on every call); bytes that find the
// buffer full are lost and reported once by takeOverflow().
class SimTncPort : public SerialPort {
 public:
  SimTncPort(Clock& clock, SimTncOptions options, int receiveBuffer);

  // Reads a traffic file (host path); false when it cannot be read.
  bool loadTraffic(const std::string& file);

  int waiting() override;
  std::string read(int n) override;
  std::string readAll() override;
  void write(std::string_view bytes) override;
  bool dtr() const override { return dtr_; }
  bool rts() const override { return rts_; }
  void setDtr(bool on) override { dtr_ = on; }
  void setRts(bool on) override { rts_ = on; }
  bool takeOverflow() override;

  SimTnc& tnc() { return tnc_; }

 private:
  void pump();

  Clock& clock_;
  SimTnc tnc_;
  std::string buffer_;
  std::size_t capacity_;
  bool overflow_ = false;
  bool dtr_ = true, rts_ = true;
};

// trafficFile: monitor lines played on a timeline ("" for none).
std::unique_ptr<SerialPort> MakeSimTncPort(Clock& clock, const std::string& trafficFile,
                                           int receiveBuffer);

}  // namespace toka
