#include "platform/sim/SimTncPort.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "platform/common/HostFile.h"

namespace toka {
namespace {

constexpr std::size_t kTrafficFileMax = 16 * 1024 * 1024;

// Day of month of an "MM-DD-YYYY" date; 0 when it is not one.
long Day(const std::string& date) {
  if (date.size() < 5) return 0;
  return std::strtol(date.substr(3, 2).c_str(), nullptr, 10);
}

}  // namespace

SimTncPort::SimTncPort(Clock& clock, SimTncOptions options, int receiveBuffer)
    : BufferedPort(receiveBuffer), clock_(clock), tnc_(options) {
  tnc_.advance(clock_.timer());
}

bool SimTncPort::loadTraffic(const std::string& file) {
  std::string text;
  if (!ReadHostFile(file, kTrafficFileMax, text)) return false;
  tnc_.setTraffic(ParseTraffic(text), kTrafficSpacing);
  return true;
}

// Moves what the TNC has sent by now into the receive buffer.
void SimTncPort::pump() {
  tnc_.setDay(static_cast<int>(Day(clock_.date())));
  tnc_.advance(clock_.timer());
  receive(tnc_.takeOutput());
}

void SimTncPort::write(std::string_view bytes) {
  pump();
  tnc_.input(bytes);
}

std::unique_ptr<SerialPort> MakeSimTncPort(Clock& clock, const std::string& trafficFile,
                                           int receiveBuffer) {
  auto port = std::make_unique<SimTncPort>(clock, SimTncOptions{}, receiveBuffer);
  if (!trafficFile.empty()) port->loadTraffic(trafficFile);
  return port;
}

}  // namespace toka
