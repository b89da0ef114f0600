/*
 * Finds out by trial, on a throwaway station, which keys accept a shown position, and keeps the
 * answer for later calls.
 */
#include "support/PositionPrompts.h"

#include "control/CommandHandoffs.h"
#include "support/Station.h"

namespace toka::testing {

std::string AcceptPositionKeys() {
  static const std::string keys = [] {
    Station probe(StationSetup{.keys = "{Enter}{Enter}x", .runFor = 60});
    AskPosition(probe.app, "3854.00N/07700.00W");
    // The x is a marker: if it is next, exactly the two Enters were read.
    return probe.NextKey() == "x" ? std::string("{Enter}{Enter}") : std::string();
  }();
  return keys;
}

}  // namespace toka::testing
