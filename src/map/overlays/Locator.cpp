// The Maidenhead locator (field, square, subsquare) of a position.
#include <cmath>

#include "map/overlays/Overlays.h"

namespace toka {

std::string Locator(Single lat, Single lon) {
  // W: degrees east of 180 W. Positions outside the globe are held to its
  // edge so that every character stays a letter or digit of the locator.
  double w = 180 - static_cast<double>(lon);
  double p = lat;
  if (!(w >= 0)) w = 0;
  if (w >= 360) w = 359.999;
  if (!(p >= -90)) p = -90;
  if (p >= 90) p = 89.999;
  std::string s(6, ' ');
  s[0] = static_cast<char>('A' + Int(w / 20));
  s[1] = static_cast<char>('A' + Int((p + 90) / 10));
  s[2] = static_cast<char>('0' + Int((w - 20 * Int(w / 20)) / 2));
  s[3] = static_cast<char>('0' + Int(p - 10 * Int(p / 10)));
  s[4] = static_cast<char>('a' + Int(12 * (w - 2 * Int(w / 2))));
  s[5] = static_cast<char>('a' + Int(24 * (p - Int(p))));
  return s;
}

}  // namespace toka
