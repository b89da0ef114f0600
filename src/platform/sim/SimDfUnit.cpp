/*
 * Produces the bytes of a simulated direction finder from the passing of time. advance() turns
 * elapsed seconds into whole readings, each the swinging bearing plus random scatter, and
 * takeOutput() hands over the encoded bytes. The port class does both whenever it is pumped, so no
 * thread or timer is involved.
 */
#include "platform/sim/SimDfUnit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace toka {

namespace {

constexpr double kDay = 86400;
// More than a minute of readings at once is not kept (a long pause).
constexpr double kMaxCatchUp = 60;

double Wrap(double b) {
  // fmod keeps the sign: -10 stays -10 and becomes 350, while 370 becomes 10.
  b = std::fmod(b, 360);
  return b < 0 ? b + 360 : b;
}

class SimDfPort : public BufferedPort {
 public:
  SimDfPort(Clock& clock, const SimDfOptions& o, int receiveBuffer)
      : BufferedPort(receiveBuffer), clock_(clock), unit_(o) {
    // The first advance() only sets the starting time, so opening the port makes no readings.
    unit_.advance(clock_.timer());
  }

 private:
  void pump() override {
    unit_.advance(clock_.timer());
    receive(unit_.takeOutput());
  }
  Clock& clock_;
  SimDfUnit unit_;
};

}  // namespace

// The generator would stay at zero forever from a zero state, so the lowest bit is forced on;
// seeds 2 and 3 therefore act alike.
SimDfUnit::SimDfUnit(SimDfOptions options) : o_(options), state_(options.seed | 1u) {}

double SimDfUnit::random() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The low 24 bits as a fraction, from 0 up to but not including 1.
  return (state_ & 0xFFFFFF) / double(0x1000000);
}

double SimDfUnit::bearing() const {
  return Wrap(o_.bearing + o_.swingPerMinute * elapsed_ / 60);
}

std::string SimDfUnit::Encode(DfUnitKind kind, double bearing, bool lowerCase) {
  const double b = Wrap(bearing);
  if (kind == DfUnitKind::Doppler) {
    char line[16];
    // 359.6 rounds to 360, which the remainder turns into "000".
    std::snprintf(line, sizeof line, "%03d\r\n", static_cast<int>(std::lround(b)) % 360);
    return line;
  }
  const int step = static_cast<int>(std::lround(b / 22.5)) % 16;
  // "@" + n is n steps; "`".."o" count down from 16 steps ("`" is 360).
  if (!lowerCase) return std::string(1, static_cast<char>('@' + step));
  // 90 degrees is step 4: "D" in the upper form, 112 - 4 = "l" here.
  return std::string(1, static_cast<char>(112 - (step == 0 ? 16 : step)));
}

void SimDfUnit::advance(double now) {
  if (start_ < 0) {
    start_ = now_ = now;
    return;
  }
  double step = now - now_;
  if (step < 0) step += kDay;
  now_ = now;
  // now_ has already moved on, so time beyond the limit is lost for both the readings and the
  // swing.
  if (step > kMaxCatchUp) step = kMaxCatchUp;
  elapsed_ += step;
  owed_ += step * o_.readingsPerSecond;
  // The fraction stays owed: at 4 readings a second, 0.3 s owes 1.2, makes one and keeps 0.2.
  while (owed_ >= 1) {
    owed_ -= 1;
    const double reading = bearing() + (random() * 2 - 1) * o_.scatter;
    out_ += Encode(o_.kind, reading, lower_);
    lower_ = !lower_;
  }
}

std::string SimDfUnit::takeOutput() {
  std::string out;
  out.swap(out_);
  return out;
}

bool ParseSimDfTarget(const std::string& text, SimDfOptions& options) {
  const size_t comma = text.find(',');
  const std::string kind = text.substr(0, comma);
  if (kind == "doppler") {
    options.kind = DfUnitKind::Doppler;
  } else if (kind == "vrnda") {
    // A VRNDA unit sends a character for every sweep, many a second.
    options.kind = DfUnitKind::Vrnda;
    options.readingsPerSecond = 16;
  } else {
    return false;
  }
  if (comma == std::string::npos) return true;
  const std::string rest = text.substr(comma + 1);
  char* end = nullptr;
  options.bearing = std::strtod(rest.c_str(), &end);
  // "vrnda,45,6" gives bearing 45 and a swing of 6 a minute; without a second comma the swing
  // keeps its value.
  if (end && *end == ',') options.swingPerMinute = std::strtod(end + 1, nullptr);
  if (!std::isfinite(options.bearing)) options.bearing = 0;
  if (!std::isfinite(options.swingPerMinute)) options.swingPerMinute = 0;
  return true;
}

std::unique_ptr<SerialPort> MakeSimDfPort(Clock& clock, const SimDfOptions& options,
                                          int receiveBuffer) {
  return std::make_unique<SimDfPort>(clock, options, receiveBuffer);
}

}  // namespace toka
