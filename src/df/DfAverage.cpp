// Averaging DF unit readings: the mean direction of the readings and how
// well they agree.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/Text.h"
#include "df/DfUnit.h"

namespace toka {

namespace {
constexpr double kDegPerRad = 57.3;
}

void AddDfReading(DfSums& sums, double bearing) {
  if (!(bearing >= 0 && bearing < 361)) return;
  const double a = 90 / kDegPerRad - bearing / kDegPerRad;
  sums.s += std::sin(a);
  sums.c += std::cos(a);
  sums.n += 1;
}

std::optional<double> VrndaBearing(unsigned char code) {
  if (code >= '@' && code <= 'O') return (code - 64) * 22.5;
  if (code >= '`' && code <= 'o') return (112 - code) * 22.5;
  return std::nullopt;
}

std::optional<double> DopplerBearing(std::string_view line) {
  const std::string t = Trim(line);
  if (t.empty() || !(std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '.')) return {};
  return Val(t);
}

std::optional<DfResult> AverageDf(const DfSums& sums, int hitsPerReading, double refreshSeconds,
                                  double relativeCourse) {
  if (sums.n == 0) return std::nullopt;
  DfResult r;
  const double period = refreshSeconds >= 1 ? refreshSeconds : 1;
  r.hits = static_cast<int>(std::min(Int(hitsPerReading * sums.n / period), 8.0));
  // Readings and mean both go through 57.3 degrees per radian. C = 0 has
  // no ATN(S/C): a mean due north or south is taken as such.
  double b = 270;
  if (sums.c != 0) {
    const double t = std::atan(sums.s / sums.c) * kDegPerRad;
    b = sums.c > 0 ? 90 - t : 270 - t;
  } else if (sums.s != 0) {
    b = sums.s > 0 ? 0 : 180;
  }
  if (relativeCourse >= 0) b += relativeCourse;
  // 57.3 is not quite 180 / pi: a whole-degree bearing can come back up to
  // 0.026 degrees short (270 as 269.99); the lift keeps it whole.
  b = std::fmod(b + 0.03, 360);
  if (b < 0) b += 360;
  r.bearing = static_cast<int>(Int(b)) % 360;
  const double agree = (sums.s * sums.s + sums.c * sums.c) / (double(sums.n) * sums.n) * 8;
  r.quality = static_cast<int>(std::clamp(Int(agree + 1e-9), 0.0, 8.0));
  return r;
}

std::string DfResultText(const DfResult& r) {
  return ZeroPad(r.bearing, 3) + "/" + std::to_string(r.hits) + "0" + std::to_string(r.quality);
}

}  // namespace toka
