// The serial ports of both backends: "COMn" looked up in a port map whose
// targets are device paths, "tcp:HOST:PORT", "kiss:HOST[:PORT]" (a KISS TNC
// on TCP, port 8001 by default), "kiss-serial:DEVICE[:BAUD]", "pty",
// "lines:FILE", "null", "sim" or "sim:TRAFFICFILE". Every write is recorded in the TxLog.
// Device paths, TCP and KISS targets that are missing at opening time still give a
// port, which keeps trying to reach its device.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/common/TxLog.h"

namespace toka {

// The file descriptors of the real ports that can receive now, for the
// idle wait; live counts the real ports, attached or not.
struct PortFds {
  std::set<int> fds;
  int live = 0;
};

class PortSet : public Ports {
 public:
  // targets: "COM1".."COM4" -> target text. now: seconds since the run started.
  PortSet(Clock& clock, std::function<double()> now, std::map<std::string, std::string> targets,
          TxLog& log);

  // A port with no entry in the map is not available ("no device for COM2").
  std::unique_ptr<SerialPort> open(const std::string& name, int baud, int receiveBuffer,
                                   std::string& error) override;

  bool mapped(const std::string& name) override;
  // The serial devices under /dev/serial/by-id, then /dev/ttyUSB*, /dev/ttyACM*
  // and /dev/ttyS0-3.
  std::vector<std::string> candidates() override;
  // Sets the target; with a settings home it is also kept in its settings file.
  bool assign(const std::string& name, const std::string& device) override;

  const PortFds& fds() const { return *fds_; }
  void setTarget(const std::string& com, const std::string& target) { targets_[com] = target; }
  // Where assign() keeps the ports chosen at run time ("" keeps nothing).
  void keepAssignmentsIn(const std::string& home) { settingsHome_ = home; }
  // The home whose DEMO/TRAFFIC.TXT the target "sim" plays.
  void playDemoFrom(const std::string& home) { demoHome_ = home; }

 private:
  std::unique_ptr<SerialPort> openTarget(const std::string& com, const std::string& target,
                                         int baud, int receiveBuffer, std::string& error);

  Clock& clock_;
  std::function<double()> now_;
  std::map<std::string, std::string> targets_;
  TxLog& log_;
  std::string settingsHome_;
  std::string demoHome_;
  std::shared_ptr<PortFds> fds_ = std::make_shared<PortFds>();
};

// "COM1:", "com1" -> "COM1"; "" for anything else.
std::string PortKey(const std::string& name);

}  // namespace toka
