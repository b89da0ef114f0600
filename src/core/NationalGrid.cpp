/*
 * Converts latitude and west-positive longitude to a British National Grid reference.
 * NationalGridEastNorth applies the transverse Mercator series, using the meridional arc for the
 * northing, and NationalGridReference rounds the result and splits it into two letters and two
 * three-digit numbers. Lengths are in units of 100 m throughout, so 1000 units make one lettered
 * square.
 */
#include "core/NationalGrid.h"

#include <cmath>

namespace toka {

namespace {

constexpr Single kPi = 3.1415927410125732f;
constexpr Single kAF0 = 63750.203125f;
constexpr Single kBF0 = 63537.2265625f;
constexpr Single kE2 = 0.006670539733022451f;
constexpr Single kN = 0.0016732203075662255f;
constexpr Single kPhi0 = 49.0f * kPi / 180.0f;
constexpr Single kLambda0 = -2.0f * kPi / 180.0f;
// False origin: 4000 units, or 400 km, are added to the easting and 100 km are taken off the
// northing.
constexpr Single kN0 = -1000.0f;
constexpr Single kE0 = 4000.0f;
constexpr std::string_view kLetters = "VWXYZQRSTULMNOPFGHJKABCDE";

// Meridional arc from the true origin's latitude to phi.
Single Meridian(Single phi) {
  const Single n = kN, n2 = n * n, n3 = n2 * n;
  const Single dp = phi - kPhi0, sp = phi + kPhi0;
  return kBF0 * ((1 + n + 1.25f * n2 + 1.25f * n3) * dp -
                 (3 * n + 3 * n2 + 2.625f * n3) * std::sin(dp) * std::cos(sp) +
                 (1.875f * n2 + 1.875f * n3) * std::sin(2 * dp) * std::cos(2 * sp) -
                 1.4583333730697632f * n3 * std::sin(3 * dp) * std::cos(3 * sp));
}

// Letter p (1-based) of the table, or 0 off the table.
char Letter(long long p) {
  if (p < 1 || p > static_cast<long long>(kLetters.size())) return 0;
  return kLetters[static_cast<size_t>(p - 1)];
}

}  // namespace

GridEastNorth NationalGridEastNorth(Single lat, Single lonWest) {
  const Single phi = lat * kPi / 180.0f;
  // The sign is turned because the grid counts east as positive; 2 degrees west gives 0, the
  // central meridian.
  const Single dl = -lonWest * kPi / 180.0f - kLambda0;
  const Single s = std::sin(phi), c = std::cos(phi), t = std::tan(phi);
  const Single c3 = c * c * c, c5 = c3 * c * c, t2 = t * t, t4 = t2 * t2;
  const Single w = 1 - kE2 * s * s;
  const Single nu = kAF0 / std::sqrt(w);
  const Single rho = nu * (1 - kE2) / w;
  const Single eta2 = nu / rho - 1;
  const Single i = Meridian(phi) + kN0;
  const Single ii = nu * s * c / 2;
  const Single iii = nu * s * c3 * (5 - t2 + 9 * eta2) / 24;
  const Single iiia = nu * s * c5 * (61 - 58 * t2 + t4) / 720;
  const Single iv = nu * c;
  const Single v = nu * c3 * (nu / rho - t2) / 6;
  const Single vi = nu * c5 * (5 - 18 * t2 + t4 + 14 * eta2 - 58 * t2 * eta2) / 120;
  const Single dl2 = dl * dl;
  GridEastNorth g;
  g.northing = i + ii * dl2 + iii * dl2 * dl2 + iiia * dl2 * dl2 * dl2;
  g.easting = kE0 + iv * dl + v * dl2 * dl + vi * dl2 * dl2 * dl;
  return g;
}

std::optional<std::string> NationalGridReference(Single lat, Single lonWest) {
  // Covers 2 east to 8 west. Written as a negated test, it also turns away a NaN.
  if (!(lonWest >= -2 && lonWest <= 8 && lat >= 49 && lat <= 60)) return std::nullopt;
  const GridEastNorth g = NationalGridEastNorth(lat, lonWest);
  const long long n = RoundEven(S(g.northing + 0.5f));
  const long long e = RoundEven(S(g.easting + 0.5f));
  // South or west of the false origin there is no lettered square.
  if (n < 0 || e < 0) return std::nullopt;
  // For easting 5300 and northing 1800 this is 5 * 2 + 4 - 5 = 9, the letter T. Below, r is 1 and
  // q is 5, so the second index is 5 + 0 + 1 = 6, the letter Q, and the result is "TQ 300 800".
  const char first = Letter(5 * (n / 5000 + 2) + (e / 5000 + 3) - 5);
  const long long r = RoundEven((n - 500) / 1000.0);
  const long long q = RoundEven((e - 500) / 1000.0);
  const char second = Letter(5 * (r % 5) + (q % 5) + 1);
  if (first == 0 || second == 0) return std::nullopt;
  return std::string{first, second} + " " + ZeroPad(e % 1000, 3) + " " + ZeroPad(n % 1000, 3);
}

}  // namespace toka
