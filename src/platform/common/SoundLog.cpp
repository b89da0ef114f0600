/*
 * Formats the kept events as text, one line each, in the order they were added.
 */
#include "platform/common/SoundLog.h"

#include <cstdio>

namespace toka {

std::string SoundLog::text() const {
  std::string out;
  char b[96];
  for (const SoundEvent& e : events_) {
    std::snprintf(b, sizeof b, "%.2f %g %g%s\n", e.at, e.hertz, e.ticks, e.beep ? " beep" : "");
    out += b;
  }
  return out;
}

}  // namespace toka
