// trafficgen: writes realistic monitor traffic for a region as a traffic
// file for the simulated TNC.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "TrafficGen.h"

namespace {

void Usage() {
  std::fprintf(stderr,
               "usage: trafficgen [--lat 39.0N] [--lon 77.0W] [--radius MILES] [--minutes N]\n"
               "                  [--seed N] [--mycall CALL] [--no-garbage] [--crowd N]\n"
               "                  [--out FILE] [--positions FILE]\n"
               "Latitude and longitude take a hemisphere letter or a sign (north and east\n"
               "positive). --crowd adds that many stations of a busy channel. The traffic\n"
               "goes to stdout unless --out is given. --positions writes the last position\n"
               "each station sent: name|lat|lon|tolerance (degrees, north and east positive).\n");
}

// "39.0N", "77W", "-77.0" -> signed degrees, north and east positive.
bool ParseDegrees(const char* text, double& value) {
  char* end = nullptr;
  // strtod stops at the first character it cannot use, so end == text means there was no number at
  // all.
  value = std::strtod(text, &end);
  if (end == text) return false;
  // The whole remainder must be a single hemisphere letter or nothing. "77W" leaves "W" and gives
  // -77, while "77West" is refused.
  std::string rest = end;
  if (rest == "S" || rest == "s" || rest == "W" || rest == "w") {
    value = -value;
  } else if (!rest.empty() && rest != "N" && rest != "n" && rest != "E" && rest != "e") {
    return false;
  }
  return true;
}

bool WritePositions(const std::string& path, const trafficgen::SentPositions& sent) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  for (const auto& [name, p] : sent)
    std::fprintf(file, "%s|%.7f|%.7f|%.4f\n", name.c_str(), p.lat, p.lon, p.tolerance);
  // Output is buffered, so a full disk may only show when fclose flushes it; its result decides
  // success.
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  trafficgen::Options o;
  std::string out, positionsFile;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--no-garbage") {
      o.garbage = false;
      continue;
    }
    // Every option except --no-garbage takes the next argument as its value. As the last argument
    // it gets null, and the empty branch below keeps null away from the parsers.
    const char* value = i + 1 < argc ? argv[++i] : nullptr;
    bool ok = value != nullptr;
    if (!ok) {
    } else if (arg == "--lat") {
      // The limits are exclusive, so 80 itself is refused, and so is a NaN, which fails both
      // comparisons.
      ok = ParseDegrees(value, o.lat) && o.lat > -80 && o.lat < 80;
    } else if (arg == "--lon") {
      ok = ParseDegrees(value, o.lon) && o.lon > -180 && o.lon < 180;
    } else if (arg == "--radius") {
      o.radius = std::atof(value);
      // atof gives 0 for text that is not a number, which the lower bound refuses.
      ok = o.radius > 0 && o.radius <= 1000;
    } else if (arg == "--minutes") {
      // Minutes become seconds: 30 gives 1800, and the limit of seven days is 10080 minutes.
      o.seconds = std::atof(value) * 60;
      ok = o.seconds > 0 && o.seconds <= 7 * 86400;
    } else if (arg == "--seed") {
      o.seed = std::strtoull(value, nullptr, 10);
    } else if (arg == "--mycall") {
      o.myCall = value;
      ok = !o.myCall.empty() && o.myCall.size() <= 9;
    } else if (arg == "--crowd") {
      o.crowd = std::atoi(value);
      ok = o.crowd >= 0 && o.crowd <= 5000;
    } else if (arg == "--out") {
      out = value;
    } else if (arg == "--positions") {
      positionsFile = value;
    } else {
      ok = false;
    }
    if (!ok) {
      Usage();
      // Status 2 means a bad command line, 1 a failed write.
      return 2;
    }
  }
  trafficgen::SentPositions sent;
  std::string text = trafficgen::GenerateTraffic(o, &sent);
  // Positions go first, so if they fail the --out file is neither created nor truncated.
  if (!positionsFile.empty() && !WritePositions(positionsFile, sent)) {
    std::fprintf(stderr, "trafficgen: cannot write %s\n", positionsFile.c_str());
    return 1;
  }
  FILE* file = out.empty() ? stdout : std::fopen(out.c_str(), "wb");
  // The null test must come before fwrite, which needs an open file.
  if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
    std::fprintf(stderr, "trafficgen: cannot write %s\n", out.c_str());
    return 1;
  }
  // Only a file opened here is closed; stdout is left to be flushed at normal exit.
  if (file != stdout && std::fclose(file) != 0) return 1;
  return 0;
}
