// A simulated automatic DF unit: a Doppler Systems unit sends one bearing a
// line, a VRNDA unit one character a reading. The bearing it sees swings
// slowly and its readings scatter around it, as a real unit's do.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Platform.h"
#include "platform/common/BufferedPort.h"

namespace toka {

enum class DfUnitKind { Doppler, Vrnda };

struct SimDfOptions {
  DfUnitKind kind = DfUnitKind::Vrnda;
  double bearing = 90;           // degrees true at the start
  double swingPerMinute = 0;     // degrees the bearing turns each minute
  double scatter = 10;           // readings fall within +- this many degrees
  double readingsPerSecond = 4;  // a VRNDA target sets 16
  std::uint32_t seed = 1;
};

class SimDfUnit {
 public:
  explicit SimDfUnit(SimDfOptions options);
  // Moves the unit's clock on (seconds since midnight; a smaller value is
  // the next day) and makes the readings of the time passed.
  void advance(double now);
  std::string takeOutput();
  // The bearing the unit sees now.
  double bearing() const;

  // One reading's bytes: "ddd\r\n" (Doppler) or one character (VRNDA,
  // 22.5-degree steps, "@".."O" and "`".."o" used in turn).
  static std::string Encode(DfUnitKind kind, double bearing, bool lowerCase);

 private:
  double random();
  SimDfOptions o_;
  double start_ = -1;
  double now_ = 0;
  double elapsed_ = 0;
  double owed_ = 0;
  std::uint32_t state_;
  bool lower_ = false;
  std::string out_;
};

// "doppler[,BEARING[,SWING]]" or "vrnda[,BEARING[,SWING]]" (the unit's
// usual reading rate with it); false when the text is neither.
bool ParseSimDfTarget(const std::string& text, SimDfOptions& options);

// The simulated unit as a serial port (port target "simdf:...").
std::unique_ptr<SerialPort> MakeSimDfPort(Clock& clock, const SimDfOptions& options,
                                          int receiveBuffer);

}  // namespace toka
