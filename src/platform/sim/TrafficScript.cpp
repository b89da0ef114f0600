/*
 * Turns traffic file text into a timed list of monitor lines and, as a separate step on one line,
 * rewrites the stamps inside it for a given day and clock. The two functions share no state. The
 * list's times never decrease, so it can be played front to back with one index.
 */
#include "platform/sim/TrafficScript.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace toka {
namespace {

// "@12.5 rest" -> 12.5 and the rest; false when the line has no prefix.
bool SplitPrefix(std::string_view line, double& time, std::string_view& rest) {
  if (line.empty() || line[0] != '@') return false;
  std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos || blank < 2) return false;
  std::string number(line.substr(1, blank - 1));
  char* end = nullptr;
  double value = std::strtod(number.c_str(), &end);
  // The number must fill the space between "@" and the blank: "@12x hi" is refused and stays whole
  // as unstamped text. Writing the test as !(value >= 0) also rejects NaN.
  if (end != number.c_str() + number.size() || !(value >= 0) || value > 1e7) return false;
  time = value;
  rest = line.substr(blank + 1);
  return true;
}

}  // namespace

std::vector<TrafficLine> ParseTraffic(std::string_view text, double spacing) {
  std::vector<TrafficLine> lines;
  double previous = 0;
  while (!text.empty() && lines.size() < kTrafficLinesMax) {
    std::size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;

    double time = previous + spacing;
    std::string_view rest = line;
    double stamped = 0;
    // With spacing 5, the lines "@12.5 A", "B" and "@3 C" come out at 12.5, 17.5 and 17.5.
    if (SplitPrefix(line, stamped, rest)) time = std::max(stamped, previous);
    // A bare "@20 " is dropped before previous is set, so it does not shift later lines.
    if (rest.empty()) continue;
    lines.push_back({time, std::string(rest.substr(0, kTrafficLineMax))});
    previous = time;
  }
  return lines;
}

std::string RetimeStamps(std::string_view line, int day, double clock) {
  std::string out(line);
  std::size_t info = out.find(':');
  if (info == std::string::npos || day < 1 || day > 31 || !(clock >= 0 && clock < 86400))
    return out;
  const int minutes = static_cast<int>(clock / 60);
  char stamp[40];  // room for any int: the fields are two digits each
  std::snprintf(stamp, sizeof stamp, "%02d%02d%02d", day, minutes / 60, minutes % 60);
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t i = info + 1; i + 7 < out.size(); ++i) {
    if (out[i] != '@' && out[i] != '*') continue;
    bool six = true;
    for (std::size_t k = 1; k <= 6; ++k) six = six && digit(out[i + k]);
    if (six && (out[i + 7] == 'z' || out[i + 7] == '/')) {
      // The guard at the top keeps the stamp at six characters, so the length of the text does not
      // change: day 7 at 47100 seconds is minute 785, giving 071305.
      out.replace(i + 1, 6, stamp);
      out[i + 7] = '/';  // the play clock is local time
      i += 7;
    }
  }
  return out;
}

}  // namespace toka
