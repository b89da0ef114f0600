#include <algorithm>
#include <cstring>

#include "control/App.h"
#include "map/Stations.h"

namespace toka {

namespace {

// Val of the two characters at column start: two digits are read directly,
// anything else (blanks, signs, a short field) the general way.
double TwoDigits(std::string_view s, int start) {
  const std::string_view f = MidView(s, start, 2);
  if (f.size() == 2 && f[0] >= '0' && f[0] <= '9' && f[1] >= '0' && f[1] <= '9')
    return (f[0] - '0') * 10 + (f[1] - '0');
  // Blanks, or a field that cannot start a number ("******" of a report
  // without a time), are 0, as Val reads them.
  if (f.find_first_not_of(' ') == std::string_view::npos) return 0;
  if (std::string_view(" \t\n+-.0123456789").find(f[0]) == std::string_view::npos) return 0;
  return Val(f);
}

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

// DD x 24 + HH + MM / 60 of the six digits from column start. Six digits,
// as times nearly always are, are read at once, each pair as TwoDigits
// reads it.
Single Hours(std::string_view s, int start) {
  const std::string_view f = MidView(s, start, 6);
  if (f.size() == 6 && Digit(f[0]) && Digit(f[1]) && Digit(f[2]) && Digit(f[3]) && Digit(f[4]) &&
      Digit(f[5])) {
    auto pair = [&f](int k) -> double { return (f[k] - '0') * 10 + (f[k + 1] - '0'); };
    return S(pair(0) * 24 + pair(2) + pair(4) / 60);
  }
  return S(TwoDigits(s, start) * 24 + TwoDigits(s, start + 2) + TwoDigits(s, start + 4) / 60);
}

// Hours of the receipt stamp, which stays the same over the many ages of
// one received line: kept with the six characters it was read from.
Single NowHours(std::string_view stamp) {
  thread_local char kept[6];
  thread_local bool known = false;
  thread_local Single hours = 0;
  const std::string_view f = MidView(stamp, 1, 6);
  if (known && f.size() == 6 && std::memcmp(f.data(), kept, 6) == 0) return hours;
  hours = Hours(stamp, 1);
  known = f.size() == 6;
  if (known) std::memcpy(kept, f.data(), 6);
  return hours;
}

}  // namespace

Single AgeHours(const App& app, std::string_view timeField) {
  const Single now = NowHours(app.lists.receiptStamp);
  // Characters 2-7 only: the field may be longer than its 8 characters.
  Single then = Hours(MidView(timeField, 2, 6), 1);
  const char first = UpperChar(At(timeField, 1));
  const char last = At(timeField, 8);
  const Single zone = app.settings.timeZone;
  if (app.settings.utcClock) {
    const bool utc = first == 'Z' || last == 'z';
    if (!utc && (first == '@' || first == '*' || last == '/')) then -= zone;
  } else if (first == 'Z' || last == 'z') {
    then += zone;
  }
  Single age = now - then;
  if (age < -59) age += 744;  // across a month boundary
  return std::clamp(age, Single(0), Single(48));
}

}  // namespace toka
