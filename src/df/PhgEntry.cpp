// INPUTS PwrHtGain: the own PHG code typed in, and the PHG plot.
#include <cmath>

#include "control/App.h"
#include "control/CommandHandoffs.h"
#include "control/Prompt.h"
#include "df/Phg.h"
#include "map/MapView.h"

namespace toka {

void PhgEntry(App& app) {
  const std::string w = InputLine(app, "Enter your transmitter power in watts (10)");
  const int p = Trim(w).empty() ? 3 : PhgPowerDigit(Val(w));
  const std::string code = "PHG" + std::to_string(p) + HeightGainDirectionDigits(app);
  std::string& own = app.lists.plist[0];
  if (At(own, 44) != 'l') WriteOwnCode(own, code);
  BlankPromptRow(app);
}

void PhgPlot(App& app) {
  app.map.dfPlot = false;
  app.map.plotMode = -1;
  app.map.view.redrawMode = 1;
  ShowMap(app);
}

}  // namespace toka
