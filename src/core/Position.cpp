#include "core/Position.h"

#include <cmath>
#include <cstdint>

namespace toka {

namespace {

// Keeps the arithmetic defined for garbage numbers (NaN, huge values).
Single Sane(Single x) {
  if (!std::isfinite(x)) return 0;
  return std::fmax(std::fmin(x, 999.0f), -999.0f);
}

// Degrees and truncated minutes: d = INT(x); south/east from the negative d.
std::string Write(Single x, int degreeDigits, char positive, char negative) {
  x = Sane(x);
  const Single d = S(Int(x));
  Single m;
  long long degrees;
  char hemisphere;
  if (d >= 0) {
    m = (x - d) * 60.0f;
    degrees = static_cast<long long>(d);
    hemisphere = positive;
  } else {
    m = ((1.0f - x) + d) * 60.0f;
    degrees = static_cast<long long>(std::fabs(d + 1.0f));
    hemisphere = negative;
  }
  long long hundredths = static_cast<long long>(Fix(S(m * 100.0f)));
  if (hundredths >= 6000) {
    // A whole negative degree gives 60 minutes: carry into the degrees.
    hundredths -= 6000;
    ++degrees;
  }
  if (hundredths < 0) hundredths = 0;
  if (degrees < 0 || degrees > 999 || hundredths >= 6000 || degreeDigits < 2 || degreeDigits > 3)
    return ZeroPad(degrees, degreeDigits) + ZeroPad(hundredths / 100, 2) + "." +
           ZeroPad(hundredths % 100, 2) + hemisphere;
  // The same text written into one buffer.
  char text[12];
  std::size_t n = 0;
  if (degrees >= 100 || degreeDigits >= 3) text[n++] = static_cast<char>('0' + degrees / 100);
  text[n++] = static_cast<char>('0' + degrees / 10 % 10);
  text[n++] = static_cast<char>('0' + degrees % 10);
  const long long minutes = hundredths / 100, fraction = hundredths % 100;
  text[n++] = static_cast<char>('0' + minutes / 10);
  text[n++] = static_cast<char>('0' + minutes % 10);
  text[n++] = '.';
  text[n++] = static_cast<char>('0' + fraction / 10);
  text[n++] = static_cast<char>('0' + fraction % 10);
  text[n++] = hemisphere;
  return std::string(text, n);
}

Single Read(std::string_view text, int degreeDigits, char negative) {
  // The usual form, all digits and the point: degrees and minutes as Val
  // reads them, from one reading of the digits.
  const std::size_t dd = static_cast<std::size_t>(degreeDigits);
  std::uint32_t n;
  if (text.size() >= dd + 6 && ReadHundredths(text.substr(0, dd + 5), dd + 2, n)) {
    const Single deg = S(n / 10000);
    const Single min = S((n % 10000) / 100.0);
    const Single v = deg + min / 60.0f;
    return UpperChar(text[dd + 5]) == negative ? -v : v;
  }
  const Single deg = S(Val(MidView(text, 1, degreeDigits)));
  const Single min = S(Val(MidView(text, degreeDigits + 1, 5)));
  const Single v = deg + min / 60.0f;
  return UpperChar(At(text, degreeDigits + 6)) == negative ? -v : v;
}

}  // namespace

Single ReadLatitude(std::string_view text) {
  return Read(text, 2, 'S');
}
Single ReadLongitude(std::string_view text) {
  return Read(text, 3, 'E');
}

RecordPosition ReadPosition(std::string_view record) {
  RecordPosition p;
  p.type = At(record, 18);
  p.symbol = At(record, 44);
  p.lat = ReadLatitude(MidView(record, 26, 8));
  p.lon = ReadLongitude(MidView(record, 35, 9));
  return p;
}

std::string LatitudeText(Single lat) {
  return Write(lat, 2, 'N', 'S');
}
std::string LongitudeText(Single lon) {
  return Write(lon, 3, 'W', 'E');
}

PositionTexts WritePosition(Single lat, Single lon) {
  return {LatitudeText(lat), LongitudeText(lon)};
}

Single LongitudeScale(Single centreLat) {
  return std::cos(centreLat / kDegreesPerRadian);
}

}  // namespace toka
