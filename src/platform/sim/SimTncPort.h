// The built-in simulated TNC, as a serial port (port target "sim").
#pragma once

#include <memory>
#include <string>

#include "platform/Platform.h"

namespace toka {

// trafficFile: monitor lines played on a timeline ("" for none).
std::unique_ptr<SerialPort> MakeSimTncPort(Clock& clock, const std::string& trafficFile,
                                           int receiveBuffer);

}  // namespace toka
