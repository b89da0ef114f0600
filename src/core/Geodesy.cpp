/*
 * Works on a flat map: differences in degrees, with longitude scaled by c, give range and bearing,
 * and the two range tests compare each axis separately, so they cover boxes, not circles.
 */
#include "core/Geodesy.h"

#include <cmath>

namespace toka {

BearingRange BearingAndRange(Single centreLat, Single centreLon, Single cursorLat, Single cursorLon,
                             Single c) {
  const Single dn = cursorLat - centreLat;
  const Single dw = (cursorLon - centreLon) * c;
  BearingRange br;
  br.range = static_cast<int>(Int(S(std::sqrt(dw * dw + dn * dn) * kMilesPerDegree)));
  if (dw == 0) {
    br.bearing = dn >= 0 ? 0 : 180;
  } else {
    // Degrees are measured from due west or due east. With dn equal to a positive dw the angle is
    // 45, giving 270 + 45 = 315, north-west.
    br.bearing = static_cast<int>(Int(S(std::atan(dn / dw) * 57.3f)));
    br.bearing += dw > 0 ? 270 : 90;
  }
  return br;
}

std::string BearingText(int bearing) {
  return ZeroPad(bearing, 3);
}

bool InWeatherAlarmRange(Single centreLat, Single centreLon, Single lat, Single lon, Single miles) {
  const Single box = miles / 60.0f;
  return std::fabs(lon - centreLon) < box && std::fabs(lat - centreLat) < box;
}

bool InQueryRange(Single ownLat, Single ownLon, Single lat, Single lon, Single miles, Single c) {
  return !(std::fabs(lon - ownLon) >= miles / (70.0f * c) ||
           std::fabs(lat - ownLat) >= miles / 70.0f);
}

}  // namespace toka
