// Busy waits on the seconds-since-midnight clock.
#include <algorithm>

#include "control/App.h"
#include "control/Control.h"

namespace toka {

namespace {
// Seconds slept between clock reads: the step, or what is left of the wait
// but never less than a clock that counts whole microseconds can show.
constexpr double kPauseStep = 0.01;
constexpr double kLeastStep = 0.0001;
}  // namespace

void Pause(App& app, Single seconds) {
  Clock& clock = app.plat.clock();
  double start = clock.timer();
  for (;;) {
    double now = clock.timer();
    // The clock fell back at midnight: count the wait from here.
    if (now < start) start = now;
    double left = seconds - (now - start);
    if (left <= 0 || app.plat.stopRequested()) return;
    clock.sleep(std::clamp(left, kLeastStep, kPauseStep));
  }
}

int BaudFactor(std::string_view tncBaud) {
  std::string baud = Trim(tncBaud);
  if (baud == "4800") return 2;
  if (baud == "2400") return 4;
  if (Val(baud) <= 1200) return 8;
  return 1;
}

Single PauseScaled(App& app, Single seconds) {
  if (seconds < 0.1f) seconds *= static_cast<Single>(BaudFactor(app.settings.tncBaud));
  Pause(app, seconds);
  return seconds;
}

}  // namespace toka
