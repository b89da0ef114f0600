// The DX cluster's mail directory, collected while DX-cluster mode is on.
#pragma once

#include <string>

namespace toka {

struct App;

// Takes a mail-directory line (column 37 "-", columns 23-24 not blank):
// stores its first 80 characters unless already held. Returns true when
// the line was taken (also for a repeat).
bool CollectDxMail(App& app, const std::string& line);

// Housekeeping: sorts the DX mail list 6 seconds after the newest line.
void SortDxMailWhenDue(App& app);

}  // namespace toka
