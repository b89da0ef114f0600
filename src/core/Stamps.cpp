// The receipt stamp (DDHHMM and a blank) and the position stamp ("@DDHHMM/"
// or "@DDHHMMz") that every list writer uses.
#include "core/StationLists.h"

namespace toka {

void MakeStamps(StationLists& l, std::string_view date, std::string_view time, bool clockLocal,
                bool hf, int timeZone) {
  std::string day = Mid(date, 4, 2);
  std::string hour = Mid(time, 1, 2);
  const std::string minute = Mid(time, 4, 2);
  if (clockLocal && hf) {
    // Local clock on HF: stamps are UTC. The day does not wrap at month ends.
    int h = static_cast<int>(Val(hour)) - timeZone;
    int d = static_cast<int>(Val(day));
    if (h < 0) {
      h += 24;
      --d;
    } else if (h >= 24) {
      h -= 24;
      ++d;
    }
    hour = ZeroPad(h, 2);
    day = ZeroPad(d, 2);
  }
  const std::string digits = Fit(day, 2) + Fit(hour, 2) + Fit(minute, 2);
  l.receiptStamp = digits + " ";
  l.positionStamp = "@" + digits + (hf || !clockLocal ? "z" : "/");
}

}  // namespace toka
