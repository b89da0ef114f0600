#include <algorithm>
#include <cctype>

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

// DD x 24 + HH + MM / 60 of the six digits from column start.
Single Hours(std::string_view s, int start) {
  return S(TwoDigits(s, start) * 24 + TwoDigits(s, start + 2) + TwoDigits(s, start + 4) / 60);
}

}  // namespace

Single AgeHours(const App& app, std::string_view timeField) {
  const Single now = Hours(app.lists.receiptStamp, 1);
  // Characters 2-7 only: the field may be longer than its 8 characters.
  Single then = Hours(MidView(timeField, 2, 6), 1);
  const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(At(timeField, 1))));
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
