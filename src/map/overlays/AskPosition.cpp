// The latitude and longitude dialog: each half typed over the shown value,
// repeated until the position text has its form.
#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Control.h"
#include "control/Prompt.h"
#include "core/Position.h"
#include "map/MapView.h"
#include "map/overlays/Overlays.h"

namespace toka {

namespace {

constexpr int kPositionLength = 18;
constexpr int kLonColumn = 10;

// Writes the upper-cased answer over the text from column, never past its
// end, after zeros over the field.
void TypeOver(std::string& p, int column, const std::string& zeros, const std::string& answer) {
  SetMid(p, column, zeros);
  SetMid(p, column, UCase(answer));
}

bool WellFormed(const std::string& p) {
  return static_cast<int>(p.size()) == kPositionLength && Val(Mid(p, kLonColumn, 1)) < 2;
}

}  // namespace

void AskPositionText(App& app, std::string& p) {
  for (;;) {
    std::string a = InputLine(app, "Latitude (" + Left(p, 8) + ")");
    if (!a.empty()) TypeOver(p, 1, "0000.00", a);
    a = InputLine(app, "Longitude (" + Mid(p, kLonColumn) + ")");
    if (!a.empty()) TypeOver(p, kLonColumn, "00000.00", a);
    if (WellFormed(p)) return;
    PromptBox(app);
    app.plat.display().print("BAD FORMAT! Pse include leading zeros...", false);
    app.plat.sound().beep();
    Pause(app, 2);
  }
}

// The dialog from a position text; the cursor goes to the accepted place.
bool AskPosition(App& app, const std::string& positionText) {
  std::string p = Fit(positionText, kPositionLength);
  AskPositionText(app, p);
  MapView& v = app.map.view;
  v.cursorLat = ReadLatitude(Left(p, 8));
  v.cursorLon = ReadLongitude(Mid(p, kLonColumn, 9));
  if (app.screen.screenMode == "MAP") PlotCur(app);
  return true;
}

}  // namespace toka
