// The machine's clock. setTime() only moves an offset kept by the program;
// the system clock is never changed.
#pragma once

#include "platform/Platform.h"
#include "platform/common/ClockRandom.h"

namespace toka {

class RealClock : public Clock {
 public:
  RealClock();
  double timer() override;
  std::string date() override;
  std::string time() override;
  bool setTime(const std::string& hhmmss) override;
  double rnd() override;
  void randomize(double seed) override;
  void sleep(double seconds) override;
  // Seconds since the clock was made (monotonic).
  double elapsed() const;

 private:
  // Local time of day in seconds and the broken-down date, offset applied.
  double localNow(struct tm& parts) const;

  double offset_ = 0;
  double startMono_;
  ClockRandom random_;
};

}  // namespace toka
