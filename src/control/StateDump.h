// The program state as text for headless runs ({state FILE}, --state-dump):
// one section per list or group of settings, in a fixed order.
#pragma once

#include <string>

namespace toka {

struct App;
std::string StateDump(const App& app);

}  // namespace toka
