// Start-up, main loop, timers and the general error handler.
#pragma once

#include "core/Text.h"

namespace toka {

struct App;

// What the caller does after the general error handler ran.
enum class ErrorAction { Retry, Continue, Fatal };

// The general error handler: records the code in app.err.lastError, shows
// its text and returns the reaction.
ErrorAction RaiseError(App& app, int code);

// Busy waits on the clock that survive midnight.
void Pause(App& app, Single seconds);
// Waits below 0.1 s are stretched by the TNC baud factor; returns the
// seconds actually waited.
Single PauseScaled(App& app, Single seconds);

void Startup(App& app);
// One pass of the main loop.
void MainLoopPass(App& app);
void Housekeeping(App& app);
void ToggleTextRows(App& app);
void ComputeScreenLayout(App& app);

}  // namespace toka
