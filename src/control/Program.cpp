// Minimal run until start-up and the main loop exist: a title and an idle
// loop that ends on "Q".
#include "control/Program.h"

#include "control/App.h"

namespace toka {

int RunProgram(App& app) {
  Display& d = app.plat.display();
  d.setMode(VideoMode::Ega640x350);
  d.cls();
  d.locate(1, 1);
  d.print(" toka " + app.screen.version, false);
  for (;;) {
    std::string k = app.plat.keyboard().inkey();
    if (k == "Q" || k == "q") return 0;
    if (k.empty()) app.plat.idle(0.05);
  }
}

}  // namespace toka
