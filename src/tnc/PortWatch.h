// Ports whose device is missing: one that could not be opened, or whose
// device went away (hang-up, unplugged, dropped connection). The port itself
// keeps trying to get its device back; this side tells the user.
#pragma once

#include <string>

namespace toka {

struct App;

// Shows text on the row above the status line in a warning box and keeps
// it there until a key is pressed or the port is back; also one line on
// stderr.
void ShowPortTrouble(App& app, const std::string& text);
// Each main-loop pass: notices a port going away or coming back (a TNC
// that returns is initialised again), keeps the notice on the screen and
// drops it after a key.
void PortWatchStep(App& app);

}  // namespace toka
