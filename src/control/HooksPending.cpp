// Stand-ins for actions whose owning code does not exist yet.
#include "control/App.h"
#include "control/Hooks.h"
#include "core/Text.h"

namespace toka {

std::string StampDigits(App& app) {
  Clock& c = app.plat.clock();
  std::string date = c.date();  // MM-DD-YYYY
  std::string time = c.time();  // HH:MM:SS
  return Fit(Mid(date, 4, 2), 2) + Fit(Mid(time, 1, 2), 2) + Fit(Mid(time, 4, 2), 2);
}

std::string ReceiptStamp(App& app) { return StampDigits(app) + " "; }

std::string PositionStamp(App& app) {
  bool utc = app.settings.hf || app.settings.utcClock;
  return "@" + StampDigits(app) + (utc ? "z" : "/");
}

void PosRateDialog(App&) {}
void ShowTextFile(App&, const std::string&) {}
void HookStation(App&, int) {}
void ResetPositionsScroll(App&) {}
void WaitGpsTimeSync(App&) {}
std::string MouseMenuKey(App&) { return ""; }

}  // namespace toka
