// The program from start-up to quit, on a given platform.
#pragma once

#include "platform/Platform.h"

namespace toka {

// Runs start-up and the main loop until quit or the fatal path. Returns the
// process exit status (0 after quit, non-zero after the fatal path). The
// App is created by the caller so that it can dump state afterwards.
struct App;
int RunProgram(App& app);

}  // namespace toka
