#include "control/StateDump.h"

#include "control/App.h"

namespace toka {

std::string StateDump(const App&) {
  static const char* const kSections[] = {"[PLIST]",    "[LATEST]",   "[RAWHDR]",    "[HEARD]",
                                          "[ALL]",      "[TRACK]",    "[BULLETINS]", "[TRAFFIC]",
                                          "[INCOMING]", "[OUTGOING]", "[VIEW]",      "[MARKERS]",
                                          "[MAPVIEW]",  "[TIMERS]",   "[SETTINGS]"};
  std::string out;
  for (const char* s : kSections) out += std::string(s) + " count=0\n";
  return out;
}

}  // namespace toka
