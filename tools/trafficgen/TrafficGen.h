// Realistic monitor traffic for a region: moving and fixed stations,
// objects, weather stations, status texts, messages, bulletins and a little
// garbage, as "@SECONDS " prefixed monitor lines. The same options give the
// same output.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace trafficgen {

struct Options {
  double lat = 39.0;   // centre, north-positive
  double lon = -77.0;  // centre, east-positive
  double radius = 40;  // statute miles
  double seconds = 1800;
  std::uint64_t seed = 1;
  std::string myCall = "N0CALL";
  long startMinute = 14 * 1440 + 14 * 60;  // report times: the 15th, 14:00 UTC
  bool garbage = true;
  // Extra stations of a busy channel (0: none): each one a mobile, a home
  // station with telemetry, or an object owner, and some of them talk.
  int crowd = 0;
};

// The last position each station or object sent (north and east
// positive, degrees) and how far a reader may place it from there: the
// rounding of its form, the ambiguity it sent, or a grid square.
struct SentPosition {
  double lat = 0;
  double lon = 0;
  double tolerance = 0;
};
using SentPositions = std::map<std::string, SentPosition>;

// The whole file text, lines in time order, each ended by "\n"; sent, when
// given, gets the last position of every station that sent one.
std::string GenerateTraffic(const Options& options, SentPositions* sent = nullptr);

}  // namespace trafficgen
