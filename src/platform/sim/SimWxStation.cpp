#include "platform/sim/SimWxStation.h"

#include <cmath>
#include <cstdio>

namespace toka {

namespace {

constexpr double kDay = 86400;
constexpr double kPi = 3.14159265358979;

std::string Hex(unsigned value, int digits) {
  char text[8];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

}  // namespace

std::string SimWxRecord(double seconds) {
  const double t = seconds < 0 ? 0 : seconds;
  // The wind backs round the compass once an hour and gusts on a 2-minute cycle.
  const unsigned direction = static_cast<unsigned>(t / 225) % 16;
  const unsigned speed = static_cast<unsigned>(8 + 6 * std::sin(2 * kPi * t / 120) + 0.5);
  // Around 64 F, swinging 6 degrees over 20 minutes.
  const unsigned temperature = static_cast<unsigned>(64 + 6 * std::sin(2 * kPi * t / 1200) + 56);
  // A shower: a hundredth of an inch every 90 seconds.
  const unsigned rain = static_cast<unsigned>(t / 90) % 0x10000;
  return "!*" + Hex(direction, 1) + Hex(speed, 2) + Hex(temperature, 2) + "0000" + Hex(rain, 4);
}

SimWxStationPort::SimWxStationPort(Clock& clock, int receiveBuffer)
    : BufferedPort(receiveBuffer), clock_(clock), last_(clock.timer()) {}

// Run time since the port opened, across midnight.
double SimWxStationPort::elapsed() {
  const double now = clock_.timer();
  double step = now - last_;
  if (step < 0) step += kDay;
  last_ = now;
  elapsed_ += step;
  return elapsed_;
}

void SimWxStationPort::pump() {
  const double t = elapsed();
  while (nextRecord_ <= t) {
    receive(SimWxRecord(nextRecord_) + "\r\n");
    nextRecord_ += kSimWxInterval;
  }
}

std::unique_ptr<SerialPort> MakeSimWxStationPort(Clock& clock, int receiveBuffer) {
  return std::make_unique<SimWxStationPort>(clock, receiveBuffer);
}

}  // namespace toka
