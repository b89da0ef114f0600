// Tones and beeps as they were asked for, for the --sound-log file and tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace toka {

struct SoundEvent {
  double at = 0;  // seconds since the run started
  double hertz = 0;
  double ticks = 0;
  bool beep = false;
};

class SoundLog {
 public:
  static constexpr std::size_t kMaxEvents = 1000000;
  void add(const SoundEvent& e) {
    if (recording_ && events_.size() < kMaxEvents) events_.push_back(e);
  }
  // Off: nothing is kept (a run without --sound-log, which may last days).
  void record(bool on) { recording_ = on; }
  const std::vector<SoundEvent>& events() const { return events_; }
  // One line per event: "12.30 800 3" (a beep: "12.30 800 4 beep").
  std::string text() const;

 private:
  std::vector<SoundEvent> events_;
  bool recording_ = true;
};

// A Sound that only records (the headless backend's speaker).
class RecordingSound : public Sound {
 public:
  RecordingSound(SoundLog& log, std::function<double()> now) : log_(log), now_(std::move(now)) {}
  void tone(double hertz, double ticks) override { log_.add({now_(), hertz, ticks, false}); }
  void beep() override { log_.add({now_(), 800, kBeepTicks, true}); }
  static constexpr double kBeepTicks = 4;

 private:
  SoundLog& log_;
  std::function<double()> now_;
};

}  // namespace toka
