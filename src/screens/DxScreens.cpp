// DX-cluster commands: the band filter of the spots (Alt-F) and the prefix
// names on the map (Alt-A).
#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Prompt.h"
#include "map/MapView.h"
#include "screens/ListScreens.h"

namespace toka {

namespace {
constexpr int kMaxLabels = 1000;
}  // namespace

void SelectDxSpotFilter(App& app) {
  const std::string key =
      PromptKey(app, "Select DX-spot filter for HF freqs, VHF freqs, or ALL freqs");
  // H gives 1 and V gives 2; every other answer, not just A, selects 0 and so all frequencies.
  app.settings.dxSpotFilter = key == "H" ? 1 : key == "V" ? 2 : 0;
  ShowAllList(app, true);
}

void ShowDxCalls(App& app) {
  if (!app.settings.dxCluster) return;
  auto file = app.plat.files().open("SYSTEM\\DXcalls.dat", FileMode::Read);
  if (!file) return;
  Display& d = app.plat.display();
  const double h = app.screen.rowHeight;
  const double bottom = 349 * app.screen.verticalScale;
  std::string name, lat, lon;
  // Each label takes three fields: name, latitude, longitude. Reading stops at a name of END in
  // either case, at the end of the fields or after kMaxLabels labels.
  for (int n = 0; n < kMaxLabels && file->readField(name) && UCase(name) != "END"; ++n) {
    if (!file->readField(lat) || !file->readField(lon)) break;
    const ScreenPoint p = ToScreen(app, S(Val(lat)), S(Val(lon)));
    // Requiring y above one row height keeps the text row computed below at 1 or more.
    if (!(p.x > 8 && p.x < 616 && p.y > h && p.y < bottom)) continue;
    // The name is cut before the right edge: at x = 600 there is room for (616 - 600) / 8 = 2
    // characters, printed from column 75 + 3 = 78.
    const int width = static_cast<int>((616 - p.x) / 8);
    d.locate(static_cast<int>(p.y / h), static_cast<int>(p.x / 8) + 3);
    d.print(Left(RTrim(name), width), false);
  }
  file->close();
}

}  // namespace toka
