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
  // 90 - ATN(S/C) or 270 - ATN(S/C) in degrees is 90 - atan2(S, C); atan2
  // also gives C = 0 its true direction. The small lift keeps a mean that
  // is a whole degree from falling one short by rounding.
  double b = 90 - std::atan2(sums.s, sums.c) * kDegPerRad;
  if (relativeCourse >= 0) b += relativeCourse;
  b = std::fmod(b + 1e-4, 360);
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
