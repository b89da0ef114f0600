#include <algorithm>
#include <cctype>

#include "control/App.h"
#include "map/Stations.h"

namespace toka {

namespace {

// DD x 24 + HH + MM / 60 of six digits.
Single Hours(std::string_view ddhhmm) {
  return S(Val(Mid(ddhhmm, 1, 2)) * 24 + Val(Mid(ddhhmm, 3, 2)) + Val(Mid(ddhhmm, 5, 2)) / 60);
}

}  // namespace

Single AgeHours(const App& app, std::string_view timeField) {
  const Single now = Hours(app.lists.receiptStamp);
  Single then = Hours(Mid(timeField, 2, 6));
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
