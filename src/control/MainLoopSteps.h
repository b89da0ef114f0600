// The single steps of a main-loop pass, for the loop and its tests.
#pragma once

#include "core/Text.h"

namespace toka {

struct App;

// Fewer waiting TNC bytes than this plus one are left for a later pass.
inline constexpr int kTncReadThreshold = 9;

// The pending plot time is set and more than 2 s old (no absolute value).
bool DeferredPlotDue(const App& app, Single now);
void RunDeferredPlot(App& app);
// A TNC port in use in "TNC" mode with more than 9 bytes waiting.
bool TncReadDue(const App& app, int waiting);
// The first device-port step that applies; true when it did some work.
bool DevicePortStep(App& app);

}  // namespace toka
