// Clearing the typed-input prompt row when a dialog is done.
#include "control/App.h"
#include "control/Prompt.h"

namespace toka {

void BlankPromptRow(App& app) {
  Display& d = app.plat.display();
  int r = app.screen.textRows - 2;
  double h = app.screen.rowHeight;
  d.locate(r, 1);
  d.print(Space(80), false);
  d.box(0, static_cast<int>((r - 1) * h), 639, static_cast<int>(r * h) - 1, 0, false);
}

}  // namespace toka
