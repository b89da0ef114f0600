// A clock that only moves when told to: the headless backend's time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Platform.h"
#include "platform/common/ClockRandom.h"

namespace toka {

class SimClock : public Clock {
 public:
  // start is "MM-DD-YYYY HH:MM:SS"; a malformed text leaves ok() false and
  // the clock at kDefaultStart.
  explicit SimClock(const std::string& start = kDefaultStart);
  static constexpr const char* kDefaultStart = "06-01-2024 12:00:00";
  bool ok() const { return ok_; }

  double timer() override;
  std::string date() override;
  std::string time() override;
  bool setTime(const std::string& hhmmss) override;
  double rnd() override;
  void randomize(double seed) override;
  // Moves the clock; the owner may watch the moves through onAdvance.
  void sleep(double seconds) override;

  void advance(double seconds);
  // Simulated seconds since the clock was made (not affected by setTime).
  double elapsed() const { return static_cast<double>(elapsedUs_) / 1e6; }
  // Called after every move, e.g. to end a run; may throw.
  void setOnAdvance(std::function<void()> hook) { onAdvance_ = std::move(hook); }

 private:
  bool parse(const std::string& text);
  void nextDay();

  bool ok_ = true;
  int year_ = 2024, month_ = 6, day_ = 1;
  std::int64_t dayUs_ = 0;      // microseconds since midnight
  std::int64_t elapsedUs_ = 0;  // microseconds since start
  ClockRandom random_{12345};
  std::function<void()> onAdvance_;
};

// Days in a month of the Gregorian calendar.
int DaysInMonth(int year, int month);

}  // namespace toka
